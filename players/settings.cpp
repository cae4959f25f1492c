#include "players/settings.h"

#include "players/recordstore.h"
#include "players/recordtext.h"
#include "players/safefile.h"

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

QByteArray Settings::withValue(const QByteArray& bytes, const QByteArray& key, const QByteArray& value,
                               bool* replacedForeign)
{
    const Place p = find(bytes, key);
    QByteArray out = bytes;
    const QByteArray& nl = p.newline;
    if (replacedForeign) {
        const QByteArrayView old = QByteArrayView(bytes).sliced(qMax<qsizetype>(p.valueStart, 0), p.valueEnd - p.valueStart);
        *replacedForeign = p.valueStart >= 0 && old != "on" && old != "off";
    }
    if (p.valueStart >= 0)
        return out.replace(p.valueStart, p.valueEnd - p.valueStart, value);
    if (p.afterHeader >= 0)
        return out.insert(p.afterHeader, (p.headerEndsFile ? nl : QByteArray()) + key + '=' + value + nl);
    return out + groupAtEnd(bytes, nl, group().toUtf8(), key + '=' + value + nl);
}

bool Settings::onOff(const SettingKey& key) const
{
    QByteArray bytes;
    if (!readFileSafely(file_, bytes).ok())
        return key.fallback;
    const QByteArray other = key.fallback ? "off" : "on";
    return valueOf(bytes, key.name).trimmed().toLower() != other ? key.fallback : !key.fallback;
}

bool Settings::setOnOff(const SettingKey& setting, bool on)
{
    const QByteArray key = setting.name;
    error_.clear();
    if (file_.isEmpty()) {
        error_ = RecordStore().whyUnusable();
        return false;
    }
    QByteArray bytes;
    const FileResult read = readFileSafely(file_, bytes);
    if (!read.ok() && read.kind != FileResult::Kind::Missing) {
        error_ = describeFailure(read, file_);
        return false;
    }
    bool foreign = false;
    const QByteArray edited = withValue(bytes, key, on ? "on" : "off", &foreign);
    if (read.ok() && edited == bytes)
        return true;
    // The records' rule: text this program did not write is kept in a copy.
    if (foreign && backUpBeside(file_, bytes).isEmpty()) {
        error_ = QStringLiteral("No copy of it could be made beside it, so it was left as it was.");
        return false;
    }
    if (const FileResult written = replaceFileSafely(file_, edited); !written.ok()) {
        error_ = describeFailure(written, file_);
        return false;
    }
    return true;
}

bool Settings::sound() const { return onOff(kSoundSetting); }

bool Settings::setSound(bool on) { return setOnOff(kSoundSetting, on); }

bool Settings::keepCredit() const { return onOff(kKeepCreditSetting); }

bool Settings::setKeepCredit(bool on) { return setOnOff(kKeepCreditSetting, on); }

} // namespace zandore
