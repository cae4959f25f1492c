#pragma once
// The main window as the program starts it, with every collaborator faked,
// and the few gestures tests make on it.

#include "presentation/zandore.h"
#include "tests/fakes/fakes.h"

#include <QTest>
#include <functional>

namespace zandore::test {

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
    void click(QWidget* c)
    {
        QVERIFY(c);
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() / 2, c->height() / 2));
    }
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
};

} // namespace zandore::test
