#pragma once
// The computer user's own choices, as opposed to a player slot's record: kept
// in the same settings file as the records, in a group of their own, and
// saved the moment they change.
//
// The file is shared with the records and may hold what this program never
// wrote, so a change here edits the one line it owns (or adds it) and leaves
// every other byte as it was.

#include <QByteArray>
#include <QString>

namespace zandore {

class Settings {
public:
    // The records' settings file.
    Settings();
    explicit Settings(QString file);

    // Sound on unless the file says "off".
    bool sound() const;
    // False when the choice did not reach the file; it still holds for this run.
    bool setSound(bool on);

    // Not "General": the settings library reads a group of that name, in any
    // case, as the file's ungrouped keys, and writes it back under another.
    static QString group() { return QStringLiteral("settings"); }

    // `bytes` with the setting `key` of the group set to `value`: the value
    // replaced where it stands, else a line added to the group, else the
    // group added at the end.
    static QByteArray withValue(const QByteArray& bytes, const QByteArray& key, const QByteArray& value);
    // The value of `key` in the group; null when the file has none.
    static QByteArray valueOf(const QByteArray& bytes, const QByteArray& key);

private:
    QString file_;
};

} // namespace zandore
