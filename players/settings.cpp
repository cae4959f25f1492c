#include "players/settings.h"

#include "players/recordstore.h"
#include "players/recordtext.h"
#include "players/safefile.h"

#include <QCoreApplication>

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

Place find(const QByteArray& bytes, const QString& group, const QByteArray& key)
{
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

QByteArray Settings::valueOf(const QByteArray& bytes, const QByteArray& key) { return valueIn(bytes, group(), key); }

QByteArray Settings::valueIn(const QByteArray& bytes, const QString& group, const QByteArray& key)
{
    const Place p = find(bytes, group, key);
    if (p.valueStart < 0)
        return {};
    const QByteArray v = unescapedValue(QByteArrayView(bytes).sliced(p.valueStart, p.valueEnd - p.valueStart)).toUtf8();
    return v.isNull() ? QByteArray("") : v;
}

QByteArray Settings::withValue(const QByteArray& bytes, const QByteArray& key, const QByteArray& value,
                               bool* replacedForeign)
{
    std::optional<QByteArray> old;
    const QByteArray out = withValueIn(bytes, group(), key, value, &old);
    if (replacedForeign)
        *replacedForeign = old && *old != "on" && *old != "off";
    return out;
}

QByteArray Settings::withValueIn(const QByteArray& bytes, const QString& group, const QByteArray& key,
                                 const QByteArray& value, std::optional<QByteArray>* replaced)
{
    const Place p = find(bytes, group, key);
    QByteArray out = bytes;
    const QByteArray& nl = p.newline;
    if (replaced && p.valueStart >= 0)
        *replaced = bytes.mid(p.valueStart, p.valueEnd - p.valueStart);
    if (p.valueStart >= 0)
        return out.replace(p.valueStart, p.valueEnd - p.valueStart, value);
    if (p.afterHeader >= 0)
        return out.insert(p.afterHeader, (p.headerEndsFile ? nl : QByteArray()) + key + '=' + value + nl);
    return out + groupAtEnd(bytes, nl, group.toUtf8(), key + '=' + value + nl);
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
    return write(group(), {{setting.name, on ? "on" : "off"}},
                 [](const QByteArray& old) { return old != "on" && old != "off"; });
}

bool Settings::write(const QString& group, const std::vector<std::pair<QByteArray, QByteArray>>& values,
                     const std::function<bool(const QByteArray&)>& foreignText)
{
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
    QByteArray edited = bytes;
    bool foreign = false;
    for (const auto& [key, value] : values) {
        std::optional<QByteArray> old;
        edited = withValueIn(edited, group, key, value, &old);
        foreign = foreign || (old && foreignText(*old));
    }
    if (read.ok() && edited == bytes)
        return true;
    // The records' rule: text this program did not write is kept in a copy.
    if (foreign && backUpBeside(file_, bytes).isEmpty()) {
        error_ = QCoreApplication::translate("PlayerFiles",
                                             "No copy of it could be made beside it, so it was left as it was.");
        return false;
    }
    if (const FileResult written = replaceFileSafely(file_, edited); !written.ok()) {
        error_ = describeFailure(written, file_);
        return false;
    }
    return true;
}

QByteArray Settings::textOf(const QString& group, const QByteArray& key) const
{
    QByteArray bytes;
    if (!readFileSafely(file_, bytes).ok())
        return {};
    return valueIn(bytes, group, key);
}

bool Settings::isCount(const QByteArray& text)
{
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    return ok && n >= 0 && text.trimmed() == QByteArray::number(n);
}

std::optional<int> Settings::count(const QString& group, const QByteArray& key) const
{
    const QByteArray text = textOf(group, key).trimmed();
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n >= 0 && isCount(text) ? std::optional<int>(n) : std::nullopt;
}

bool Settings::setCount(const QString& group, const QByteArray& key, int value)
{
    return setCounts(group, {{key, value}});
}

bool Settings::setCounts(const QString& group, const std::vector<std::pair<QByteArray, int>>& values)
{
    std::vector<std::pair<QByteArray, QByteArray>> texts;
    for (const auto& [key, value] : values)
        texts.emplace_back(key, QByteArray::number(qMax(0, value)));
    return write(group, texts, [](const QByteArray& old) { return !isCount(old); });
}

int Settings::realityCheck() const { return count(group(), kRealityCheckSetting).value_or(0); }

bool Settings::setRealityCheck(int minutes) { return setCount(group(), kRealityCheckSetting, minutes); }

bool Settings::sound() const { return onOff(kSoundSetting); }

bool Settings::setSound(bool on) { return setOnOff(kSoundSetting, on); }

bool Settings::keepCredit() const { return onOff(kKeepCreditSetting); }

bool Settings::setKeepCredit(bool on) { return setOnOff(kKeepCreditSetting, on); }

} // namespace zandore
