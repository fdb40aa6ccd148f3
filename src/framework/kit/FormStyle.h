#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace framework {

// The look every window of the library shares: fonts, colours and the toolbar's
// measures, in pixels.
namespace style {

inline constexpr int kToolbarPanelHeight = 37; // white top panel
inline constexpr int kToolbarTopMargin = 5;
inline constexpr int kToolbarHeight = 30;
inline constexpr int kBottomLineHeight = 3;
inline constexpr int kButtonWidth = 65;
inline constexpr int kButtonHeight = 26;
inline constexpr int kGlyphSize = 12; // glyph above a 26-pixel-high caption button
inline constexpr int kDividerWidth = 8;

QColor navy();
// "MS Sans Serif" at 11 pixels, falling back to the metric look-alikes installed here.
QFont formFont();
// Toolbar captions: the form font, bold.
QFont buttonFont();
// The small bold captions of the search dialogs' letter-case options: "Tahoma" at 9
// pixels, falling back like the form font.
QFont optionFont();
// The form font in a widget and a text colour for its labels.
void applyFormFont(QWidget *widget, const QColor &textColor);
void setBackground(QWidget *widget, const QColor &color);
// A caption colour for active and inactive windows only, so a disabled control still
// draws in the disabled colour.
void setCaptionColor(QWidget *widget, const QColor &color);
// The focus frame shows from the window's first showing on, not only after a Tab.
void showFocus(QWidget *window);
// Pixels a caption needs in a font: at least `designed`, wider when the font's glyphs
// (a substitute for the designed font) need more, plus `padding`.
int captionWidth(const QFont &font, const QString &caption, int designed, int padding = 0);

} // namespace style
} // namespace framework
