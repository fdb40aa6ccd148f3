/*
 * A flat toolbar button of fixed size with a bold navy caption under a small glyph. It never takes
 * focus and paints its own raised or sunken frame. A mouse click or the Alt accelerator runs the
 * bound handler through a slot wrapped by library::guarded. paintEvent replaces the style's
 * drawing: the frame by state, then the glyph centred at the top, then the caption below it, both
 * shifted one pixel while pressed.
 */
#include "framework/kit/ToolbarButton.h"

#include "framework/kit/FormStyle.h"
#include "library/ExceptionRouting.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>

namespace framework {

ToolbarButton::ToolbarButton(QWidget *parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(style::kGlyphSize, style::kGlyphSize));
    setFixedSize(style::kButtonWidth, style::kButtonHeight);
    setFont(style::buttonFont());
    setFocusPolicy(Qt::NoFocus); // speed buttons never take the focus
    // Both text roles are set, since paintEvent reads ButtonText and other drawing may use
    // WindowText.
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, style::navy());
    p.setColor(QPalette::WindowText, style::navy());
    setPalette(p);
    connect(this, &QAbstractButton::clicked, this, library::guarded([this] { runOnClick(); }));
}

void ToolbarButton::setGlyph(Glyph glyph) { setIcon(glyphIcon(glyph, style::kGlyphSize)); }

bool ToolbarButton::event(QEvent *event)
{
    // The Alt accelerator clicks at once, as a speed button does, rather than after the
    // pressed-look animation of Qt's buttons; hidden or disabled buttons do not answer.
    if (event->type() == QEvent::Shortcut) {
        if (isVisible() && isEnabled())
            click();
        // true is returned even when nothing is clicked, so the shortcut counts as handled and
        // goes no further.
        return true;
    }
    return QToolButton::event(event);
}

void ToolbarButton::runOnClick()
{
    // A copy: the handler may rebind the button while it runs.
    const Handler handler = m_onClick;
    // An empty handler does nothing, so a button with no handler bound can still be clicked.
    if (handler)
        handler(this);
}

} // namespace framework

namespace framework {

void ToolbarButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // One pixel less on the right and bottom, so the frame lines fall on the last pixel row and
    // column instead of outside the widget.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    // Pressed or checked draws dark top and left lines with white bottom and right ones, which
    // looks sunken. Hover reverses the colours, which looks raised. A disabled button has no
    // frame.
    if (isEnabled() && (isDown() || isChecked())) {
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawLine(frame.topLeft(), frame.topRight());
        p.drawLine(frame.topLeft(), frame.bottomLeft());
        p.setPen(Qt::white);
        p.drawLine(frame.bottomLeft(), frame.bottomRight());
        p.drawLine(frame.topRight(), frame.bottomRight());
    } else if (isEnabled() && underMouse()) {
        p.setPen(Qt::white);
        p.drawLine(frame.topLeft(), frame.topRight());
        p.drawLine(frame.topLeft(), frame.bottomLeft());
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawLine(frame.bottomLeft(), frame.bottomRight());
        p.drawLine(frame.topRight(), frame.bottomRight());
    }
    const int shift = isDown() ? 1 : 0;
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QSize glyph = iconSize();
    QRect textBox = rect();
    if (toolButtonStyle() != Qt::ToolButtonTextOnly && !icon().isNull()) {
        // For a 65-pixel button and a 12-pixel glyph, the glyph sits at x (65 − 12) / 2 = 26, y 1,
        // or at 27, 2 while pressed. The caption's box then starts at 13, or 14 while pressed.
        const QPoint at((width() - glyph.width()) / 2 + shift, 1 + shift);
        p.drawPixmap(at, icon().pixmap(glyph, devicePixelRatioF(), mode));
        textBox.setTop(at.y() + glyph.height());
    }
    p.setFont(font());
    // Disabled text uses a fixed grey instead of the palette's disabled colour.
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(0x80, 0x80, 0x80));
    // With a glyph, the caption sits at the top of the box below it, and the pressed shift is
    // already in the box's top. With no glyph the top is 0, the caption is centred vertically and
    // it moves down by the shift itself.
    const int align = Qt::AlignHCenter | Qt::TextShowMnemonic
        | (textBox.top() > 0 ? Qt::AlignTop : Qt::AlignVCenter);
    p.drawText(textBox.translated(shift, textBox.top() > 0 ? 0 : shift), align, text());
}

} // namespace framework
