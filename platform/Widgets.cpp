/*
 * Adds to Qt controls the painting and mouse handling they lack. Push buttons and check boxes pass
 * through paintWrapped(), where the style draws the control and the caption is laid over it with
 * word wrap. Button and Label remember a press until its release, so a release alone reports
 * nothing. Where a handler goes on to the base class, Qt's own signals and menu actions keep
 * working.
 */
#include "Widgets.h"

#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <utility>

namespace {

/// Lets the style draw the button without its caption, then wraps the caption into `area`. Returns the room it took.
QRect paintWrapped(QAbstractButton& button, QStyle::ControlElement element, QStyleOptionButton option,
                   const QRect& area, Qt::Alignment alignment)
{
    QStylePainter painter(&button);
    const QString caption = std::exchange(option.text, {});
    painter.drawControl(element, option);
    const int flags = alignment.toInt() | Qt::TextWordWrap | Qt::TextShowMnemonic;
    painter.drawItemText(area, flags, option.palette, button.isEnabled(), caption, button.foregroundRole());
    return painter.boundingRect(area, flags, caption);
}

} // namespace

void Button::mousePressEvent(QMouseEvent* event)
{
    held |= event->button();
    QPushButton::mousePressEvent(event);
    // QPushButton ignores presses of buttons other than the left one, and an ignored press would
    // go on to the parent widget.
    event->accept();
    emit mousePressed();
}

void Button::mouseReleaseEvent(QMouseEvent* event)
{
    // Read before the flag is cleared, and kept per button: with left and right both down,
    // releasing one leaves the other's press pending.
    const bool pressedHere = held.testFlag(event->button());
    held.setFlag(event->button(), false);
    QPushButton::mouseReleaseEvent(event);
    if (pressedHere)
        emit mouseReleased();
}

void Button::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    paintWrapped(*this, QStyle::CE_PushButton, option, area, Qt::AlignCenter);
}

void CheckBox::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect area = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);

    // The style would draw the focus around a single line of text.
    const bool showFocus = option.state.testFlag(QStyle::State_HasFocus);
    // Cleared before the style draws; the frame is drawn afterwards, once the size of the wrapped
    // caption is known.
    option.state.setFlag(QStyle::State_HasFocus, false);
    const QRect caption = paintWrapped(*this, QStyle::CE_CheckBox, option, area, Qt::AlignLeft | Qt::AlignVCenter);
    if (showFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = caption.adjusted(-2, -1, 2, 1);
        QStylePainter(this).drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

Label::Label(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setCaption(const QString& caption)
{
    setText(caption);
    fitText();
}

void Label::makeAutoSized()
{
    designedPlace = geometry();
    fitText();
}

void Label::fitText()
{
    if (!designedPlace)
        return;
    // Measured from the designed place and not the current one, so repeated captions cannot make
    // the label drift.
    QRect place(designedPlace->topLeft(), sizeHint());
    // A place 100 wide and a text 60 wide shift by 20; a text 140 wide shifts by -20 and overhangs
    // both sides equally.
    if (alignment().testFlag(Qt::AlignHCenter))
        place.translate((designedPlace->width() - place.width()) / 2, 0);
    setGeometry(place);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    leftButtonHeld |= event->button() == Qt::LeftButton;
    emit mousePressed();
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    // A double click arrives as press, release, double click, release; the flag is already down at
    // the second release, so clicked() is not sent twice.
    if (event->button() == Qt::LeftButton && std::exchange(leftButtonHeld, false) && rect().contains(event->pos()))
        emit clicked();
}

ArrowBar::ArrowBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setPageStep(1);
}

void ArrowBar::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    const auto paintArrow = [&](int top, QStyle::PrimitiveElement arrow, SliderAction action) {
        QStyleOptionButton option;
        option.initFrom(this);
        // Rounding up lets the halves meet at odd heights: at 33 the arrows cover rows 0 to 16 and
        // 16 to 32.
        option.rect = QRect(0, top, width(), height() - height() / 2);
        option.state.setFlag(QStyle::State_Sunken, repeatAction() == action);
        painter.drawPrimitive(QStyle::PE_PanelButtonCommand, option);
        option.rect.adjust(2, 2, -2, -2);
        painter.drawPrimitive(arrow, option);
    };
    paintArrow(0, QStyle::PE_IndicatorArrowUp, SliderSingleStepSub);
    paintArrow(height() / 2, QStyle::PE_IndicatorArrowDown, SliderSingleStepAdd);
}

void Menu::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QMenu::mouseReleaseEvent(event);
}

void PageFrame::paintEvent(QPaintEvent*)
{
    constexpr int Indent = 8;
    constexpr int Gap = 3;
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, title());
    const QRect caption(Indent, 0, title().isEmpty() ? 0 : text.width() + 2 * Gap, text.height());
    const int top = caption.height() / 2;

    QPainter painter(this);
    painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, title());
    // The frame's top edge runs through the middle of the caption, so the caption's rectangle is
    // cut out; an empty title cuts out nothing.
    painter.setClipRegion(QRegion(rect()) - caption);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, top + 0.5, -0.5, -0.5), 3, 3);
}
