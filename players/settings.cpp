#include "players/settings.h"

#include "players/recordstore.h"
#include "players/recordtext.h"

#include <QFileInfo>

namespace zandore {
namespace {

// Where the last entry of `key` in the group has its value, and where the
// last of the group's headers ends; -1 for what the file lacks.
struct Place {
    qsizetype valueStart = -1;
    qsizetype valueEnd = -1;
    qsizetype afterHeader = -1;
    bool headerEndsFile = false; // the header is the last line, with no break after it
    QByteArray newline;
};

Place find(const QByteArray& bytes, const QByteArray& key)
{
    const QString group = Settings::group();
    Place p;
    bool inGroup = false;
    p.newline = forEachIniLine(bytes, [&](const IniLine& l) {
        if (l.kind == IniLine::Kind::Group) {
            inGroup = unescapedKey(l.name) == group;
            if (inGroup) {
                p.afterHeader = l.next;
                p.headerEndsFile = l.endsFile();
            }
        } else if (inGroup && l.kind == IniLine::Kind::Entry && unescapedKey(l.name) == QLatin1String(key)) {
            const QByteArrayView value = QByteArrayView(bytes).sliced(l.valueStart, l.end - l.valueStart).trimmed();
            p.valueStart = value.data() - bytes.constData();
            p.valueEnd = p.valueStart + value.size();
        }
    });
    return p;
}

} // namespace

Settings::Settings() : Settings(RecordStore().fileName()) {}

Settings::Settings(QString file) : file_(std::move(file)) {}

QByteArray Settings::valueOf(const QByteArray& bytes, const QByteArray& key)
{
    const Place p = find(bytes, key);
    if (p.valueStart < 0)
        return {};
    const QByteArray v = unescapedValue(QByteArrayView(bytes).sliced(p.valueStart, p.valueEnd - p.valueStart)).toUtf8();
    return v.isNull() ? QByteArray("") : v;
}

QByteArray Settings::withValue(const QByteArray& bytes, const QByteArray& key, const QByteArray& value)
{
    const Place p = find(bytes, key);
    QByteArray out = bytes;
    const QByteArray& nl = p.newline;
    if (p.valueStart >= 0)
        return out.replace(p.valueStart, p.valueEnd - p.valueStart, value);
    if (p.afterHeader >= 0)
        return out.insert(p.afterHeader, (p.headerEndsFile ? nl : QByteArray()) + key + '=' + value + nl);
    return out + groupAtEnd(bytes, nl, group().toUtf8(), key + '=' + value + nl);
}

bool Settings::sound() const
{
    QByteArray bytes;
    if (!readRecordsFile(file_, bytes))
        return true;
    return valueOf(bytes, "sound").trimmed().toLower() != "off";
}

bool Settings::setSound(bool on)
{
    QByteArray bytes;
    const bool exists = QFileInfo::exists(file_) || QFileInfo(file_).isSymLink();
    if (exists && !readRecordsFile(file_, bytes))
        return false;
    const QByteArray edited = withValue(bytes, "sound", on ? "on" : "off");
    if (exists && edited == bytes)
        return true;
    // Written as the records are: through a link, where the file it names is.
    return writeRecordsFile(file_, edited);
}

} // namespace zandore
