#pragma once

#include "framework/kit/ToolbarButton.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace framework {

class FormKeyPreview;

enum class FormBorder { Single, Sizeable, None }; // Single: fixed size
enum FormBorderIcon { SystemMenu = 1, Minimize = 2, Maximize = 4 };

// What a form layout declares about the window itself.
struct FormSpec
{
    const char *name;    // component name, "F_..."
    const char *caption;
    int clientWidth;     // pixels
    int clientHeight;
    FormBorder border;
    int borderIcons;     // FormBorderIcon flags
};

// The toolkit's plain form, as the library's windows use it: a window that opens
// centred on the screen, non-modal (show) or modal (showModal), with form events that a
// layout binds to handlers (OnCreate, OnShow, OnKeyPress with key preview, OnDestroy).
// Handlers run through the application's exception handler. Enter and Esc have no
// built-in meaning here: forms give them one through their handlers and shortcuts.
//
// Create forms with createForm<T>() and free them with releaseForm() (FormFactory.h),
// so OnCreate and OnDestroy run on the complete object.
class FormBase : public QDialog
{
    Q_OBJECT
public:
    using KeyPressHandler = std::function<void(QObject *sender, QChar &key)>;

    explicit FormBase(QWidget *parent = nullptr);
    ~FormBase() override;

    // Form events, bound by layouts.
    Handler OnCreate;
    Handler OnShow;
    Handler OnDestroy;
    KeyPressHandler OnKeyPress; // needs key preview

    // The form sees every typed character before the focused control.
    void setKeyPreview(bool on);
    bool keyPreview() const { return bool(m_keyPreview); }

    void applySpec(const FormSpec &spec);
    // Shows the form modally; returns its modal result.
    int showModal();
    // Takes the focus away from the focused control (its exit handling runs).
    void clearActiveControl();

    void runFormCreate();
    void runFormDestroy();
    bool destroyHandled() const { return m_destroyRan; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<FormKeyPreview> m_keyPreview;
    bool m_destroyRan = false;
    bool m_centred = false;
};

} // namespace framework
