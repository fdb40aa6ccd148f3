#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace framework {

// The toolbar glyphs, drawn in code so no resource file is needed. Each icon carries
// two states: the normal glyph and a grey one for a disabled button.
enum class Glyph { None, Exit, Search, Details, Print, Chart, View, Export, Send, Setup };

QIcon glyphIcon(Glyph glyph, int size);

// The error window's pictures: its background (left band, frame) and its icon.
QPixmap errorBackground(const QSize &size);
QPixmap errorBadge(const QSize &size);

} // namespace framework
