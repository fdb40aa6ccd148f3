#pragma once

#include <QIcon>

// The preview window's button glyphs, drawn in code (no resource files).
namespace preview {

enum class PreviewGlyph { Exit, Print, First, Prior, Next, Last, FindPrior, FindNext, Mail, Archive, Open };

QIcon previewIcon(PreviewGlyph glyph, int size);

} // namespace preview
