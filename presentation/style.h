#pragma once
// The look every window shares: the fonts the layout names and its colours.
// The layout names fonts of another desktop; installFontSubstitutes maps
// them to the free fonts the game depends on.

#include <QColor>
#include <QFont>

namespace zandore::style {

inline const QColor kPurple(128, 0, 128);
inline const QColor kYellow(255, 255, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kDarkBlue(0, 0, 192);
inline const QColor kSilver(192, 192, 192);
inline const QColor kWindowText(0, 0, 0);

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
