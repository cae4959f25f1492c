#pragma once
// The computer user's own choices, as opposed to a player slot's record: kept
// in the same settings file as the records, in a group of their own, and
// saved the moment they change.

#include <QString>
#include <functional>

namespace zandore {

class Settings {
public:
    // `mayWrite` runs before every write and may refuse it; the record store
    // uses it to keep an unreadable file from being written over.
    explicit Settings(std::function<bool()> mayWrite = {});

    // Sound on unless the file says "off".
    bool sound() const;
    // False when the choice did not reach the file; it still holds for this run.
    bool setSound(bool on);

    // Not "General": the settings reader takes a group of that name, in any
    // case, for the file's ungrouped keys, and would lose it on the way back.
    static QString group() { return QStringLiteral("settings"); }

private:
    std::function<bool()> mayWrite_;
};

} // namespace zandore
