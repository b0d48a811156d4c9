#include "app/window/field_views.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStyleOption>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <utility>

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

// Lines first to last (not included), joined as UTF-8 and converted once:
// far quicker than line by line.
QString joinLines(const std::vector<std::string>& lines, std::size_t first, std::size_t last) {
    std::size_t length = last - first;
    for (std::size_t n = first; n < last; ++n) length += lines[n].size();
    std::string joined;
    joined.reserve(length);
    for (std::size_t n = first; n < last; ++n) {
        if (n != first) joined += '\n';
        joined += lines[n];
    }
    return qt(joined);
}

// A hidden field takes a text longer than this when it first shows, so that
// opening a large job costs only what the window shows of it; a shown field
// takes it this many lines at a time, one part per turn of the event loop.
constexpr std::size_t kLinesShownAtOnce = 2000;

// A lines field follows its document change by change: the blocks a change
// touched replace the same lines of the Form, so an edit costs what it
// changed however long the field is. The Form's lines are the blocks, less
// the empty one after a final line break.
class LinesView : public QObject {
public:
    LinesView(QPlainTextEdit* memo, Form& form, std::string name)
        : QObject(memo), memo_(memo), form_(form), name_(std::move(name)) {
        connect(memo->document(), &QTextDocument::contentsChange, this, &LinesView::documentChanged);
        memo->installEventFilter(this);
    }

    // The Form's lines, when they changed elsewhere (a file read, the defaults).
    void showForm() {
        if (editing_) return;
        stopFilling();
        pending_ = !memo_->isVisible() && form_.lines(name_).size() > kLinesShownAtOnce;
        if (!pending_) fill();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && std::exchange(pending_, false)) fill();
        // Shift+Enter starts a new line as Enter does, rather than a break
        // inside the line: every line of the field is a block of its text.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::InsertLineSeparator) && !memo_->isReadOnly()) {
            memo_->textCursor().insertBlock();
            memo_->ensureCursorVisible();
            return true;
        }
        return false;
    }

private:
    QTextDocument* document() const { return memo_->document(); }

    // A long text shows its first part at once, so that the window shows the
    // job without waiting for it, and the rest part by part. Until it is
    // whole the field takes no typing and keeps no undo steps: what the user
    // edits and undoes is always the whole text.
    void fill() {
        const std::vector<std::string>& lines = form_.lines(name_);
        if (shows(lines)) return;
        const QScopedValueRollback showing(showing_, true);  // the program's own text is no edit
        shown_ = std::min(lines.size(), kLinesShownAtOnce);
        memo_->setPlainText(joinLines(lines, 0, shown_));
        if (shown_ == lines.size()) return;
        filling_ = true;
        readOnlyBefore_ = memo_->isReadOnly();
        memo_->setReadOnly(true);
        document()->setUndoRedoEnabled(false);
        QTimer::singleShot(0, this, [this, fill = ++fills_] { fillMore(fill); });
    }

    void fillMore(int fill) {
        if (fill != fills_) return;  // a newer text replaced the one being shown
        const std::vector<std::string>& lines = form_.lines(name_);
        const std::size_t last = std::min(lines.size(), shown_ + kLinesShownAtOnce);
        {
            const QScopedValueRollback showing(showing_, true);
            QTextCursor end(document());
            end.movePosition(QTextCursor::End);
            end.insertText(QChar('\n') + joinLines(lines, shown_, last));
        }
        shown_ = last;
        if (shown_ < lines.size())
            QTimer::singleShot(0, this, [this, fill] { fillMore(fill); });
        else
            stopFilling();
    }

    void stopFilling() {
        ++fills_;
        if (!std::exchange(filling_, false)) return;
        document()->setUndoRedoEnabled(true);
        memo_->setReadOnly(readOnlyBefore_);
    }

    bool shows(const std::vector<std::string>& lines) const {
        const int blocks = document()->blockCount();
        if ((document()->lastBlock().text().isEmpty() ? blocks - 1 : blocks) != int(lines.size())) return false;
        QTextBlock block = document()->begin();
        for (const std::string& line : lines) {
            if (block.text() != qt(line)) return false;
            block = block.next();
        }
        return true;
    }

    void documentChanged(int position, int, int added) {
        const int blocksBefore = std::exchange(blocks_, document()->blockCount());
        if (showing_) return;
        const int end = std::min(position + added, document()->characterCount() - 1);
        const QTextBlock first = document()->findBlock(position);
        const int last = document()->findBlock(end).blockNumber();
        std::vector<std::string> touched;
        for (QTextBlock block = first; block.isValid() && block.blockNumber() <= last; block = block.next())
            touched.push_back(block.text().toStdString());
        if (last == blocks_ - 1 && touched.back().empty()) touched.pop_back();

        // The same blocks before the change, as lines of the Form.
        const int lineCount = form_.lineCount(name_);
        const int lastBefore = std::min(last - (blocks_ - blocksBefore), lineCount - 1);
        const QScopedValueRollback editing(editing_, true);
        const bool inStep = lineCount == blocksBefore || lineCount == blocksBefore - 1;  // less a final empty block
        if (inStep && first.blockNumber() <= lastBefore + 1)
            form_.replaceLines(name_, std::size_t(first.blockNumber()), std::size_t(lastBefore + 1 - first.blockNumber()),
                               std::move(touched));
        else  // not in step with the Form: never expected, but the field's text holds
            form_.setLines(name_, wholeText());
    }

    std::vector<std::string> wholeText() const {
        std::vector<std::string> lines;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
            lines.push_back(block.text().toStdString());
        if (lines.back().empty()) lines.pop_back();
        return lines;
    }

    QPlainTextEdit* memo_;
    Form& form_;
    std::string name_;
    int blocks_ = 1;
    bool showing_ = false;  // the program sets the text
    bool pending_ = false;  // the Form's lines wait for the field to show
    bool editing_ = false;  // the Form takes the view's edit
    bool filling_ = false;  // a long text is shown part by part
    bool readOnlyBefore_ = false;
    std::size_t shown_ = 0;  // lines of the Form's text shown so far
    int fills_ = 0;          // the text being shown part by part
};

QWidget* linesField(const Control& control, FormBinding& binding, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setTabChangesFocus(true);
    Form& form = binding.form();
    auto* view = new LinesView(memo, form, control.name);  // its filter runs after the field's events
    auto* events = new FieldEvents(form, control.name, memo);
    events->watch(memo);
    events->watch(memo->viewport());
    binding.onChange(control.name, [view] { view->showForm(); });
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
