#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace framework {

// Every glyph of the library's buttons, drawn in code so no resource file is needed.
// Each icon carries two states: the normal glyph and a grey one for a disabled button.
enum class Glyph {
    None,
    // The toolbars of the base forms.
    Exit, Search, Details, Print, Chart, View, Export, Send, Setup,
    // The preview window's, in its own look: navy shapes.
    PreviewExit, PreviewPrint, First, Prior, Next, Last, FindPrior, FindNext, Mail, Archive, Open,
    // The multi-selection buttons of the report filters' search dialog: check boxes.
    TickAll, TickNone, InvertTicks,
};

QIcon glyphIcon(Glyph glyph, int size);

// The error window's pictures: its background (left band, frame) and its icon.
QPixmap errorBackground(const QSize &size);
QPixmap errorBadge(const QSize &size);

} // namespace framework
