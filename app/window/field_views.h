// The widget of one input, a view of its value in the Form: the user's edits
// go to the Form at once and the Form's changes show at once.
#pragma once

#include <QWidget>

#include "app/window/form_binding.h"
#include "inputs/registry.h"

namespace krb::window {

// QLineEdit for a text field, editable QComboBox for a list field, QCheckBox
// for a box, QRadioButton for an option, QPlainTextEdit for a lines field.
// The widget's objectName is the control name.
QWidget* createFieldView(const Control& control, FormBinding& binding, QWidget* parent);

}  // namespace krb::window
