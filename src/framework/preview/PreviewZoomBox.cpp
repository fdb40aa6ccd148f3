/*
 * Draws the zoom list's closed box with the chosen text shortened at a word so it fits the edit
 * field, and widens the drop-down list just before it opens so every item fits. paintEvent first
 * lets the style draw the whole control, then draws the label again with the text from
 * elideAtWord. showPopup sets the view's minimum width from popupWidth and then lets QComboBox
 * open it.
 */
#include "framework/preview/PreviewZoomBox.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStylePainter>

PreviewZoomBox::PreviewZoomBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

QString PreviewZoomBox::elideAtWord(const QString &text, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QString ellipsis = QStringLiteral("…");
    // Words are dropped from the end one at a time. For "Largura da Página" the box tries "Largura
    // da…", then "Largura…", and then returns "Largura" alone without an ellipsis. Text made only
    // of spaces gives an empty word list and an empty result.
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    while (words.size() > 1) {
        words.removeLast();
        const QString shown = words.join(QLatin1Char(' ')) + ellipsis;
        if (metrics.horizontalAdvance(shown) <= width)
            return shown;
    }
    // A single word wider than the box: it is shown whole and clipped rather than cut.
    return words.isEmpty() ? QString() : words.first();
}

int PreviewZoomBox::popupWidth() const
{
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, view()->fontMetrics().horizontalAdvance(itemText(i)));
    // Room for the item's margins and a scroll bar.
    const int margins = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + 24;
    // Never narrower than the closed box, so a short list still opens at the box's width.
    return std::max(width(), widest + margins);
}

void PreviewZoomBox::showPopup()
{
    view()->setMinimumWidth(popupWidth());
    QComboBox::showPopup();
}

void PreviewZoomBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Measured against the edit field minus two pixels, not the whole control, so the text does
    // not run under the arrow.
    option.currentText = elideAtWord(option.currentText, fontMetrics(), field.width() - 2);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
