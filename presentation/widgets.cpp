#include "presentation/widgets.h"

#include "presentation/imagelists.h"
#include "presentation/style.h"
#include "presentation/twips.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zandore {

// -------------------------------------------------------------- ScaledWidget

ScaledWidget::ScaledWidget(QWidget* parent) : QWidget(parent)
{
    for (QWidget* w = parent; w; w = w->parentWidget())
        if (auto* table = qobject_cast<ScaledWidget*>(w)) {
            scale_ = table->scale_;
            break;
        }
}

void ScaledWidget::place(const QRect& twips)
{
    place_ = twips;
    placed_ = true;
    setGeometry(twipRect(place_, originTwips(), scale_));
}

QPoint ScaledWidget::originTwips() const
{
    QPoint origin;
    for (auto* w = qobject_cast<ScaledWidget*>(parentWidget()); w && w->placed_;
         w = qobject_cast<ScaledWidget*>(w->parentWidget()))
        origin += w->place_.topLeft();
    return origin;
}

void ScaledWidget::setScale(qreal scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    if (placed_)
        setGeometry(twipRect(place_, originTwips(), scale_));
    update();
}

QSize ScaledWidget::layoutSize() const
{
    return placed_ ? QSize(px(place_.width()), px(place_.height())) : size();
}

void ScaledWidget::paintInLayout(QPainter& p) const
{
    const QSize layout = layoutSize();
    if (!placed_ || scale_ == 1.0 || layout.isEmpty())
        return;
    // The widget's own pixels over its layout size rather than the scale
    // itself: each edge was rounded on its own, and a backdrop or a bevel
    // must reach the widget's edges exactly.
    p.scale(qreal(width()) / layout.width(), qreal(height()) / layout.height());
}

qreal ScaledWidget::deviceScale() const { return scale_ * devicePixelRatioF(); }

// ---------------------------------------------------------------- PictureBox

namespace {
bool lastPressWasKey();
} // namespace

PictureBox::PictureBox(QWidget* parent) : ScaledWidget(parent)
{
    lastPressWasKey(); // starts listening
}

namespace {
// The size a picture covers on the window at the table's own size: a picture
// made for screens of two device pixels a pixel covers half its pixel size.
QSize coveredSize(const QPixmap& p) { return p.deviceIndependentSize().toSize(); }

// `shown` over the layout area `covers` from the painter's origin. A picture
// that has the very device pixels the area covers now (the large one on a
// table at twice its size) is laid down pixel for pixel; any other is
// resampled to the area.
void drawPicture(QPainter& p, const QPixmap& shown, const QSizeF& covers)
{
    const QRectF area(QPointF(), covers);
    // In the widget's own pixels, and in device pixels.
    const QRectF onWidget = p.worldTransform().mapRect(area);
    const qreal ratio = p.device()->devicePixelRatioF();
    if (p.worldTransform().isIdentity() || std::abs(onWidget.width() * ratio - shown.width()) >= 0.5
        || std::abs(onWidget.height() * ratio - shown.height()) >= 0.5) {
        p.drawPixmap(area, shown, QRectF(shown.rect()));
        return;
    }
    // The scale dropped, whatever else the painter is moved by (a widget
    // rendered inside another is, by its place in it).
    p.save();
    p.setWorldTransform(QTransform::fromTranslate(onWidget.x(), onWidget.y()));
    p.drawPixmap(QRectF(QPointF(), QSizeF(shown.size()) / ratio), shown, QRectF(shown.rect()));
    p.restore();
}
} // namespace

void PictureBox::fitToPicture()
{
    if (!autoSize_ || picture_.isNull())
        return;
    const QSize covered = coveredSize(picture_);
    if (placed())
        placeSize(covered * kTwipsPerPixel);
    else
        resize(covered);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    fitToPicture();
    clearDrawing();
}

void PictureBox::setAutoSize(bool on)
{
    autoSize_ = on;
    fitToPicture();
}

void PictureBox::setBackColor(const QColor& c)
{
    back_ = c;
    update();
}

void PictureBox::drawText(int xTwips, int yTwips, const QString& text)
{
    const Drawn d{QPoint(px(xTwips), px(yTwips)), text, font(), text_};
    // The same text drawn again in the same place adds nothing to see.
    if (std::find(drawing_.begin(), drawing_.end(), d) == drawing_.end())
        drawing_.push_back(d);
    drawnText_ = text;
    drawnAt_ = QPoint(xTwips, yTwips);
    update();
}

void PictureBox::clearDrawing()
{
    drawing_.clear();
    drawnText_.clear();
    drawnAt_ = QPoint();
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintInLayout(p);
    const QRect area = layoutRect();
    if (back_.isValid())
        p.fillRect(area, style::tableGround(back_));
    // A picture made for another resolution than it is shown at (the 2x
    // pictures between one and two device pixels a pixel, any picture on a
    // table shown larger) is resampled, not thinned out pixel by pixel.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!picture_.isNull())
        drawPicture(p, pictureFor(picture_, deviceScale()), picture_.deviceIndependentSize());
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const Drawn& d : drawing_) {
        p.setFont(d.font);
        p.setPen(d.colour);
        // Where a rectangle aligned top left would put the text, without its
        // line breaking: the board's 80 numbers are drawn in the first frame.
        p.drawText(QPointF(d.at.x(), d.at.y() + QFontMetricsF(d.font).ascent()), d.text);
    }
    if (showsFocusRing())
        drawFocusRing(p, area);
}

void PictureBox::click()
{
    if (isVisible() && isEnabled())
        emit clicked();
}

void PictureBox::keyPressEvent(QKeyEvent* e)
{
    const int k = e->key();
    const bool press = k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter;
    if (!press || (e->modifiers() & ~Qt::KeypadModifier) || !hasFocus() || !(focusPolicy() & Qt::TabFocus)) {
        e->ignore();
        return;
    }
    if (!keyFocus_) {
        keyFocus_ = true;
        update();
    }
    click();
}

namespace {

// Whether the player's last press was a key rather than a mouse button. Qt
// moves the focus "by Tab" also when the focused control is hidden, as PLAY
// is by its own click; that move shows no ring for a mouse player.
class LastPress : public QObject {
public:
    using QObject::QObject;
    bool key = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress)
            key = true;
        else if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            key = false;
        return false;
    }
};

bool lastPressWasKey()
{
    static LastPress* last = [] {
        auto* l = new LastPress(qApp);
        qApp->installEventFilter(l);
        return l;
    }();
    return last->key;
}

} // namespace

void PictureBox::focusInEvent(QFocusEvent* e)
{
    keyFocus_ = (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason) && lastPressWasKey();
    update();
}

void PictureBox::focusOutEvent(QFocusEvent*)
{
    keyFocus_ = false;
    update();
}

void PictureBox::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        pressed_ = true;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        if (rect().contains(e->position().toPoint()))
            emit clicked();
    }
}

void PictureBox::hideEvent(QHideEvent* e)
{
    // Minimising the window, or hiding anything the box lies on, hides the box
    // too (spontaneously, from the window system, or not); only the game's
    // own hiding of the box itself ends what it shows.
    if (!persistent_ && isHidden() && !e->spontaneous())
        clearDrawing();
}

PictureBox::Look PictureBox::look() const
{
    return Look{picture_, drawing_, drawnText_, drawnAt_, back_, text_, placed() ? placeTwips() : geometry(), isHidden()};
}

void PictureBox::setLook(const Look& look)
{
    // Hidden first: hiding a box that is not persistent wipes its drawing.
    setHidden(look.hidden);
    if (placed())
        place(look.place);
    else
        setGeometry(look.place);
    picture_ = look.picture;
    drawing_ = look.drawing;
    drawnText_ = look.drawnText;
    drawnAt_ = look.drawnAt;
    back_ = look.back;
    text_ = look.text;
    update();
}

void ballnumber(PictureBox& box, int n)
{
    const int x = n < 10 ? kBallNumberOneDigitX : kBallNumberTwoDigitX;
    box.drawText(x, kBallNumberY, QLatin1Char(' ') + QString::number(n));
}

// ------------------------------------------------------------------- bevels

void drawBevel(QPainter& p, const QRect& r, bool raised, int width)
{
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    // Filled strips rather than lines: a one-pixel line on a screen of 1.5
    // device pixels a pixel straddles two of them and may land on neither.
    for (int i = 0; i < width; ++i) {
        const QRect b = r.adjusted(i, i, -i, -i);
        const QColor& topLeft = raised ? light : dark;
        const QColor& bottomRight = raised ? dark : light;
        p.fillRect(QRect(b.left(), b.top(), b.width(), 1), topLeft);
        p.fillRect(QRect(b.left(), b.top(), 1, b.height()), topLeft);
        p.fillRect(QRect(b.left(), b.bottom(), b.width(), 1), bottomRight);
        p.fillRect(QRect(b.right(), b.top(), 1, b.height()), bottomRight);
    }
}

void drawFocusRing(QPainter& p, const QRect& r)
{
    const QColor edge = style::kWindowText;
    const QColor ring = style::kYellow;
    const QColor colours[] = {edge, ring, ring, edge};
    for (int i = 0; i < 4; ++i) {
        const QRect b = r.adjusted(i, i, -i, -i);
        p.fillRect(QRect(b.left(), b.top(), b.width(), 1), colours[i]);
        p.fillRect(QRect(b.left(), b.bottom(), b.width(), 1), colours[i]);
        p.fillRect(QRect(b.left(), b.top(), 1, b.height()), colours[i]);
        p.fillRect(QRect(b.right(), b.top(), 1, b.height()), colours[i]);
    }
}

// ------------------------------------------------------------------ Panel3D

Panel3D::Panel3D(QWidget* parent) : ScaledWidget(parent) {}

void Panel3D::setCaption(const QString& text)
{
    const bool changed = caption_ != text;
    caption_ = text;
    update();
    // A screen reader follows the figures as they change.
    if (changed && QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, text.trimmed());
        QAccessible::updateAccessibility(&event);
    }
}

void Panel3D::setColors(const QColor& text, const QColor& back)
{
    text_ = text;
    back_ = back;
    update();
}

QFont fittedFont(QFont design, const QString& text, int room, double smallestPoints)
{
    room = std::max(room, 0);
    const double smallest = std::min(design.pointSizeF(), smallestPoints);
    int width = QFontMetrics(design).horizontalAdvance(text);
    // A second look catches what hinting adds at the smaller size.
    for (int look = 0; look < 2 && width > room && design.pointSizeF() > smallest; ++look) {
        const double scaled = std::floor(design.pointSizeF() * room / width * 4.0) / 4.0;
        design.setPointSizeF(std::max(smallest, std::min(scaled, design.pointSizeF() - 0.25)));
        width = QFontMetrics(design).horizontalAdvance(text);
    }
    return design;
}

// Inside the sunken frame, with a pixel to spare on either side so no digit
// touches it.
QRect Panel3D::captionRoom() const { return layoutRect().adjusted(5, 4, -5, -4); }

QFont Panel3D::captionFont() const
{
    const int room = captionRoom().width();
    if (fitted_ && fitted_->caption == caption_ && fitted_->room == room && fitted_->design == font())
        return fitted_->font;
    // The ink of a glyph can reach past its advance; measured by the ink, a
    // caption that fits is drawn whole.
    QFont f = fittedFont(font(), caption_, room, kSmallestPoints);
    for (int look = 0; look < 4 && f.pointSizeF() > kSmallestPoints; ++look) {
        const int ink = QFontMetrics(f).boundingRect(caption_).width();
        if (ink <= captionRoom().width())
            break;
        f.setPointSizeF(std::max(kSmallestPoints, f.pointSizeF() - 0.25));
    }
    fitted_ = Fitted{caption_, font(), room, f};
    return f;
}

void Panel3D::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintInLayout(p);
    const QRect area = layoutRect();
    const style::Ink ink = style::tableInk(text_, back_);
    p.fillRect(area, ink.back);
    drawBevel(p, area, true, 1);
    drawBevel(p, area.adjusted(3, 3, -3, -3), false, 1);
    // Blanks show nothing: a caption of blanks (the prize ladder's at the
    // start) neither fits a font nor loads one.
    if (caption_.trimmed().isEmpty())
        return;
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(captionFont());
    p.setPen(ink.text);
    // Centred on the whole panel as before; a caption wider than its room
    // even at the smallest size still shows whole and centred rather than cut
    // at one end.
    p.drawText(area, Qt::AlignCenter | Qt::TextDontClip, caption_);
}

// ------------------------------------------------------------------ Frame3D

Frame3D::Frame3D(QWidget* parent) : QWidget(parent) {}

void Frame3D::setCaption(const QString& text)
{
    caption_ = text;
    update();
}

void Frame3D::setCaptionColor(const QColor& c)
{
    captionColor_ = c;
    update();
}

void Frame3D::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    const int top = caption_.isEmpty() ? 0 : fm.height() / 2;
    const QRect box = rect().adjusted(0, top, 0, 0);
    drawBevel(p, box, false, 1);
    drawBevel(p, box.adjusted(1, 1, -1, -1), true, 1);
    if (!caption_.isEmpty()) {
        const QRect cap(8, 0, fm.horizontalAdvance(caption_) + 6, fm.height());
        p.fillRect(cap, palette().window());
        p.setFont(font());
        p.setPen(captionColor_);
        p.drawText(cap, Qt::AlignCenter, caption_);
    }
}

// ---------------------------------------------------------------- Command3D

Command3D::Command3D(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void Command3D::setPicture(const QPixmap& p)
{
    picture_ = p;
    update();
}

void Command3D::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    const bool down = isDown();
    drawBevel(p, rect(), !down, 2);
    const QRect inner = rect().adjusted(3, 3, -3, -3).translated(down ? 1 : 0, down ? 1 : 0);
    if (!picture_.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSize covered = coveredSize(picture_);
        QRect target(QPoint(), covered.scaled(inner.size(), Qt::KeepAspectRatio).boundedTo(covered));
        target.moveCenter(inner.center());
        p.drawPixmap(target, picture_);
    }
    if (!text().isEmpty()) {
        p.setFont(font());
        p.setPen(palette().buttonText().color());
        p.drawText(inner, Qt::AlignCenter, text());
    }
    if (hasFocus()) {
        QPen pen(Qt::black, 1, Qt::DotLine);
        p.setPen(pen);
        p.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

void Command3D::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !(e->modifiers() & ~Qt::KeypadModifier)) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

// ------------------------------------------------------------------ Option3D

Option3D::Option3D(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setAutoExclusive(false); // a QButtonGroup decides exclusivity
    setFocusPolicy(Qt::StrongFocus);
}

QSize Option3D::sizeHint() const
{
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(text()) + 24, qMax(fm.height(), 16) + 4};
}

void Option3D::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int d = qMin(height() - 4, 13);
    const QRect mark(2, (height() - d) / 2, d, d);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.setBrush(Qt::white);
    p.drawEllipse(mark);
    if (isChecked()) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(mark.adjusted(3, 3, -3, -3));
    }
    if (!text().isEmpty()) {
        p.setFont(font());
        p.setPen(palette().windowText().color());
        p.drawText(rect().adjusted(d + 8, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
    }
    if (hasFocus()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

PictureBox* placePictureBox(QWidget* parent, const char* name, QRect twips, const QString& art)
{
    auto* b = new PictureBox(parent);
    b->setObjectName(QLatin1String(name));
    b->place(twips);
    if (!art.isEmpty())
        b->setPicture(artwork(art));
    return b;
}

} // namespace zandore
