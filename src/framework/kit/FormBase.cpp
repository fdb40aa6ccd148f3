/*
 * The library's plain dialog. It sets a form's font, window flags and size from a FormSpec and
 * centres the form on its first show. It runs the bound OnCreate, OnShow, OnKeyPress and OnDestroy
 * handlers through library::guarded.
 */
#include "framework/kit/FormBase.h"

#include "framework/kit/FormKeyPreview.h"
#include "framework/kit/FormStyle.h"
#include "library/ExceptionRouting.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace framework {

FormBase::FormBase(QWidget *parent) : QDialog(parent)
{
    style::applyFormFont(this, Qt::black);
}

FormBase::~FormBase() = default;

void FormBase::setKeyPreview(bool on)
{
    if (on && !m_keyPreview) {
        // The lambda reads OnKeyPress on each key, so binding it before or after turning preview
        // on both work.
        m_keyPreview = std::make_unique<FormKeyPreview>(this, [this](QObject *sender, QChar &key) {
            if (OnKeyPress)
                OnKeyPress(sender, key);
        });
        // The preview object made itself a child of the form; detaching it leaves the unique_ptr
        // as its only owner, so it is not deleted twice.
        m_keyPreview->setParent(nullptr); // owned here, not by the QObject tree
    } else if (!on) {
        m_keyPreview.reset();
    }
}

void FormBase::applySpec(const FormSpec &spec)
{
    setObjectName(QString::fromUtf8(spec.name));
    setWindowTitle(QString::fromUtf8(spec.caption));
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    // A borderless form is a frameless dialog, and its border icons are ignored.
    if (spec.border == FormBorder::None) {
        flags = Qt::Dialog | Qt::FramelessWindowHint;
    } else {
        flags |= Qt::WindowTitleHint;
        if (spec.borderIcons & SystemMenu)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (spec.borderIcons & Minimize)
            flags |= Qt::WindowMinimizeButtonHint;
        if (spec.borderIcons & Maximize)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    setWindowFlags(flags);
    if (spec.border == FormBorder::Sizeable) {
        // Clears the limits that an earlier fixed size would leave, so the sizeable form can
        // resize.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(spec.clientWidth, spec.clientHeight);
    } else {
        setFixedSize(spec.clientWidth, spec.clientHeight);
    }
}

int FormBase::showModal()
{
    return exec();
}

void FormBase::clearActiveControl()
{
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
}

void FormBase::runFormCreate()
{
    // As the original toolkit did, a failing creation handler reports and the form lives on.
    if (OnCreate)
        library::guarded([this] { OnCreate(this); })();
}

void FormBase::runFormDestroy()
{
    // The flag makes the destruction handler run at most once.
    if (m_destroyRan)
        return;
    m_destroyRan = true;
    if (OnDestroy)
        library::guarded([this] { OnDestroy(this); })();
}

void FormBase::showEvent(QShowEvent *event)
{
    // Only the first show that the program asks for centres the form, so a form moved and shown
    // again keeps its place; frameGeometry counts the title bar.
    if (!m_centred && !event->spontaneous()) {
        m_centred = true;
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QDialog::showEvent(event);
    style::showFocus(this);
    if (OnShow && !event->spontaneous())
        library::guarded([this] { OnShow(this); })();
}

void FormBase::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // No default button and no reject-on-Esc: these keys mean what the form says.
        QWidget::keyPressEvent(event);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace framework
