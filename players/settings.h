#pragma once
// The computer user's own choices, as opposed to a player slot's record: kept
// in the same settings file as the records, in a group of their own, and
// saved the moment they change.
//
// The file is shared with the records and may hold what this program never
// wrote, so a change here edits the one line it owns (or adds it) and leaves
// every other byte as it was.

#include "players/recordtext.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zandore {

class Settings {
public:
    // The records' settings file.
    Settings();
    explicit Settings(QString file);

    QString fileName() const { return file_; }

    // Sound on unless the file says "off".
    bool sound() const;
    // False when the choice did not reach the file; it still holds for this
    // run, and error() says why.
    bool setSound(bool on);
    // "Keep credit between runs": off unless the file says "on".
    bool keepCredit() const;
    bool setKeepCredit(bool on);
    // Minutes between reality checks; 0, the fallback, is none. Any
    // positive number the file holds is honoured.
    int realityCheck() const;
    bool setRealityCheck(int minutes);

    // A whole number of 0 or more kept as `key` in `group`, for the choices
    // kept in groups of their own; none when missing or not such a number.
    std::optional<int> count(const QString& group, const QByteArray& key) const;
    bool setCount(const QString& group, const QByteArray& key, int value);
    // Several such numbers of one group in one write, so that a crash leaves
    // all of them or none: what one dialog's OK changes goes this way.
    bool setCounts(const QString& group, const std::vector<std::pair<QByteArray, int>>& values);

    // Why the last change did not reach the file, in words for the player.
    QString error() const { return error_; }

    static QString group() { return QLatin1String(kSettingsGroup); }

    // `bytes` with the setting `key` of the group set to `value`: the value
    // replaced where it stands, else a line added to the group, else the
    // group added at the end. `replacedForeign` tells whether the text
    // replaced was other than "on" or "off", which this program writes.
    static QByteArray withValue(const QByteArray& bytes, const QByteArray& key, const QByteArray& value,
                                bool* replacedForeign = nullptr);
    // The value of `key` in the group; null when the file has none.
    static QByteArray valueOf(const QByteArray& bytes, const QByteArray& key);
    // The same for any group; `replaced` receives the text replaced, if any.
    static QByteArray withValueIn(const QByteArray& bytes, const QString& group, const QByteArray& key,
                                  const QByteArray& value, std::optional<QByteArray>* replaced = nullptr);
    static QByteArray valueIn(const QByteArray& bytes, const QString& group, const QByteArray& key);

private:
    // The switch as the file says it, else its fallback.
    bool onOff(const SettingKey& key) const;
    bool setOnOff(const SettingKey& key, bool on);
    QByteArray textOf(const QString& group, const QByteArray& key) const;
    // Sets values of one group through the safe-write path, in one write; a
    // value replaced that `foreignText` says this program did not write is
    // kept in a copy first.
    bool write(const QString& group, const std::vector<std::pair<QByteArray, QByteArray>>& values,
               const std::function<bool(const QByteArray&)>& foreignText);
    static bool isCount(const QByteArray& text);

    QString file_;
    QString error_;
};

} // namespace zandore
