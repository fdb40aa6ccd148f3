#include "framework/ToolbarButton.h"

#include "framework/FormStyle.h"
#include "library/ExceptionRouting.h"

#include <QEvent>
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
        return true;
    }
    return QToolButton::event(event);
}

void ToolbarButton::runOnClick()
{
    // A copy: the handler may rebind the button while it runs.
    const Handler handler = m_onClick;
    if (handler)
        handler(this);
}

} // namespace framework
