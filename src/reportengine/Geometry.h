#pragma once

namespace reportengine {

// A box in millimetres. In a layout, left and top are measured from the top-left corner
// of the band that holds the object (also for objects inside a block).
struct Geometry
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

} // namespace reportengine
