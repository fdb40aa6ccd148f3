#pragma once

namespace reportengine {

// Paper size and margins, in millimetres. Bands print between the margins.
struct PageSetup
{
    double width = 210;
    double height = 297;
    double marginLeft = 6.35;
    double marginTop = 6.35;
    double marginRight = 6.35;
    double marginBottom = 6.35;

    static PageSetup a4(double margin = 6.35) { return {210, 297, margin, margin, margin, margin}; }

    double printableWidth() const { return width - marginLeft - marginRight; }
    double printableHeight() const { return height - marginTop - marginBottom; }
};

} // namespace reportengine
