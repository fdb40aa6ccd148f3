#pragma once

#include <QComboBox>

class QFontMetrics;

// The preview's zoom list: a fixed drop-down whose list opens as wide as its longest
// item and whose box shows the chosen item cut at a word, never inside one, when the
// box is narrower than the text.
class PreviewZoomBox : public QComboBox
{
    Q_OBJECT
public:
    explicit PreviewZoomBox(QWidget *parent = nullptr);

    // The text as the box shows it in `width` pixels.
    static QString elideAtWord(const QString &text, const QFontMetrics &metrics, int width);

    // The list's width when it opens: the box's, or its longest item's.
    int popupWidth() const;
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
