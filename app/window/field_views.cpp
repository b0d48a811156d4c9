#include "app/window/field_views.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyleOption>
#include <algorithm>

#include "app/window/field_events.h"
#include "app/window/qt_text.h"

namespace krb::window {
namespace {

// An option is chosen by the user and cleared only by choosing its partner,
// which the Form does; so a click never clears the chosen one.
class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override {
        if (!isChecked()) setChecked(true);
    }
};

// A field is never narrower than the text it holds (up to a limit), so none
// of it is cut off: where the window is too small, the screen scrolls instead.
// An empty text field keeps room for a short name.
constexpr int kLongestFittedText = 30;       // in full-width characters
constexpr int kShortestTextFieldText = 6;

int fittedTextWidth(const QWidget* field, const QString& text, int shortest) {
    const QFontMetrics metrics = field->fontMetrics();
    const int em = metrics.horizontalAdvance(QChar(0x3000));
    return std::clamp(metrics.horizontalAdvance(text), shortest * em, kLongestFittedText * em) + 1;
}

void fitToText(QLineEdit* edit, const QString& text) {
    constexpr int kTextMargins = 2 * 2 + 1;  // QLineEdit's own margins and the cursor
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QSize inner(fittedTextWidth(edit, text, kShortestTextFieldText) + kTextMargins, edit->fontMetrics().height());
    edit->setMinimumWidth(edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, inner, edit).width());
}

void fitToText(QComboBox* combo, const QString& text) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = true;
    constexpr int kBesideTheArrow = 4;
    const QSize inner(fittedTextWidth(combo, text, 0) + kBesideTheArrow, combo->fontMetrics().height());
    combo->setMinimumWidth(combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, inner, combo).width());
}

QWidget* textField(const Control& control, FormBinding& binding, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    if (control.centred) edit->setAlignment(Qt::AlignCenter);
    if (control.rightAligned) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Form& form = binding.form();
    const std::string name = control.name;
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [&form, name](const QString& text) { form.setText(name, text.toStdString()); });
    (new FieldEvents(form, name, edit))->watch(edit);
    binding.onChange(name, [edit, &form, name] {
        const QString value = qt(form.text(name));
        fitToText(edit, value);
        if (edit->text() == value) return;
        if (edit->property(kUserGesture).toBool()) {
            edit->selectAll();
            edit->insert(value);  // undoable, unlike setText
        } else {
            edit->setText(value);
        }
    });
    return edit;
}

QWidget* listField(const Control& control, FormBinding& binding, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);  // the entries are fixed
    combo->setCompleter(nullptr);                 // the value is the text as typed
    combo->setMaxVisibleItems(20);
    for (const auto& choice : control.choices) combo->addItem(qt(choice));
    if (control.centred) combo->lineEdit()->setAlignment(Qt::AlignCenter);
    // Qt treats a typed text that matches an entry as chosen once the typing
    // ends (Enter, leaving the field); but typing never chooses an entry.
    QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
    Form& form = binding.form();
    const std::string name = control.name;
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                     [&form, name](const QString& text) { form.setText(name, text.toStdString()); });
    // An entry chosen by mouse or arrow keys.
    QObject::connect(combo, &QComboBox::activated, combo, [combo, &form, name](int index) {
        form.setText(name, combo->itemText(index).toStdString());
        form.click(name);
    });
    binding.onChange(name, [combo, &form, name] {
        const QString value = qt(form.text(name));
        fitToText(combo, value);
        if (combo->currentText() != value) combo->setEditText(value);
    });
    return combo;
}

QWidget* boxField(const Control& control, FormBinding& binding, QWidget* parent) {
    auto* box = new QCheckBox(qt(control.label), parent);
    Form& form = binding.form();
    const std::string name = control.name;
    QObject::connect(box, &QCheckBox::clicked, box, [&form, name](bool on) { form.setChecked(name, on); });
    binding.onChange(name, [box, &form, name] {
        const bool on = form.checked(name);
        if (box->isChecked() != on) box->setChecked(on);
    });
    return box;
}

QWidget* optionField(const Control& control, FormBinding& binding, QWidget* parent) {
    auto* option = new OptionButton(qt(control.label), parent);
    option->setAutoExclusive(false);  // the Form clears the partner
    Form& form = binding.form();
    const std::string name = control.name;
    QObject::connect(option, &QRadioButton::clicked, option, [&form, name](bool on) {
        if (on) form.setChecked(name, true);
    });
    binding.onChange(name, [option, &form, name] {
        const bool on = form.checked(name);
        if (option->isChecked() != on) option->setChecked(on);
    });
    return option;
}

std::vector<std::string> splitLines(const QString& text) {
    std::vector<std::string> lines;
    if (text.isEmpty()) return lines;
    for (const QString& line : text.split(QChar('\n'))) lines.push_back(line.toStdString());
    if (lines.back().empty()) lines.pop_back();  // the empty line after a final line break
    return lines;
}

QString joinLines(const std::vector<std::string>& lines) {
    QStringList joined;
    for (const auto& line : lines) joined << qt(line);
    return joined.join(QChar('\n'));
}

QWidget* linesField(const Control& control, FormBinding& binding, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setTabChangesFocus(true);
    Form& form = binding.form();
    const std::string name = control.name;
    auto* events = new FieldEvents(form, name, memo);
    events->watch(memo);
    events->watch(memo->viewport());
    // textChanged also fires for the program's own setPlainText: compare first.
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, &form, name] {
        auto lines = splitLines(memo->toPlainText());
        if (lines != form.lines(name)) form.setLines(name, std::move(lines));
    });
    binding.onChange(name, [memo, &form, name] {
        if (splitLines(memo->toPlainText()) != form.lines(name)) memo->setPlainText(joinLines(form.lines(name)));
    });
    return memo;
}

}  // namespace

QWidget* createFieldView(const Control& control, FormBinding& binding, QWidget* parent) {
    QWidget* view = nullptr;
    switch (control.kind) {
    case Kind::Text: view = textField(control, binding, parent); break;
    case Kind::List: view = listField(control, binding, parent); break;
    case Kind::Box: view = boxField(control, binding, parent); break;
    case Kind::Option: view = optionField(control, binding, parent); break;
    case Kind::Lines: view = linesField(control, binding, parent); break;
    }
    view->setObjectName(qt(control.name));
    return view;
}

}  // namespace krb::window
