#pragma once
// A record store that remembers what it was asked to save.

#include "players/recordstore.h"

#include <vector>

namespace zandore::test {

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
