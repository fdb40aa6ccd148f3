#include "framework/preview/NumEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include <algorithm>

namespace {

common::Decimal fromDouble(double v)
{
    const auto d = common::Decimal::parse(QString::number(v, 'f', 15));
    return d ? *d : common::Decimal();
}

// Keys the edit would use for itself but the control refuses, so that the window's
// shortcuts on them (Ctrl+Z, Ctrl+A) keep working while it has the focus.
bool isRefusedShortcut(QKeyEvent *e)
{
    return e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo) || e->matches(QKeySequence::SelectAll);
}

} // namespace

TNumEdit::TNumEdit(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(fixedText(common::Decimal()));
}

void TNumEdit::setDecimals(int decimals)
{
    const common::Decimal v = decimalValue();
    m_decimals = std::clamp(decimals, 0, 20);
    setDecimalValue(v);
}

void TNumEdit::setShowSeparator(bool on)
{
    m_showSeparator = on;
    update();
}

common::Decimal TNumEdit::decimalValue() const
{
    const QString t = text();
    if (t == objectName() && !t.isEmpty())
        return common::Decimal(); // the design-time placeholder
    QString digits = QStringLiteral("0");
    bool point = false;
    bool appended = false;
    for (QChar c : t) {
        if (c.isDigit()) {
            digits += QChar(u'0' + c.digitValue());
            appended = true;
        } else if (c == m_decimalSeparator && !point) {
            digits += QLatin1Char('.');
            point = true;
            appended = true;
        }
    }
    common::Decimal v = common::Decimal::parse(digits).value_or(common::Decimal());
    if (appended && t.startsWith(QLatin1Char('-')))
        v = -v;
    return v;
}

// Read through QString: the C library's conversions follow the process locale, which
// the application sets from the environment (a Brazilian one reads "1.5" as 1).
double TNumEdit::Value() const { return decimalValue().toString().toDouble(); }

QString TNumEdit::fixedText(const common::Decimal &value) const
{
    QString s = value.rounded(m_decimals).toString();
    s.replace(QLatin1Char('.'), m_decimalSeparator);
    return s;
}

void TNumEdit::setDecimalValue(const common::Decimal &value)
{
    setText(fixedText(value));
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::setValue(double value) { setDecimalValue(fromDouble(value)); }

QString TNumEdit::formattedText() const
{
    const common::Decimal v = decimalValue().rounded(m_decimals);
    if (!m_showSeparator)
        return fixedText(v);
    QString digits = v.abs().toString();
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString integer = point < 0 ? digits : digits.left(point);
    const QString decimals = point < 0 ? QString() : digits.mid(point + 1);
    for (qsizetype i = integer.size() - 3; i > 0; i -= 3)
        integer.insert(i, m_thousandSeparator);
    QString out = v.isNegative() ? QStringLiteral("-") + integer : integer;
    if (!decimals.isEmpty())
        out += m_decimalSeparator + decimals;
    return out;
}

bool TNumEdit::allSelected() const { return hasSelectedText() && selectedText().size() == text().size(); }

void TNumEdit::beep()
{
    emit beeped();
    QApplication::beep();
}

bool TNumEdit::event(QEvent *e)
{
    if (e->type() == QEvent::ShortcutOverride && isRefusedShortcut(static_cast<QKeyEvent *>(e)))
        return QWidget::event(e); // not accepted here: the window's shortcut may have it
    return QLineEdit::event(e);
}

void TNumEdit::keyPressEvent(QKeyEvent *e)
{
    emit keyDown(e->key(), e->modifiers());
    if (isRefusedShortcut(e)) {
        beep();
        return;
    }
    const QString typed = e->text();
    const bool character = typed.size() == 1 && typed[0].isPrint()
        && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!character) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    typeCharacter(typed[0]);
}

void TNumEdit::typeCharacter(QChar c)
{
    if (c == QLatin1Char(',') || c == QLatin1Char('.'))
        c = m_decimalSeparator;
    const bool sign = c == QLatin1Char('-');
    const bool separator = c == m_decimalSeparator;
    if (!c.isDigit() && !sign && !separator) {
        beep();
        return;
    }
    const bool selection = hasSelectedText();
    const bool whole = allSelected();
    const int caret = selection ? selectionStart() : cursorPosition();
    if (caret == 0 && !selection && decimalValue().isNegative() && !sign) {
        beep(); // nothing goes before the minus sign
        return;
    }
    if (separator && m_decimals == 0) {
        beep();
        return;
    }
    QString t = text();
    if (sign && !whole) {
        // "-" changes the sign wherever the caret is; the caret stays by its digits.
        const common::Decimal v = decimalValue();
        if (v.isZero())
            return;
        if (v.isNegative()) {
            setText(t.mid(1));
            setCursorPosition(std::max(0, caret - 1));
        } else {
            setText(QLatin1Char('-') + t);
            setCursorPosition(caret + 1);
        }
        return;
    }
    const qsizetype point = t.indexOf(m_decimalSeparator);
    if (separator) {
        if (point >= 0 && !whole) {
            setCursorPosition(int(point) + 1);
            return;
        }
        if (!whole && caret + m_decimals < t.size()) {
            // Keep no more digits behind the new separator than there are decimals.
            setText(t.left(caret + m_decimals));
            setCursorPosition(caret);
        }
        insert(QString(c));
        return;
    }
    if (point >= 0 && caret > point && !selection && t.size() - point - 1 >= m_decimals) {
        // Decimals complete: the new digit takes the place of the last one.
        if (caret >= t.size()) {
            beep();
            return;
        }
        setText(t.left(t.size() - 1));
        setCursorPosition(caret);
    }
    insert(QString(c));
}

void TNumEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    if (m_inside) {
        // Back from another window or a popup, or the window showing: a value the user
        // has not touched is still all selected.
        if (!isModified() && e->reason() != Qt::MouseFocusReason)
            selectAll();
        return;
    }
    m_inside = true;
    setText(fixedText(decimalValue()));
    selectAll();
    emit entered();
}

void TNumEdit::focusOutEvent(QFocusEvent *e)
{
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) {
        QLineEdit::focusOutEvent(e); // the window lost the focus; the control keeps its place
        return;
    }
    const common::Decimal v = decimalValue();
    const bool noRange = m_min == 0 && m_max == 0;
    if (noRange || (fromDouble(m_min) <= v && v <= fromDouble(m_max))) {
        QLineEdit::focusOutEvent(e);
        m_inside = false;
        update();
        emit exited();
        return;
    }
    QLineEdit::focusOutEvent(e);
    if (isSignalConnected(QMetaMethod::fromSignal(&TNumEdit::OnOutOfRange)))
        emit OnOutOfRange();
    else
        beep();
    // The exit is refused: take the focus back once the move has finished.
    QTimer::singleShot(0, this, [this] {
        setFocus(Qt::OtherFocusReason);
        selectAll();
    });
}

void TNumEdit::mousePressEvent(QMouseEvent *e)
{
    const bool hadFocus = hasFocus();
    QLineEdit::mousePressEvent(e);
    if (!hadFocus) {
        selectAll();
        m_selectOnRelease = true;
    }
}

void TNumEdit::mouseReleaseEvent(QMouseEvent *e)
{
    QLineEdit::mouseReleaseEvent(e);
    if (m_selectOnRelease) {
        m_selectOnRelease = false;
        selectAll();
    }
}

void TNumEdit::paintEvent(QPaintEvent *e)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(e);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const QMargins margins = textMargins();
    r = r.marginsRemoved(margins).adjusted(2, 0, -2, 0);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    const Qt::Alignment h = alignment() & Qt::AlignHorizontal_Mask;
    p.drawText(r, int(h | Qt::AlignVCenter), formattedText());
}

void TNumEdit::hideEvent(QHideEvent *e)
{
    // A window shown again enters its controls afresh.
    m_inside = false;
    QLineEdit::hideEvent(e);
}
