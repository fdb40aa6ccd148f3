/*
 * Builds a toolbar as one horizontal row whose items stay sorted by their design position. That
 * position is stored as a dynamic property on each item. A trailing stretch keeps all items packed
 * to the left. Items made by add and widgets callers pass to insert go through the same sorted
 * insertion.
 */
#include "framework/kit/FormToolbar.h"

#include "framework/kit/FormStyle.h"
#include "framework/kit/ToolbarButton.h"
#include "framework/kit/ToolbarDivider.h"

#include <QHBoxLayout>
#include <QVariant>

namespace framework {

namespace {
constexpr const char *kLeftProperty = "edpDesignLeft";
}

FormToolbar::FormToolbar(QWidget *parent) : QWidget(parent), m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("ToolBar1"));
    setFixedHeight(style::kToolbarHeight);
    style::setBackground(this, Qt::white);
    // A bottom margin of 30 − 26 = 4 pixels, together with top alignment, keeps each button at the
    // top of the 30-pixel bar.
    m_row->setContentsMargins(0, 0, 0, style::kToolbarHeight - style::kButtonHeight);
    m_row->setSpacing(0);
    m_row->addStretch(1);
}

QWidget *FormToolbar::add(const ToolItemSpec &spec)
{
    QWidget *item = nullptr;
    switch (spec.kind) {
    case ToolItemKind::Button: {
        auto *button = new ToolbarButton(this);
        button->setText(QString::fromUtf8(spec.caption));
        button->setHint(QString::fromUtf8(spec.hint));
        button->setGlyph(spec.glyph);
        if (spec.width > 0)
            button->setFixedWidth(spec.width);
        item = button;
        break;
    }
    case ToolItemKind::Divider:
        item = new ToolbarDivider(spec.width, this);
        break;
    case ToolItemKind::Margin:
        item = new QWidget(this);
        item->setFixedSize(spec.width, style::kButtonHeight);
        break;
    }
    item->setObjectName(QString::fromUtf8(spec.name));
    // Inserted before its visibility is set, so a hidden item still has its place in the order
    // when it is shown later.
    insert(item, spec.left);
    item->setVisible(spec.visible);
    return item;
}

void FormToolbar::insert(QWidget *item, int left)
{
    item->setProperty(kLeftProperty, left);
    int index = 0;
    // Stops at the first item whose left is greater, so equal positions keep insertion order:
    // items at 10 and 20 plus a new one at 20 give 10, 20, new. Layout entries that are not
    // widgets are passed over.
    for (; index < m_row->count() - 1; ++index) { // the last entry is the stretch
        QWidget *other = m_row->itemAt(index)->widget();
        if (other && other->property(kLeftProperty).toInt() > left)
            break;
    }
    m_row->insertWidget(index, item, 0, Qt::AlignTop);
}

} // namespace framework
