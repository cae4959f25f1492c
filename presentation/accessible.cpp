/*
 * Answers Qt's accessibility queries for the game's picture boxes and panels, and sends the events
 * that tell of changes. The setters leave their data as dynamic properties on the widget, and
 * TableWidget reads the kind and checked state from there at each query, so a widget may be
 * described before or after its interface is made. List items are the exception: they are objects
 * built from the property and rebuilt when it changes. install() has to run before Qt first makes
 * an interface for such a widget, because Qt keeps the one it made.
 */
#include "presentation/accessible.h"

#include "presentation/widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>
#include <vector>

namespace zandore::access {

namespace {

// Property names shared by the setters and the interface; both sides must use the same ones.
const char* const kKind = "zandoreAccessKind";
const char* const kChecked = "zandoreChecked";
const char* const kItems = "zandoreItems";

int kindOf(const QObject* o)
{
    const QVariant v = o->property(kKind);
    // An unmarked widget must not fall through to toInt(), which would give 0, the value of
    // Kind::Button. -1 matches no kind.
    return v.isValid() ? v.toInt() : -1;
}

// One line of the results list. It has no QObject behind it, so Qt knows it by its registered id,
// and its window and rectangle are borrowed from the list.
class ListItem : public QAccessibleInterface {
public:
    ListItem(QAccessibleInterface* list, QString text) : list_(list), text_(std::move(text)) {}
    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_->window(); }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return list_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return list_->rect(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    // Not owned. The list removes its items before it goes, so this pointer stays valid for the
    // item's life.
    QAccessibleInterface* list_;
    QString text_;
};

// One interface for the game's picture boxes and panels; what each is comes
// from the marks describe() leaves on it, so it holds whenever the
// interface was made.
class TableWidget : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TableWidget(QWidget* w) : QAccessibleWidget(w) {}
    // Qt's registry holds the items, so they would outlive this object and point to a list that is
    // gone.
    ~TableWidget() override { dropItems(); }

    QAccessible::Role role() const override
    {
        switch (kindOf(object())) {
        case int(Kind::Button): return QAccessible::Button;
        case int(Kind::Cell): return QAccessible::CheckBox;
        case int(Kind::Figure): return QAccessible::StaticText;
        case int(Kind::Results): return QAccessible::List;
        }
        // Without a mark, a panel still reads as text and a picture box as a graphic.
        return qobject_cast<Panel3D*>(object()) ? QAccessible::StaticText : QAccessible::Graphic;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (kindOf(object()) == int(Kind::Cell)) {
            s.checkable = true;
            s.checked = isChecked(widget());
        }
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        const auto* panel = qobject_cast<Panel3D*>(object());
        if (t == QAccessible::Value && panel)
            return panel->caption().trimmed();
        // A figure's description joins name and caption: the name "CREDIT" with the caption " 40 "
        // reads "CREDIT 40", and an empty caption leaves the name alone.
        if (t == QAccessible::Description && panel && kindOf(object()) == int(Kind::Figure)) {
            const QString v = panel->caption().trimmed();
            return v.isEmpty() ? widget()->accessibleName() : widget()->accessibleName() + QLatin1Char(' ') + v;
        }
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast picks out the second base class, whose address differs from this object's;
        // passing `this` straight through void* would hand Qt the wrong pointer. Other kinds offer
        // no value.
        if (t == QAccessible::ValueInterface && kindOf(object()) == int(Kind::Figure))
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The figure, when the panel shows one.
    QVariant currentValue() const override
    {
        bool ok = false;
        // A caption that is not a plain integer, such as words or an empty text, gives an invalid
        // variant rather than 0.
        const int v = text(QAccessible::Value).toInt(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

    QStringList actionNames() const override
    {
        switch (kindOf(object())) {
        case int(Kind::Button): return {pressAction()};
        case int(Kind::Cell): return {toggleAction()};
        }
        return QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        auto* box = qobject_cast<PictureBox*>(object());
        // Press and toggle both end in click(). A name not offered for this kind, or a widget that
        // is no picture box, goes to the base class.
        if (box && actionNames().contains(name))
            box->click();
        else
            QAccessibleWidget::doAction(name);
    }

    // The results list holds its items alone: the balls drawn inside the
    // area are pictures a screen reader has nothing to say about.
    int childCount() const override { return ownChildren() + int(items_.size()); }
    // Indexes count the widget's own children first, then the items: with two own children, index
    // 2 is the first item. In a Results widget the items start at 0. childCount() and
    // indexOfChild() must keep to the same order.
    QAccessibleInterface* child(int i) const override
    {
        const int own = ownChildren();
        if (i < own)
            return QAccessibleWidget::child(i);
        const std::size_t k = std::size_t(i - own);
        return k < items_.size() ? QAccessible::accessibleInterface(items_[k]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override
    {
        for (std::size_t k = 0; k < items_.size(); ++k)
            if (QAccessible::accessibleInterface(items_[k]) == c)
                return ownChildren() + int(k);
        return ownChildren() ? QAccessibleWidget::indexOfChild(c) : -1;
    }

    void setItems(const QStringList& items)
    {
        dropItems();
        // Registering hands each item to Qt, which deletes it when its id is dropped; only the ids
        // are kept here.
        for (const QString& text : items)
            items_.push_back(QAccessible::registerAccessibleInterface(new ListItem(this, text)));
    }

private:
    int ownChildren() const { return kindOf(object()) == int(Kind::Results) ? 0 : QAccessibleWidget::childCount(); }
    void dropItems()
    {
        for (QAccessible::Id id : items_)
            QAccessible::deleteAccessibleInterface(id);
        items_.clear();
    }

    std::vector<QAccessible::Id> items_;
};

// Qt also asks with the names of base classes, so classes derived from these two are served as
// well. Null leaves the object to other factories.
QAccessibleInterface* factory(const QString& className, QObject* o)
{
    if (!o || !o->isWidgetType())
        return nullptr;
    if (className == QLatin1String("zandore::PictureBox") || className == QLatin1String("zandore::Panel3D")) {
        auto* t = new TableWidget(static_cast<QWidget*>(o));
        // Picks up items that were set before this interface existed.
        t->setItems(o->property(kItems).toStringList());
        return t;
    }
    return nullptr;
}

} // namespace

void install()
{
    static const bool once = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)once;
}

void describe(QWidget* w, Kind kind, const QString& name)
{
    w->setProperty(kKind, int(kind));
    w->setAccessibleName(name);
}

bool isChecked(const QWidget* cell) { return cell->property(kChecked).toBool(); }

void setChecked(QWidget* cell, bool checked)
{
    // An unset property reads as false, so clearing a cell that was not checked yet sends nothing.
    if (isChecked(cell) == checked)
        return;
    // Stored even when no screen reader is active, so one started later finds the right state, and
    // before the event, since a listener may ask for the state at once.
    cell->setProperty(kChecked, checked);
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    // This names the bit that changed, not its new value, so it is true for unchecking too.
    changed.checked = true;
    QAccessibleStateChangeEvent event(cell, changed);
    QAccessible::updateAccessibility(&event);
}

void setItems(QWidget* list, const QStringList& items)
{
    if (list->property(kItems).toStringList() == items)
        return;
    list->setProperty(kItems, items);
    // An interface made already lists them now; one made later reads them.
    if (auto* t = dynamic_cast<TableWidget*>(QAccessible::queryAccessibleInterface(list)))
        t->setItems(items);
    // Sent after the items are replaced, so a reader that lists the children again gets the new
    // ones.
    QAccessibleEvent event(list, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

void announce(QWidget* window, const QString& text)
{
    // The text is set before either event goes out, so a reader answering them finds the new
    // words.
    window->setAccessibleDescription(text);
    QAccessibleEvent event(window, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    QAccessibleEvent alert(window, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace zandore::access
