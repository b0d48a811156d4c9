#include "export/failure_cause.h"

#include "chapters/chapter.h"
#include "inputs/input_caption.h"

namespace krb {

namespace {

constexpr std::size_t kShownCharacters = 40;

std::size_t characters(std::string_view utf8) {
    std::size_t count = 0;
    for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The value in quotes; a long one cut short, with its length.
std::string quoted(std::string_view value) {
    const std::size_t length = characters(value);
    if (length <= kShownCharacters) return "\"" + std::string(value) + "\"";
    std::size_t cut = 0;
    for (std::size_t shown = 0; shown < kShownCharacters; ++shown)
        do ++cut; while (cut < value.size() && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80);
    return "\"" + std::string(value.substr(0, cut)) + "…\" (" + std::to_string(length) + " characters)";
}

std::string describeInput(std::string_view name, std::string_view value) {
    const Control* control = findControl(name);
    const std::string caption = control ? inputCaption(*control) : std::string();
    return (caption.empty() ? "" : caption + " ") + "(" + std::string(name) + ") " + quoted(value);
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
        if (text.size() > best.text.size() && text.size() * 2 >= value.size() && value.find(text) != value.npos)
            best = {&control, text};
    };
    for (const Control& control : controls()) {
        if (control.kind == Kind::Text || control.kind == Kind::List) consider(control, form.text(control.name));
        if (control.kind == Kind::Lines)
            for (const std::string& line : form.lines(control.name)) consider(control, line);
    }
    return best;
}

}  // namespace

std::string failureCause(const std::exception& error, const sheet::Worksheet* sheet, int sheetIndex,
                         const Form& form) {
    std::string where = sheet ? "sheet " + std::to_string(sheetIndex) + " \"" + sheet->name() + "\"" : std::string();
    std::string what;
    if (const auto* input = dynamic_cast<const InputError*>(&error)) {
        what = describeInput(input->input, input->value) + ": ";
    } else if (const auto* refused = dynamic_cast<const sheet::ValueError*>(&error)) {
        where += (where.empty() ? "cell " : ", cell ") + refused->cell;
        const Behind behind = inputBehind(refused->value, form);
        what = (behind.control ? describeInput(behind.control->name, behind.text) : quoted(refused->value)) + ": ";
    }
    what += error.what();
    return where.empty() ? what : where + ": " + what;
}

}  // namespace krb
