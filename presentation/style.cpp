#include "presentation/style.h"

#include "art/palette.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace zandore::style {

namespace {

// The fonts the layout names, and the free fonts the game draws them with.
// The game asks for the free ones by their own names: a name the font
// database lacks is searched for in vain before its substitute is tried,
// and each of the table's fonts would pay that search again.
const QString kComic = QStringLiteral("Comic Sans MS");
const QString kSans = QStringLiteral("MS Sans Serif");
const QString kTimes = QStringLiteral("Times New Roman");
const QString kComicFree = QStringLiteral("Comic Neue");
const QString kSansFree = QStringLiteral("Liberation Sans");
const QString kTimesFree = QStringLiteral("Liberation Serif");

} // namespace

QFont comic(double points, bool bold)
{
    QFont f(kComicFree);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QFont comicPixels(int pixels, bool bold)
{
    QFont f(kComicFree);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QFont sansSerif(double points)
{
    QFont f(kSansFree);
    f.setPointSizeF(points);
    return f;
}

QFont timesNewRoman(int points, bool bold)
{
    QFont f(kTimesFree);
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

namespace {

double luminance(const QColor& c)
{
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

} // namespace

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& ink, const QColor& back, double least)
{
    if (contrast(ink, back) >= least)
        return ink;
    // Away from the background: mixed with black on what black reads better
    // on, with white otherwise. Mixing keeps the colour's hue and, unlike a
    // lighter shade of it, its softness: a purple lightened turns magenta, a
    // purple mixed with white lilac.
    const bool darker = contrast(Qt::black, back) >= contrast(Qt::white, back);
    const QColor end = darker ? QColor(Qt::black) : QColor(Qt::white);
    if (contrast(end, back) < least)
        return end;
    // In whole channels, as it is painted.
    const auto mixed = [&](int share) {
        const auto m = [share](int from, int to) { return (from * (255 - share) + to * share + 127) / 255; };
        return QColor(m(ink.red(), end.red()), m(ink.green(), end.green()), m(ink.blue(), end.blue()));
    };
    // The ratio grows with the share of black or white, so halving finds the
    // least share that reaches it.
    int low = 0;
    int high = 255;
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        (contrast(mixed(mid), back) >= least ? high : low) = mid;
    }
    return mixed(high);
}

QColor inkOn(const QColor& back)
{
    return contrast(Qt::black, back) >= contrast(Qt::white, back) ? QColor(Qt::black) : QColor(Qt::white);
}

namespace {
bool highContrast = false;
// The prize ladder's blue goes to navy, where its yellow reads at 14:1.
const QColor kHighContrastBlue(0, 0, 120);
} // namespace

void setHighContrastTable(bool on) { highContrast = on; }
bool highContrastTable() { return highContrast; }

QColor tableGround(const QColor& back)
{
    if (!highContrast)
        return back;
    if (back == kPurple)
        return art::highContrastPalette().ground;
    if (back == kBlue)
        return kHighContrastBlue;
    return back;
}

Ink tableInk(const QColor& text, const QColor& back)
{
    if (!highContrast)
        return {text, back};
    if (back == kBlue && text == kWindowText)
        return {kWindowText, kYellow};
    const QColor ground = tableGround(back);
    return {contrast(text, ground) >= kLeastContrast ? text : inkOn(ground), ground};
}

QPalette ownPalette()
{
    const QColor face(239, 239, 239);
    const QColor grey(190, 190, 190);
    QPalette p(Qt::black, face, Qt::white, QColor(159, 159, 159), QColor(184, 184, 184), Qt::black, Qt::white,
               Qt::white, face);
    p.setColor(QPalette::Midlight, QColor(202, 202, 202));
    p.setColor(QPalette::Shadow, QColor(118, 118, 118));
    // Qt's own blue, a little deeper, so that white reads on it.
    p.setColor(QPalette::Highlight, readableOn(QColor(48, 140, 198), Qt::white));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, Qt::blue);
    p.setColor(QPalette::LinkVisited, Qt::magenta);
    p.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark})
        p.setColor(QPalette::Disabled, role, grey);
    p.setColor(QPalette::Disabled, QPalette::Base, face);
    p.setColor(QPalette::Disabled, QPalette::Shadow, QColor(177, 177, 177));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    // Every role its own, so none comes from the desktop's.
    p.setResolveMask(~QPalette::ResolveMask(0));
    return p;
}

namespace {

void readableSelection(QWidget& w)
{
    const QPalette desktop = QApplication::palette(&w);
    QPalette p = w.palette();
    bool changed = false;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor wanted = readableOn(desktop.color(group, QPalette::Highlight),
                                         desktop.color(group, QPalette::HighlightedText));
        if (p.color(group, QPalette::Highlight) != wanted) {
            p.setColor(group, QPalette::Highlight, wanted);
            changed = true;
        }
    }
    // Only when it differs: setting it is itself a change of palette.
    if (changed)
        w.setPalette(p);
}

class SelectionKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::PaletteChange || e->type() == QEvent::ApplicationPaletteChange)
            readableSelection(*static_cast<QWidget*>(watched));
        return false;
    }
};

} // namespace

void keepSelectionReadable(QWidget& window)
{
    readableSelection(window);
    window.installEventFilter(new SelectionKeeper(&window));
}

void installFontSubstitutes()
{
    QFont::insertSubstitution(kComic, kComicFree);
    QFont::insertSubstitution(kTimes, kTimesFree);
    QFont::insertSubstitution(kSans, kSansFree);
}

} // namespace zandore::style
