#pragma once
// The main window as the program starts it, with every collaborator faked,
// and the few gestures tests make on it.

#include "presentation/zandore.h"
#include "tests/engine/draws.h"
#include "tests/fakes/fakes.h"

#include <QTest>
#include <functional>

namespace zandore::test {

// A click on a control the test names wrongly stops the test program: a
// failure recorded here would only return from here, and the test would go
// on as though the click had been made.
inline void clickCentre(QWidget* c)
{
    if (!c)
        qFatal("clickCentre: no such control");
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() / 2, c->height() / 2));
}

// A game under way in `w`: five coins, three spots, PLAY 1. With the fake
// clock standing still the drop never ends. Three spots never win extra
// balls, so playing the drop to its end finishes the game. False when the
// game did not start: the caller checks, as a check in here would return only
// from here.
[[nodiscard]] inline bool startGame(Zandore& w)
{
    clickCentre(w.findChild<QWidget*>(QStringLiteral("coinsin")));
    for (int n : {1, 2, 3})
        clickCentre(w.cell(n));
    clickCentre(w.playButton(1));
    return w.coordinator().gameInProgress();
}

// Plays what is being animated to its end in steps of `stepMs` of game time;
// returns the number of steps.
inline int runAnimation(Zandore& w, FakeClock& clock, int stepMs = 50)
{
    int ticks = 0;
    while (w.balls().running() && ticks < 1'000'000) {
        clock.advanceMs(stepMs);
        w.balls().animator()->advance();
        ++ticks;
    }
    return ticks;
}

// Clicks PLAY(flutes) and plays the game to its end, its extra balls clicked
// when it earns them; false when no game is left paid.
[[nodiscard]] inline bool playToEnd(Zandore& w, FakeClock& clock, int flutes)
{
    clickCentre(w.playButton(flutes));
    runAnimation(w, clock);
    if (w.coordinator().gameInProgress()) {
        clickCentre(w.findChild<QWidget*>(QStringLiteral("extraballs")));
        runAnimation(w, clock);
    }
    return !w.coordinator().gameInProgress();
}

// Plays the game under way and any auto-play run to their ends in steps of
// `stepMs` of game time, calling `each` after every step; returns the steps.
inline int runAutoPlay(Zandore& w, FakeClock& clock, const std::function<void()>& each = {}, int stepMs = 50)
{
    int ticks = 0;
    while ((w.coordinator().autoPlaying() || w.balls().running()) && ticks < 10'000'000) {
        clock.advanceMs(stepMs);
        if (w.balls().running())
            w.balls().animator()->advance();
        w.coordinator().autoTick();
        if (each)
            each();
        ++ticks;
    }
    return ticks;
}

// Queues the draw of a game on spots 1..5 whose flute 1 holds 1..4 after the
// main draw, which earns it the extra balls, and whose first extra ball is the
// wild one: five balls at rest, worth the doubled top prize of 100 a coin.
inline void queueExtraBallGame(ScriptedRandom& random, int wildcount)
{
    const std::vector<int> spots{1, 2, 3, 4, 5};
    Draw d = blanks(spots);
    d[1] = flute({{2, 1}, {5, 2}, {9, 3}, {14, 4}, {21, kWildBall}}, spots);
    queueDraw(random, wildcount, d);
}

struct Table {
    FakeSound sound;
    // As the program has it: every cue passes the player's switch.
    SoundSwitch soundSwitch{sound};
    FakeMessages messages;
    ScriptedRandom random;
    FakeClock clock;
    // One scripted generator serves the draw and AUTO SELECT alike: tests
    // queue the picks of both in the order they are taken.
    TableCoordinator table{random, random, clock};
    Zandore w{Services{soundSwitch, messages, clock}, table};
    bool exited = false;

    // `read` stands in for the stored record of player 1.
    explicit Table(const std::function<void(AppState&)>& read = {}, unsigned seed = 7) : random({}, seed)
    {
        w.setExitAction([this] { exited = true; });
        w.load(read);
    }
    template <class T = QWidget> T* get(const QString& name) { return w.findChild<T*>(name); }
    // Changes the player's record as the options window would.
    void edit(const std::function<void(AppState&)>& change)
    {
        AppState a = table.app();
        change(a);
        table.setRecord(a);
    }
    void click(QWidget* c) { clickCentre(c); }
    void click(const QString& name) { click(get(name)); }
    void coins(int times)
    {
        for (int i = 0; i < times; ++i)
            click(QStringLiteral("coinsin"));
    }
    void mark(std::initializer_list<int> numbers)
    {
        for (int n : numbers)
            click(w.cell(n));
    }
    [[nodiscard]] bool startGame() { return test::startGame(w); }
    int runAnimation(int stepMs = 50) { return test::runAnimation(w, clock, stepMs); }
    int runAutoPlay(const std::function<void()>& each = {}) { return test::runAutoPlay(w, clock, each); }
};

} // namespace zandore::test
