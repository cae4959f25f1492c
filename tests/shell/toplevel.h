#pragma once
// The program's windows are top-level widgets found by their object names.

#include <QApplication>
#include <QWidget>

namespace zandore::test {

// The shown top-level window of that name, or null.
inline QWidget* visibleTopLevel(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

} // namespace zandore::test
