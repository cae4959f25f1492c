#pragma once
// What a window's layout must hold at every scale, whatever the exact place
// of each control: the controls a player clicks, types into or reads lie
// whole inside the window and apart from one another.

#include <QRect>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <vector>

namespace zandore::test {

inline void checkApartAndInside(QWidget* window, const QStringList& names)
{
    QVERIFY(window);
    std::vector<QRect> at;
    for (const QString& name : names) {
        QWidget* w = window->findChild<QWidget*>(name);
        QVERIFY2(w, qPrintable(name));
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        QVERIFY2(!r.isEmpty() && window->rect().contains(r), qPrintable(name));
        at.push_back(r);
    }
    for (std::size_t i = 0; i < at.size(); ++i)
        for (std::size_t k = i + 1; k < at.size(); ++k)
            QVERIFY2(!at[i].intersects(at[k]), qPrintable(names[qsizetype(i)] + " and " + names[qsizetype(k)]));
}

} // namespace zandore::test
