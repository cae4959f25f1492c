#include "shell/menubar.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace zandore {

QString withoutShortcutMarks(const QString& label)
{
    // By hand rather than by a regular expression: the bar is painted in the
    // first frame, and compiling one there costs the start more than the bar.
    QString plain;
    plain.reserve(label.size());
    for (qsizetype i = 0; i < label.size(); ++i) {
        if (label[i] == QLatin1Char('&') && ++i == label.size())
            break;
        plain += label[i];
    }
    return plain;
}

namespace {

// The entry's words and its key travel in one text, split by a tab, as a
// drop-down's entries carry theirs.
constexpr QChar kKeyApart = QLatin1Char('\t');
// Room between the words and the key.
constexpr int kKeyGap = 6;

class KeyedBarStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        // Some desktop styles leave the bar to the mouse; a desktop player
        // expects Alt and F10 to reach it everywhere.
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type != CT_MenuBarItem || !item || !item->text.contains(kKeyApart))
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        QStyleOptionMenuItem words = *item;
        words.text = item->text.section(kKeyApart, 0, 0);
        return QProxyStyle::sizeFromContents(type, &words, size, widget)
            + QSize(kKeyGap + item->fontMetrics.horizontalAdvance(item->text.section(kKeyApart, 1)), 0);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* given = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuBarItem || !given) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionMenuItem shown = *given;
        // Some styles light an entry only while its drop-down is open; the
        // entry the keyboard is on shows lit as well.
        if ((shown.state & State_Selected) && widget && widget->hasFocus())
            shown.state |= State_Sunken;
        const QStyleOptionMenuItem* item = &shown;
        if (!item->text.contains(kKeyApart)) {
            QProxyStyle::drawControl(element, item, painter, widget);
            return;
        }
        // The style draws the entry without words, highlighted or not; the
        // words and the key go on it side by side, the key a shade lighter.
        QStyleOptionMenuItem bare = *item;
        bare.text.clear();
        QProxyStyle::drawControl(element, &bare, painter, widget);

        const QString words = item->text.section(kKeyApart, 0, 0);
        const QString key = item->text.section(kKeyApart, 1);
        const QString plain = withoutShortcutMarks(words);
        const QFontMetrics& fm = item->fontMetrics;
        const int wordsWidth = fm.horizontalAdvance(plain);
        const int keyWidth = fm.horizontalAdvance(key);
        const int left = item->rect.left() + (item->rect.width() - wordsWidth - kKeyGap - keyWidth) / 2;
        const bool lit = (item->state & State_Selected) && (item->state & State_Sunken);
        const bool enabled = item->state & State_Enabled;
        const QPalette::ColorRole role = lit && enabled ? QPalette::HighlightedText : QPalette::ButtonText;
        int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
        if (!proxy()->styleHint(SH_UnderlineShortcut, item, widget))
            flags |= Qt::TextHideMnemonic;
        const QRect wordsRect(left, item->rect.top(), wordsWidth + 1, item->rect.height());
        proxy()->drawItemText(painter, wordsRect, flags, item->palette, enabled, words, role);
        QColor keyColour = item->palette.color(enabled ? QPalette::Active : QPalette::Disabled, role);
        keyColour.setAlphaF(0.65);
        painter->save();
        painter->setPen(keyColour);
        painter->setFont(item->font);
        painter->drawText(QRect(wordsRect.right() + kKeyGap, item->rect.top(), keyWidth + 1, item->rect.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, key);
        painter->restore();
    }
};

} // namespace

KeyedMenuBar::KeyedMenuBar(QWidget* parent) : QMenuBar(parent)
{
    auto* style = new KeyedBarStyle;
    style->setParent(this);
    setStyle(style);
}

void KeyedMenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenuBar::initStyleOption(option, action);
    if (action && !action->menu() && !action->shortcut().isEmpty())
        option->text += kKeyApart + action->shortcut().toString(QKeySequence::NativeText);
}

void KeyedMenuBar::takeKeyboard()
{
    // The bar takes the keyboard when Alt is let go with nothing else
    // pressed, and gives it back on the next; the bar is told exactly that.
    QWidget* top = window();
    // The bar wants the press to read as Alt held down. Qt reads a modifier
    // key's own event as the state it changes to, so the state given is the
    // one before, as the real press carries it.
    const Qt::KeyboardModifiers before =
        QKeyEvent(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier).modifiers() == Qt::AltModifier
        ? Qt::NoModifier
        : Qt::AltModifier;
    QKeyEvent alt(QEvent::ShortcutOverride, Qt::Key_Alt, before);
    QCoreApplication::sendEvent(top, &alt);
    QKeyEvent letGo(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(top, &letGo);
}

bool KeyedMenuBar::event(QEvent* e)
{
    // While the bar holds the keyboard a letter or figure picks its entry, as
    // it does in a drop-down, and does not press the table's button of that
    // key.
    if (e->type() == QEvent::ShortcutOverride && hasKeyboard()) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (!(k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) && k->text().size() == 1
            && k->text().front().isLetterOrNumber()) {
            e->accept();
            return true;
        }
    }
    return QMenuBar::event(e);
}

} // namespace zandore
