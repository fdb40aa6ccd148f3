/*
 * Turns a table of Placement rows into widgets in a container. For each row, make creates or finds
 * the control by kind. place then names it, sets its tooltip and enabled state, positions it
 * through setGeometry and collects it when tabOrder is positive. Once all rows exist, the
 * collected controls are sorted by tabOrder and chained in pairs, so the chain can link controls
 * made by later rows.
 */
#include "framework/kit/Placement.h"

#include "framework/kit/FormStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace framework {

namespace {

// A null caption gives an empty QString, so rows without one get empty text.
QString text(const char *utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); }

QWidget *make(QWidget *container, const Placement &p)
{
    switch (p.kind) {
    case ControlKind::Child:
        // Finds an existing descendant by name; it is null when absent, and place then skips the
        // row.
        return control<QWidget>(container, p.name);
    case ControlKind::Panel:
        return new QWidget(container);
    case ControlKind::Label:
    case ControlKind::RightLabel:
        return new QLabel(text(p.caption), container);
    case ControlKind::Edit:
        return new QLineEdit(container);
    case ControlKind::Combo:
        return new QComboBox(container);
    case ControlKind::CheckBox: {
        auto *box = new QCheckBox(text(p.caption), container);
        box->setChecked(p.checked);
        return box;
    }
    case ControlKind::Radio: {
        auto *radio = new QRadioButton(text(p.caption), container);
        radio->setChecked(p.checked);
        return radio;
    }
    case ControlKind::FlatButton: {
        auto *button = new QToolButton(container);
        button->setText(text(p.caption));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus); // speed buttons never take the focus
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFont(style::buttonFont());
        style::setCaptionColor(button, style::navy()); // disabled, it greys
        return button;
    }
    case ControlKind::IconButton: {
        auto *button = new QToolButton(container);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus); // a speed button: the typing stays where it is
        return button;
    }
    case ControlKind::Divider: {
        auto *gap = new QFrame(container);
        gap->setFrameShape(QFrame::NoFrame);
        return gap;
    }
    case ControlKind::Separator: {
        auto *line = new QFrame(container);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    }
    // Reached only for a value outside the enum; place then skips the row.
    return nullptr;
}

void setGeometry(QWidget *w, const Placement &p)
{
    if (p.kind == ControlKind::RightLabel) {
        auto *label = static_cast<QLabel *>(w);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // For x 100, width 80 and a caption needing 110: the width becomes 110 and the label
        // starts at 100 + 80 − 110 = 70, so its right edge stays at 180.
        const int width = std::max(p.width, label->sizeHint().width());
        label->setGeometry(p.x + p.width - width, p.y, width, p.height);
    } else if (p.kind == ControlKind::Label && p.width == 0) {
        // A label of width 0 is sized to its caption at once and only moved.
        w->adjustSize();
        w->move(p.x, p.y);
    } else if (p.width == 0) {
        w->move(p.x, p.y); // sized to its content when it first shows
    } else if (w->minimumSize() == w->maximumSize()) {
        w->setFixedSize(p.width, p.height); // a control of fixed size takes the row's
        w->move(p.x, p.y);
    } else {
        w->setGeometry(p.x, p.y, p.width, p.height);
    }
}

} // namespace

void place(QWidget *container, std::span<const Placement> table)
{
    std::vector<std::pair<int, QWidget *>> chain;
    for (const Placement &p : table) {
        QWidget *w = make(container, p);
        if (!w)
            continue;
        w->setObjectName(QString::fromLatin1(p.name));
        if (p.hint)
            w->setToolTip(text(p.hint));
        if (!p.enabled)
            w->setEnabled(false);
        setGeometry(w, p);
        // A tabOrder of 0 or below leaves the control out of the chain.
        if (p.tabOrder > 0)
            chain.emplace_back(p.tabOrder, w);
    }
    // The stable sort keeps table order for equal tabOrder values: rows with orders 2, 1, 2 chain
    // as the second, first and third rows.
    std::stable_sort(chain.begin(), chain.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    // With fewer than two controls in the chain, no tab order is set.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1].second, chain[i].second);
}

} // namespace framework
