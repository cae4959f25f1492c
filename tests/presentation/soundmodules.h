#pragma once
// The sound module this build made (ctest names it in ZANDORE_SOUND_MODULE),
// or what a damaged install leaves in its place, put where a test says.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace zandore::test {

// `kind`: "good", "truncated" (cut short, as by an interrupted install),
// "wrong" (as long, other bytes) or "missing".
inline bool placeSoundModule(const QString& kind, const QString& file)
{
    QFile built(qEnvironmentVariable("ZANDORE_SOUND_MODULE"));
    if (!built.open(QIODevice::ReadOnly) || !QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    QByteArray bytes = built.readAll();
    if (kind == QLatin1String("missing"))
        return !QFileInfo::exists(file);
    if (kind == QLatin1String("truncated"))
        bytes.truncate(bytes.size() / 2);
    else if (kind == QLatin1String("wrong"))
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x5a);
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
}

} // namespace zandore::test
