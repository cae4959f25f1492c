#include "players/settings.h"

#include "players/recordstore.h"

#include <QFile>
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
};

Place find(const QByteArray& bytes, const QByteArray& key)
{
    const QByteArray group = Settings::group().toUtf8();
    Place p;
    bool inGroup = false;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const bool last = end < 0;
        if (last)
            end = bytes.size();
        qsizetype stop = end;
        if (stop > start && bytes[stop - 1] == '\r')
            --stop;
        const QByteArray line = bytes.mid(start, stop - start).trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            inGroup = line.mid(1, line.size() - 2).trimmed() == group;
            if (inGroup) {
                p.afterHeader = last ? end : end + 1;
                p.headerEndsFile = last;
            }
        } else if (inGroup) {
            const qsizetype eq = bytes.indexOf('=', start);
            if (eq >= 0 && eq < stop && bytes.mid(start, eq - start).trimmed() == key) {
                qsizetype v = eq + 1;
                qsizetype w = stop;
                while (v < w && (bytes[v] == ' ' || bytes[v] == '\t'))
                    ++v;
                while (w > v && (bytes[w - 1] == ' ' || bytes[w - 1] == '\t'))
                    --w;
                p.valueStart = v;
                p.valueEnd = w;
            }
        }
        start = end + 1;
    }
    return p;
}

QByteArray newlineOf(const QByteArray& bytes)
{
    const qsizetype n = bytes.indexOf('\n');
    return n > 0 && bytes[n - 1] == '\r' ? QByteArray("\r\n") : QByteArray("\n");
}

// Only a plain file, or a link to one, is read or written: a pipe or a device
// could hang the game.
bool plainOrMissing(const QString& file)
{
    const QFileInfo info(file);
    return !info.exists() ? !info.isSymLink() : info.isFile();
}

} // namespace

Settings::Settings() : Settings(RecordStore().fileName()) {}

Settings::Settings(QString file) : file_(std::move(file)) {}

QByteArray Settings::valueOf(const QByteArray& bytes, const QByteArray& key)
{
    const Place p = find(bytes, key);
    if (p.valueStart < 0)
        return {};
    QByteArray v = bytes.mid(p.valueStart, p.valueEnd - p.valueStart);
    if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
        v = v.mid(1, v.size() - 2);
    return v.isNull() ? QByteArray("") : v;
}

QByteArray Settings::withValue(const QByteArray& bytes, const QByteArray& key, const QByteArray& value)
{
    const Place p = find(bytes, key);
    QByteArray out = bytes;
    const QByteArray nl = newlineOf(bytes);
    if (p.valueStart >= 0)
        return out.replace(p.valueStart, p.valueEnd - p.valueStart, value);
    if (p.afterHeader >= 0)
        return out.insert(p.afterHeader, (p.headerEndsFile ? nl : QByteArray()) + key + '=' + value + nl);
    if (!out.isEmpty() && !out.endsWith('\n'))
        out += nl;
    if (!out.isEmpty())
        out += nl;
    return out + '[' + group().toUtf8() + ']' + nl + key + '=' + value + nl;
}

bool Settings::sound() const
{
    QFile f(file_);
    if (!plainOrMissing(file_) || !f.open(QIODevice::ReadOnly))
        return true;
    return valueOf(f.readAll(), "sound").trimmed().toLower() != "off";
}

bool Settings::setSound(bool on)
{
    if (!plainOrMissing(file_))
        return false;
    const QFileInfo info(file_);
    QByteArray bytes;
    if (info.exists()) {
        QFile f(file_);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        bytes = f.readAll();
    }
    const QByteArray edited = withValue(bytes, "sound", on ? "on" : "off");
    if (info.exists() && edited == bytes)
        return true;
    // Written as the records are: through a link, where the file it names is.
    return writeRecordsFile(file_, edited);
}

} // namespace zandore
