/*
 * Docks child widgets to the top, bottom or rest of their parent. Each child's alignment is kept
 * in a dynamic property. One Realigner per container lays the children out again on resize, show
 * and layout requests.
 */
#include "framework/kit/FormAlign.h"

#include <QEvent>
#include <QObject>
#include <QVariant>
#include <QWidget>

namespace framework {

namespace {

constexpr const char *kAlignProperty = "edpFormAlign";
constexpr const char *kWatchedProperty = "edpFormAlignWatched";

// Re-lays out a container when it resizes or shows; one per container, its child.
class Realigner : public QObject
{
public:
    // As a child of the container, the filter is deleted along with it.
    explicit Realigner(QWidget *container) : QObject(container) { container->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show
            || event->type() == QEvent::LayoutRequest)
            realignChildren(static_cast<QWidget *>(watched));
        return false;
    }
};

} // namespace

FormAlign formAlign(const QWidget *child)
{
    const QVariant value = child->property(kAlignProperty);
    return value.isValid() ? FormAlign(value.toInt()) : FormAlign::None;
}

void setFormAlign(QWidget *child, FormAlign align)
{
    child->setProperty(kAlignProperty, int(align));
    QWidget *container = child->parentWidget();
    if (!container)
        return;
    // The flag on the container keeps a second Realigner from being made.
    if (!container->property(kWatchedProperty).toBool()) {
        container->setProperty(kWatchedProperty, true);
        new Realigner(container);
    }
    realignChildren(container);
}

void realignChildren(QWidget *container)
{
    const QRect area = container->contentsRect();
    int top = area.top();
    // QRect's bottom is inclusive, hence the plus one.
    int bottom = area.bottom() + 1;
    QWidget *client = nullptr;
    for (QObject *object : container->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow() || child->isHidden())
            continue;
        switch (formAlign(child)) {
        case FormAlign::Top:
            child->setGeometry(area.left(), top, area.width(), child->height());
            top += child->height();
            break;
        case FormAlign::Bottom:
            bottom -= child->height();
            child->setGeometry(area.left(), bottom, area.width(), child->height());
            break;
        // Only the last Client child found takes the space; earlier ones keep their geometry.
        case FormAlign::Client:
            client = child;
            break;
        case FormAlign::None:
            break;
        }
    }
    // In a 300-pixel area with a 30-pixel Top child and a 20-pixel Bottom child, the client gets y
    // 30 and height 250; the max keeps the height at 0 when the edges cross.
    if (client)
        client->setGeometry(area.left(), top, area.width(), std::max(0, bottom - top));
}

} // namespace framework
