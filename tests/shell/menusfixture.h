#pragma once
// A main window with its menu entries connected, and everything it reports
// to, on fakes.

#include "presentation/tablecoordinator.h"
#include "presentation/zandore.h"
#include "shell/menus.h"
#include "tests/fakes/fakelinks.h"
#include "tests/fakes/fakes.h"

namespace zandore::test {

struct MenusFixture {
    FakeSound sound;
    FakeMessages messages;
    ScriptedRandom random;
    FakeClock clock;
    FakeLinkOpener links;
    TableCoordinator table{random, random, clock};
    Zandore main{Services{sound, messages, clock}, table};
    Menus menus{main, table, messages, links};
    int optionsOpened = 0;

    MenusFixture()
    {
        main.setExitAction([] {});
        menus.setOptionsOpener([this] { ++optionsOpened; });
        main.load({});
    }
};

} // namespace zandore::test
