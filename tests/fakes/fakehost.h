#pragma once
// Stands in for the main window the options window writes into.

#include "shell/optionswindow.h"

#include <QStringList>

namespace zandore::test {

class FakeHost : public OptionsHost {
public:
    void setTitle(const QString& t) override { title = t; }
    void showCredit(const QString& c) override { credit = c; }
    void enable() override { calls << QStringLiteral("enable"); }
    void enableAndShow() override { calls << QStringLiteral("enableAndShow"); }

    QString title{QStringLiteral("untouched")};
    QString credit{QStringLiteral("untouched")};
    QStringList calls;
};

// Keeps the speed each save wrote, in order, on top of really saving.
class RecordingStore : public RecordStore {
public:
    bool saverecord(const AppState& a) override
    {
        saved.push_back(a.reelspeed);
        return RecordStore::saverecord(a);
    }
    std::vector<int16_t> saved;
};

} // namespace zandore::test
