#pragma once

class QChar;
class QWidget;

namespace framework {

// The Enter rule of forms with key preview. Only the carriage return is looked at:
// in a data grid (FormGrid) the current column moves one to the right, wrapping to the
// first, and the grid still gets the key; in a memo (plain or rich text edit) Enter
// stays a line break; anywhere else the key is swallowed and the focus moves on to the
// next control in tab order.
void applyEnterRule(QWidget *form, QChar &key);

// Focuses the control after the form's focused one in tab order; false when none.
bool focusNextControl(QWidget *form);

} // namespace framework
