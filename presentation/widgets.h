#pragma once
// The small widgets the game's windows are built from: picture boxes that can
// be drawn on, and the bevelled 3-D panel, frame, push and option buttons.
// Picture boxes and panels are the table's: each keeps its place in layout
// twips and stands there at whatever scale the table is shown.

#include "presentation/style.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <optional>
#include <vector>

namespace zandore {

// A widget of the table. It keeps its place in its parent in layout twips and
// stands at that place at the table's scale; it paints in layout pixels (the
// table's own size, 15 twips a pixel) through a painter that maps them onto
// its pixels, so its pictures, bevels and text grow together and the text
// stays sharp. A widget never placed (one of the other windows) is shown at
// its own geometry, one layout pixel a pixel.
class ScaledWidget : public QWidget {
    Q_OBJECT
public:
    // At the scale of the table widget it is made in, if any.
    explicit ScaledWidget(QWidget* parent = nullptr);

    void place(const QRect& twips);
    void placeAt(const QPoint& twips) { place(QRect(twips, place_.size())); }
    void placeSize(const QSize& twips) { place(QRect(place_.topLeft(), twips)); }
    QRect placeTwips() const { return place_; }
    bool placed() const { return placed_; }

    // 1 is the table's own size; a new scale places the widget anew.
    void setScale(qreal scale);
    qreal scale() const { return scale_; }

    // What it paints in: its size in layout pixels.
    QSize layoutSize() const;
    QRect layoutRect() const { return {QPoint(), layoutSize()}; }

protected:
    // From here on `p` draws in layout pixels; at the table's own size it is
    // left as it is, so that size stays pixel for pixel what it always was.
    void paintInLayout(QPainter& p) const;
    // The device pixels a layout pixel covers now, for choosing a picture.
    qreal deviceScale() const;

private:
    // Where its parent stands in the table, in twips: the sum of the places
    // of the table widgets it lies in.
    QPoint originTwips() const;

    QRect place_;
    bool placed_ = false;
    qreal scale_ = 1.0;
};

// A plain picture container. It can size itself to its picture (in pixels of
// the window, whatever the picture's own resolution), takes clicks,
// and keeps text drawn on it until its picture is replaced (or, when not
// persistent, until the game hides it: then the picture comes back bare;
// minimising the window is no such hiding).
class PictureBox : public ScaledWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture); // discards what was drawn
    const QPixmap& picture() const { return picture_; }
    void setAutoSize(bool on);
    void setBackColor(const QColor& c);
    QColor backColor() const { return back_; }
    void setTextColor(const QColor& c) { text_ = c; }
    QColor textColor() const { return text_; }
    void setPersistent(bool on) { persistent_ = on; }

    // What a click does, for the keys: nothing unless the box could be
    // clicked now, shown and enabled.
    void click();
    // The ring shows while the focus came from the keyboard (Tab, the arrows
    // or a key on the box), never after a click, so the mouse game looks as
    // it always did.
    bool showsFocusRing() const { return keyFocus_ && hasFocus(); }

    // Draws `text` with its top-left at (x, y) twips in the box's font and text
    // colour, without a background, at every scale the box is shown.
    void drawText(int xTwips, int yTwips, const QString& text);
    void clearDrawing();
    // What is drawn on the box now, and where: tests read the game's numbers.
    QString drawnText() const { return drawnText_; }
    QPoint drawnAtTwips() const { return drawnAt_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void hideEvent(QHideEvent*) override;
    // Space or Enter on a box that has the focus, and takes it from the
    // keyboard, clicks it.
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

public:
    // Text drawn on the box, kept as text rather than pixels so that it is
    // laid down at the screen's own resolution whenever the box is painted.
    struct Drawn {
        QPoint at; // layout pixels
        QString text;
        QFont font;
        QColor colour;
        bool operator==(const Drawn&) const = default;
    };
    // All the box shows and where, to be put back as it was.
    struct Look {
        QPixmap picture;
        std::vector<Drawn> drawing;
        QString drawnText;
        QPoint drawnAt;
        QColor back;
        QColor text;
        QRect place; // twips, or pixels for a box never placed
        bool hidden = false;
    };
    Look look() const;
    void setLook(const Look& look);

private:
    void fitToPicture();

    QPixmap picture_;
    std::vector<Drawn> drawing_;
    QColor back_;
    QColor text_{Qt::black};
    bool autoSize_ = true;
    bool persistent_ = true;
    bool pressed_ = false;
    bool keyFocus_ = false;
    QString drawnText_;
    QPoint drawnAt_;
};

// A picture box named `name` inside `parent`, placed at `twips`, showing the
// artwork `art` when given. The laid-out size holds until a picture sizes the
// box to itself.
PictureBox* placePictureBox(QWidget* parent, const char* name, QRect twips, const QString& art);

// Writes the number n on a ball picture box: one blank before the digits,
// 100 twips in for 1..9 and 0 for 10 and above, 80 twips down. Every number on
// every ball goes through here.
void ballnumber(PictureBox& box, int n);
inline constexpr int kBallNumberOneDigitX = 100;
inline constexpr int kBallNumberTwoDigitX = 0;
inline constexpr int kBallNumberY = 80;

// `design` made just small enough, in steps of a quarter point, for `text`
// to take at most `room` pixels across, but never smaller than
// `smallestPoints` (or the design size when that is smaller already). Width
// grows nearly with size, so the text is measured a few times at most.
QFont fittedFont(QFont design, const QString& text, int room, double smallestPoints);

// A bevelled panel showing a centred caption in its font and colours. A
// caption too wide for the panel is set smaller, down to kSmallestPoints.
// Its font and room are in layout pixels: the fitting holds at every scale.
class Panel3D : public ScaledWidget {
    Q_OBJECT
public:
    explicit Panel3D(QWidget* parent = nullptr);
    void setCaption(const QString& text);
    QString caption() const { return caption_; }
    void setColors(const QColor& text, const QColor& back);
    QColor textColor() const { return text_; }
    QColor backColor() const { return back_; }
    // The font the caption is drawn in now, and the room it has inside the
    // sunken frame, in layout pixels.
    QFont captionFont() const;
    QRect captionRoom() const;

    static constexpr double kSmallestPoints = style::kSmallestPanelPoints;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString caption_;
    QColor text_{Qt::black};
    QColor back_{192, 192, 192};
    // The caption's font is fitted once for each caption, design font and
    // room, not at every paint: fitting measures the text at several sizes.
    struct Fitted {
        QString caption;
        QFont design;
        int room;
        QFont font;
    };
    mutable std::optional<Fitted> fitted_;
};

// A bevelled group frame with its caption at the top-left.
class Frame3D : public QWidget {
    Q_OBJECT
public:
    explicit Frame3D(QWidget* parent = nullptr);
    void setCaption(const QString& text);
    QString caption() const { return caption_; }
    void setCaptionColor(const QColor& c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString caption_;
    QColor captionColor_{Qt::black};
};

// A bevelled push button with a caption or a picture; looks pressed while held.
class Command3D : public QAbstractButton {
    Q_OBJECT
public:
    explicit Command3D(QWidget* parent = nullptr);
    void setPicture(const QPixmap& p);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override;
    // Enter presses the focused button, as Space does.
    void keyPressEvent(QKeyEvent*) override;

private:
    QPixmap picture_;
};

// A bevelled option button: a round mark and an optional caption. Group them
// with QButtonGroup; selecting one from code must go through setChecked so the
// same handler runs as for a click.
class Option3D : public QAbstractButton {
    Q_OBJECT
public:
    explicit Option3D(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
};

// Draws a two-tone bevel inside r; raised or sunk.
void drawBevel(QPainter& p, const QRect& r, bool raised, int width = 2);

// The keyboard focus in the game's own colours: a yellow ring with a black
// edge each side, so it shows on the purple table, on the blue and black
// balls and on the buttons' pictures alike. Drawn in strips like the bevels,
// whole pixels at every scale.
void drawFocusRing(QPainter& p, const QRect& r);

} // namespace zandore
