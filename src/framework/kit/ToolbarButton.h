#pragma once

#include "framework/kit/Glyphs.h"

#include <QToolButton>

#include <functional>

class QObject;

namespace framework {

// An event handler as forms bind them: it receives the object that raised the event.
using Handler = std::function<void(QObject *sender)>;

// A flat toolbar button: 65 x 26, navy bold caption under its glyph, hint shown. A click
// runs the handler bound to the button (its OnClick); whatever the handler throws goes
// to the application's exception handler. The caption's "&" letter is its Alt key.
class ToolbarButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ToolbarButton(QWidget *parent = nullptr);

    void setGlyph(Glyph glyph);
    void setHint(const QString &hint) { setToolTip(hint); }
    QString hint() const { return toolTip(); }

    // The bound handler; rebinding replaces it for every later click, Esc paths included.
    void setOnClick(Handler handler) { m_onClick = std::move(handler); }
    const Handler &onClick() const { return m_onClick; }

protected:
    bool event(QEvent *event) override;
    // Painted as a flat speed button: the glyph at the top, the caption under it (or the
    // caption alone), a raised edge under the mouse and a sunken one while pressed.
    void paintEvent(QPaintEvent *event) override;

private:
    void runOnClick();

    Handler m_onClick;
};

} // namespace framework
