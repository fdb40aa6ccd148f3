#include "framework/kit/FormStyle.h"

#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace framework::style {

QColor navy() { return QColor(0x00, 0x00, 0x80); }

QFont formFont()
{
    QFont font;
    // Family list rather than a global substitution: the host's fonts stay untouched.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    return font;
}

QFont buttonFont()
{
    QFont font = formFont();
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
    widget->setAutoFillBackground(true);
}

} // namespace framework::style
