/*
 * Turns an exception into a report of where the export stopped and which input was to blame. An
 * InputError names its input itself; a ValueError knows only the cell and the refused value, so
 * the input is searched for among the form's texts. The parts are gathered in a FailureCause
 * first, and the one-line message is built from them last.
 */
#include "export/failure_cause.h"

#include "chapters/chapter.h"
#include "inputs/input_caption.h"
#include "text/shown_text.h"

namespace krb {

namespace {

constexpr std::size_t kShownCharacters = 40;

// Counts code points, not bytes: UTF-8 continuation bytes have the top bits 10 and are skipped.
std::size_t characters(std::string_view utf8) {
    std::size_t count = 0;
    for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The value shown, a long one cut short.
void setValue(FailureCause& cause, std::string_view value) {
    cause.value = value;
    cause.valueLength = characters(value);
    cause.valueCut = cause.valueLength > kShownCharacters;
    if (!cause.valueCut) {
        cause.shownValue = text::shownEscaped(value);
        return;
    }
    std::size_t cut = 0;
    // Each round takes one lead byte and its continuation bytes, so no character is split. For 41
    // characters of three bytes the cut falls at byte 120. It cannot pass the end, as the value is
    // known to hold more than 40.
    for (std::size_t shown = 0; shown < kShownCharacters; ++shown)
        do ++cut; while (cut < value.size() && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80);
    cause.shownValue = text::shownEscaped(value.substr(0, cut)) + "…";
}

void setInput(FailureCause& cause, std::string_view name, std::string_view value) {
    cause.input = name;
    const Control* control = findControl(name);
    // An unknown name leaves the caption empty, and the message then shows the name alone.
    cause.caption = control ? inputCaption(*control) : std::string();
    setValue(cause, value);
}

// The line of the command line, from the parts.
std::string line(const FailureCause& cause, const std::exception& error) {
    // The full shape is: sheet 4 "name", cell C5: caption (Edit1) "value": reason. Parts that are
    // not known drop out together with their punctuation.
    std::string where = cause.sheetIndex ? "sheet " + std::to_string(cause.sheetIndex) + " \"" + cause.sheetName + "\""
                                         : std::string();
    if (!cause.cell.empty()) where += (where.empty() ? "cell " : ", cell ") + cause.cell;
    std::string what;
    if (!cause.input.empty()) what = (cause.caption.empty() ? "" : cause.caption + " ") + "(" + cause.input + ") ";
    if (!cause.input.empty() || !cause.cell.empty()) {
        what += "\"" + cause.shownValue + "\"";
        if (cause.valueCut) what += " (" + std::to_string(cause.valueLength) + " characters)";
        what += ": ";
    }
    what += error.what();
    return where.empty() ? what : where + ": " + what;
}

// The input whose text (or one of whose lines) makes up most of a value a
// cell refused: the sheets write inputs as they stand or between a few fixed
// words.
struct Behind {
    const Control* control = nullptr;
    std::string_view text;
};
Behind inputBehind(std::string_view value, const Form& form) {
    Behind best;
    auto consider = [&](const Control& control, std::string_view text) {
        // Sizes are in bytes: a refused value of 30 needs a text of at least 15 found whole inside
        // it. The longest match wins, the earlier control wins a tie, and an empty text never
        // matches.
        if (text.size() > best.text.size() && text.size() * 2 >= value.size() && value.find(text) != value.npos)
            best = {&control, text};
    };
    for (const Control& control : controls()) {
        if (control.kind == Kind::Text || control.kind == Kind::List) consider(control, form.text(control.name));
        // Lines are tried one by one, because a cell may hold a single line of the field.
        if (control.kind == Kind::Lines)
            for (const std::string& line : form.lines(control.name)) consider(control, line);
    }
    return best;
}

}  // namespace

FailureCause failureCause(const std::exception& error, const sheet::Worksheet* sheet, int sheetIndex,
                          const Form& form) {
    FailureCause cause;
    if (sheet) {
        cause.sheetIndex = sheetIndex;
        cause.sheetName = sheet->name();
    }
    if (const auto* refusal = dynamic_cast<const sheet::SheetError*>(&error)) cause.fault = refusal->fault;
    if (const auto* input = dynamic_cast<const InputError*>(&error)) {
        setInput(cause, input->input, input->value);
    } else if (const auto* refused = dynamic_cast<const sheet::ValueError*>(&error)) {
        cause.cell = refused->cell;
        const Behind behind = inputBehind(refused->value, form);
        // With no likely input the refused value itself is shown, next to its cell.
        if (behind.control) setInput(cause, behind.control->name, behind.text);
        else setValue(cause, refused->value);
    }
    cause.text = line(cause, error);
    return cause;
}

}  // namespace krb
