#pragma once

#include "common/Decimal.h"

#include <QLineEdit>

// The library's numeric edit: a single-line edit that takes digits, one decimal
// separator and a sign, keeps Decimals decimals, and shows its value with thousands
// separators while it does not have the focus.
//
// Value is read from the text: a leading "0", every digit and the first decimal
// separator, nothing else; negative when the text starts with "-". decimalValue() gives
// the same number exactly; Value() as a double.
//
// entered()/exited() are the control's OnEnter/OnExit: they fire when the focus moves
// into or out of it within its window (not when the window itself is deactivated), and
// exited() does not fire when the value is out of range (OnOutOfRange, or a beep, and the
// focus stays). keyDown() is OnKeyDown: it fires before the edit handles the key, which
// is not swallowed.
class TNumEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(int Decimals READ Decimals WRITE setDecimals)
    Q_PROPERTY(bool ShowSeparator READ ShowSeparator WRITE setShowSeparator)
    Q_PROPERTY(double MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE setMaxValue)
    Q_PROPERTY(double Value READ Value WRITE setValue)
public:
    explicit TNumEdit(QWidget *parent = nullptr);

    Qt::Alignment Alignment() const { return alignment(); }
    int Decimals() const { return m_decimals; }
    void setDecimals(int decimals);
    bool ShowSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool on);
    double MinValue() const { return m_min; }
    void setMinValue(double v) { m_min = v; }
    double MaxValue() const { return m_max; }
    void setMaxValue(double v) { m_max = v; }

    double Value() const;
    void setValue(double value);
    common::Decimal decimalValue() const;
    void setDecimalValue(const common::Decimal &value);

    // The library's separators: "," for decimals, "." for thousands.
    QChar decimalSeparator() const { return m_decimalSeparator; }
    void setDecimalSeparator(QChar c) { m_decimalSeparator = c; update(); }
    QChar thousandSeparator() const { return m_thousandSeparator; }
    void setThousandSeparator(QChar c) { m_thousandSeparator = c; update(); }

    // The value as shown while the control does not have the focus.
    QString formattedText() const;

signals:
    void entered();
    void exited();
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void OnOutOfRange();
    // A keystroke was refused (the control also sounds the system beep).
    void beeped();

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void typeCharacter(QChar c);
    void beep();
    QString fixedText(const common::Decimal &value) const;
    bool allSelected() const;

    int m_decimals = 2;
    bool m_showSeparator = true;
    double m_min = 0;
    double m_max = 0;
    QChar m_decimalSeparator = QLatin1Char(',');
    QChar m_thousandSeparator = QLatin1Char('.');
    bool m_inside = false;          // entered and not yet exited
    bool m_selectOnRelease = false; // a click that brought the focus selects all
};
