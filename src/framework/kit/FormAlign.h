#pragma once

class QWidget;

namespace framework {

// Docking of a child to an edge of its parent, kept as the parent resizes: top and
// bottom children stack in creation order from their edge, a client child takes the
// rest. Children without an alignment keep their own geometry.
enum class FormAlign { None, Top, Bottom, Client };

// Sets the child's alignment and lays its parent out again. The child's height is kept
// for Top and Bottom.
void setFormAlign(QWidget *child, FormAlign align);
FormAlign formAlign(const QWidget *child);
// Lays out the aligned children of a container (also done on every resize).
void realignChildren(QWidget *container);

} // namespace framework
