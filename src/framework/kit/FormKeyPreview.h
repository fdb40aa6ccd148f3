#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace framework {

// Key preview: the form sees every character typed in any of its controls before the
// control does. The callback may change the character; 0 swallows it.
class FormKeyPreview : public QObject
{
    Q_OBJECT
public:
    using KeyPress = std::function<void(QObject *sender, QChar &key)>;

    // Watches form (not owned; the preview is its child) for the form's lifetime.
    FormKeyPreview(QWidget *form, KeyPress onKeyPress);
    ~FormKeyPreview() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_form;
    KeyPress m_onKeyPress;
    bool m_resending = false;
};

} // namespace framework
