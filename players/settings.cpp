#include "players/settings.h"

#include "players/recordstore.h"
#include "players/recordtext.h"
#include "players/safefile.h"

#include <QCoreApplication>
#include <optional>

namespace zandore {
namespace {

// Where the last entry of `key` in the group has its value, and where the
// last of the group's headers ends; -1 for what the file lacks.
struct Place {
    // Byte offsets into the text searched, good only until that text changes; valueEnd is one past
    // the last byte.
    qsizetype valueStart = -1;
    qsizetype valueEnd = -1;
    qsizetype afterHeader = -1;
    bool headerEndsFile = false; // the header is the last line, with no break after it
    QByteArray newline;
};

// A later match overwrites an earlier one, so with a repeated key or group the last entry counts.
Place find(const QByteArray& bytes, const QString& group, const QByteArray& key)
{
    Place p;
    bool inGroup = false;
    p.newline = forEachIniLine(bytes, [&](const IniLine& l) {
        if (l.kind == IniLine::Kind::Group) {
            // Names are compared unescaped, so another spelling of the same name still matches.
            // Every header sets this anew, which ends the group before it.
            inGroup = unescapedKey(l.name) == group;
            if (inGroup) {
                p.afterHeader = l.next;
                p.headerEndsFile = l.endsFile();
            }
        } else if (inGroup && l.kind == IniLine::Kind::Entry && unescapedKey(l.name) == QLatin1String(key)) {
            // The trimmed view still points into `bytes`, so subtracting the pointers gives the
            // offset: " on " starting at 10 yields 11 and 13.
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

namespace {

// The value of `key` in `group`, unescaped; null when the file has none.
QByteArray valueIn(const QByteArray& bytes, const QString& group, const QByteArray& key)
{
    const Place p = find(bytes, group, key);
    if (p.valueStart < 0)
        return {};
    const QByteArray v = unescapedValue(QByteArrayView(bytes).sliced(p.valueStart, p.valueEnd - p.valueStart)).toUtf8();
    return v.isNull() ? QByteArray("") : v;
}

// `bytes` with `key` of the group set to `value`: the value replaced where it
// stands, else a line added to the group, else the group added at the end.
// `replaced` receives the text replaced, as it stood.
QByteArray withValueIn(const QByteArray& bytes, const QString& group, const QByteArray& key, const QByteArray& value,
                       std::optional<QByteArray>* replaced)
{
    const Place p = find(bytes, group, key);
    QByteArray out = bytes;
    const QByteArray& nl = p.newline;
    if (p.valueStart >= 0)
        *replaced = bytes.mid(p.valueStart, p.valueEnd - p.valueStart);
    if (p.valueStart >= 0)
        return out.replace(p.valueStart, p.valueEnd - p.valueStart, value);
    if (p.afterHeader >= 0)
        return out.insert(p.afterHeader, (p.headerEndsFile ? nl : QByteArray()) + key + '=' + value + nl);
    return out + groupAtEnd(bytes, nl, group.toUtf8(), key + '=' + value + nl);
}

std::optional<int> numberOf(const QByteArray& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || text != QByteArray::number(n))
        return std::nullopt;
    return n;
}

std::optional<int> countOf(const QByteArray& text)
{
    const std::optional<int> n = numberOf(text);
    return n && *n >= 0 ? n : std::nullopt;
}

} // namespace

QByteArray Settings::keyOf(const SettingRow& row, int slot)
{
    return row.perSlot ? row.key + QByteArray::number(slot) : QByteArray(row.key);
}

int Settings::parsed(const SettingRow& row, const QByteArray& stored)
{
    const QByteArray text = stored.trimmed();
    switch (row.type) {
    case SettingType::OnOff:
        if (text.toLower() == "on")
            return 1;
        if (text.toLower() == "off")
            return 0;
        return row.fallback;
    case SettingType::Count:
        return countOf(text).value_or(row.fallback);
    case SettingType::Percent:
        if (const std::optional<int> n = countOf(text); n && *n <= 100)
            return *n;
        return row.fallback;
    case SettingType::Word:
        for (std::size_t i = 0; i < row.words.size(); ++i)
            if (text.toLower() == row.words[i])
                return int(i);
        return row.fallback;
    case SettingType::Number:
        return numberOf(text).value_or(row.fallback);
    }
    return row.fallback;
}

QByteArray Settings::written(const SettingRow& row, int value)
{
    switch (row.type) {
    case SettingType::OnOff:
        return value ? "on" : "off";
    case SettingType::Count:
        return QByteArray::number(qMax(0, value));
    case SettingType::Percent:
        return QByteArray::number(qBound(0, value, 100));
    case SettingType::Word:
        // Nothing for a value without a word: the file no longer chooses, and
        // the row's fallback holds again.
        return value >= 0 && std::size_t(value) < row.words.size() ? QByteArray(row.words[std::size_t(value)])
                                                                  : QByteArray("");
    case SettingType::Number:
        return QByteArray::number(value);
    }
    return {};
}

std::optional<bool> Settings::chosen(SettingId id) const
{
    const int v = value(id);
    if (v == kFollowDesktop)
        return std::nullopt;
    return v != 0;
}

int Settings::value(SettingId id, int slot) const { return values({id}, slot).front(); }

std::vector<int> Settings::values(std::initializer_list<SettingId> ids, int slot) const
{
    QByteArray bytes;
    const bool read = readFileSafely(file_, bytes).ok();
    std::vector<int> out;
    for (SettingId id : ids) {
        const SettingRow& row = settingRow(id);
        const QByteArray text = read ? valueIn(bytes, QLatin1String(row.group), keyOf(row, slot)) : QByteArray();
        out.push_back(text.isNull() ? row.fallback : parsed(row, text));
    }
    return out;
}

bool Settings::set(std::initializer_list<Change> changes)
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
    for (const Change& c : changes) {
        const SettingRow& row = settingRow(c.id);
        const QByteArray text = written(row, c.value);
        std::optional<QByteArray> old;
        edited = withValueIn(edited, QLatin1String(row.group), keyOf(row, c.slot), text, &old);
        // What this program writes is exactly the row's written form of a value.
        foreign = foreign || (old && *old != written(row, parsed(row, *old)));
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

} // namespace zandore
