// Turns the user's raw events on a text or lines field into the Form's field
// events (key press, key down, mouse release, click, double-click); the Form
// decides which of them the field reacts to.
#pragma once

#include <QObject>
#include <string>

#include "inputs/form.h"

class QKeyEvent;

namespace krb::window {

// Set on the field while the Form handles the user's gesture on it: the
// Form's change then comes back into the field as an edit, which Ctrl+Z undoes
// (a double-click that empties the field).
inline constexpr const char* kUserGesture = "krbUserGesture";

class FieldEvents : public QObject {
    Q_OBJECT
public:
    // Watches `watched` (the field, or its viewport for mouse events).
    FieldEvents(Form& form, std::string name, QObject* parent);
    void watch(QObject* watched) { watched->installEventFilter(this); }

    // A key that puts a character into the field: letters, digits, Backspace,
    // Enter and control combinations such as Ctrl+V; not Delete, arrows or Tab.
    static bool producesCharacter(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form& form_;
    std::string name_;
    bool pressedInside_ = false;
};

}  // namespace krb::window
