#pragma once
// The main window as the program starts it, with every collaborator faked,
// and the few gestures tests make on it.

#include "presentation/zandore.h"
#include "tests/fakes/fakes.h"

#include <QTest>
#include <functional>

namespace zandore::test {

inline void clickCentre(QWidget* c)
{
    QVERIFY(c);
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() / 2, c->height() / 2));
}

// A game under way in `w`: five coins, three spots, PLAY 1. With the fake
// clock standing still the drop never ends. Three spots never win extra
// balls, so playing the drop to its end finishes the game.
inline void startGame(Zandore& w)
{
    clickCentre(w.findChild<QWidget*>(QStringLiteral("coinsin")));
    for (int n : {1, 2, 3})
        clickCentre(w.cell(n));
    clickCentre(w.playButton(1));
    QVERIFY(w.gameInProgress());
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

struct Table {
    FakeSound sound;
    FakeMessages messages;
    ScriptedRandom random;
    FakeClock clock;
    Zandore w{Services{sound, messages, random, clock}};
    bool exited = false;

    // `read` stands in for the stored record of player 1.
    explicit Table(const std::function<void(AppState&)>& read = {}, unsigned seed = 7) : random({}, seed)
    {
        w.setExitAction([this] { exited = true; });
        w.load(read);
    }
    template <class T = QWidget> T* get(const QString& name) { return w.findChild<T*>(name); }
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
    void startGame() { test::startGame(w); }
    int runAnimation(int stepMs = 50) { return test::runAnimation(w, clock, stepMs); }
};

} // namespace zandore::test
