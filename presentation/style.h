#pragma once
// The look every window shares: the fonts the layout names and its colours.
// The layout names fonts of another desktop; installFontSubstitutes maps
// them to the free fonts the game depends on.

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

namespace zandore::style {

inline const QColor kPurple(128, 0, 128);
inline const QColor kYellow(255, 255, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kDarkBlue(0, 0, 192);
inline const QColor kSilver(192, 192, 192);
inline const QColor kWindowText(0, 0, 0);
// The red of a caption on white: pure red reads at 4:1 there, this at 5.2:1.
inline const QColor kRedInk(220, 0, 0);
// The blue of a caption on the about window's light blue, where pure blue
// reads at 2.6:1 and navy at 4.9:1.
inline const QColor kNavy(0, 0, 128);

// What every text of the dialogs reaches against its background, as the
// accessibility guides ask of body text.
inline constexpr double kLeastContrast = 4.5;

// The contrast ratio of two colours, 1 to 21, from their relative
// luminance as the Web Content Accessibility Guidelines define it.
double contrast(const QColor& a, const QColor& b);
// `ink` mixed with black on a light `back`, with white on a dark one, by as
// little as reaches `least`:1 against it; as it is when it reads already.
// Black or white when nothing between does.
QColor readableOn(const QColor& ink, const QColor& back, double least = kLeastContrast);
// Black or white, whichever reads better on `back`: never below 4.58:1.
QColor inkOn(const QColor& back);

// The table in its high-contrast look or as it has always been. The table's
// widgets keep the colours they were given and are painted through these,
// so that switching is a repaint: as given while it is off; on, the table's
// purple and blue grounds go deeper, the stop line's prize turns black on
// yellow (it differs from the other prizes by more than its ink), and any
// other text below kLeastContrast on its ground is black or white.
void setHighContrastTable(bool on);
bool highContrastTable();
struct Ink {
    QColor text;
    QColor back;
};
Ink tableInk(const QColor& text, const QColor& back);
QColor tableGround(const QColor& back);

// The palette of the windows drawn in the game's own fixed look (options,
// about, the payout schedule): a light 3-D face with black text, whatever
// the desktop's palette, so that a dark desktop does not repaint half of
// them. The colours are those the windows have always shown on a light desktop.
QPalette ownPalette();

// Keeps a selection in `window` (a spin box's figure as it takes the focus, a
// row picked in a list) readable on a window that follows the desktop: the
// desktop's highlight, made just deep enough for its highlighted text to
// reach kLeastContrast on it (Qt's own blue under white reads at 3.7:1),
// again whenever the desktop's palette changes.
void keepSelectionReadable(QWidget& window);

// The smallest a caption that does not fit is set: a figure in a table's
// panel, large by design, may go down to 7 pt; the dialogs' captions, small
// by design already, stop at 8 pt.
inline constexpr double kSmallestPanelPoints = 7.0;
inline constexpr double kSmallestCaptionPoints = 8.0;

// "Comic Sans MS", the game's own lettering, by point size.
QFont comic(double points, bool bold = false);
// The same lettering by pixel size, for text painted onto pictures.
QFont comicPixels(int pixels, bool bold = true);
// "MS Sans Serif", the dialogs' small print.
QFont sansSerif(double points = 8.25);
// "Times New Roman", the about window's.
QFont timesNewRoman(int points, bool bold);

// Call before the application object exists.
void installFontSubstitutes();

} // namespace zandore::style
