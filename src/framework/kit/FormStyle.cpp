/*
 * Builds the shared fonts and palettes of the library's windows. The fonts are made fresh on each
 * call from family lists. Each setter copies the widget's palette, changes the roles it names and
 * sets the palette back, so the other roles stay as the widget had them.
 */
#include "framework/kit/FormStyle.h"

#include "common/OwnedText.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace framework::style {

QColor navy() { return QColor(0x00, 0x00, 0x80); }

QFont formFont()
{
    QFont font;
    // Family list rather than a global substitution: the host's fonts stay untouched.
    font.setFamilies(common::ownedTexts({u"MS Sans Serif", u"Liberation Sans", u"Arial", u"DejaVu Sans"}));
    // Pixel size, not point size, so captions take the same pixels whatever the screen's
    // resolution setting.
    font.setPixelSize(11);
    return font;
}

QFont buttonFont()
{
    QFont font = formFont();
    font.setBold(true);
    return font;
}

QFont optionFont()
{
    QFont font;
    font.setFamilies(common::ownedTexts({u"Tahoma", u"DejaVu Sans", u"Liberation Sans"}));
    font.setPixelSize(9);
    font.setBold(true);
    return font;
}

void applyFormFont(QWidget *widget, const QColor &textColor)
{
    widget->setFont(formFont());
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, textColor);
    widget->setPalette(palette);
}

void setBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without auto fill a child widget does not paint its Window role, and the colour would not
    // show.
    widget->setAutoFillBackground(true);
}

void setCaptionColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::ButtonText, color);
    }
    widget->setPalette(palette);
}

void showFocus(QWidget *window)
{
    // Styles draw the focus frame once the keyboard has moved the focus in the window.
    window->window()->setAttribute(Qt::WA_KeyboardFocusChange, true);
}

int captionWidth(const QFont &font, const QString &caption, int designed, int padding)
{
    QString shown = caption;
    shown.remove(QLatin1Char('&')); // the accelerator's mark takes no room
    // For example, designed 65, the caption "&Print" measuring 40 pixels and padding 10 give
    // max(65, 50) = 65. A wider substitute font measuring 60 gives 70.
    return std::max(designed, QFontMetrics(font).horizontalAdvance(shown) + padding);
}

} // namespace framework::style
