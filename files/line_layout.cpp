/*
 * Writes and reads files that hold one value per line and no names, so a value is known by its
 * position alone. The write functions append lines to a vector; LineReader takes them from a
 * LineDecoder in the same order and sets the form. readLines and readFileLines build the reader
 * and hand it to a callback that decides the order of fields. In Check mode the same callback
 * walks the lines without setting an input.
 */
#include "files/line_layout.h"

#include <algorithm>
#include <charconv>

#include "files/file_error.h"
#include "files/whole_file.h"
#include "inputs/registry.h"
#include "text/shown_text.h"

namespace krb::files {

namespace {

constexpr std::string_view kOn = "1", kOff = "0";

std::string numbered(std::string_view stem, int number) { return std::string(stem) + std::to_string(number); }

// A count line as a whole number; "" and " " count as 1.
long long countOf(const std::string& text, std::size_t lineNumber) {
    if (text.empty() || text == " ") return 1;
    std::string_view digits = text;
    // from_chars takes a minus but no plus, so one plus is dropped here: "+5" reads as 5, while
    // "+-5" keeps its plus and is refused.
    if (digits.starts_with('+') && digits.size() > 1 && digits[1] != '-') digits.remove_prefix(1);
    int count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // Refuses "12a", where digits are followed by other text, and a number beyond int, so adding 1
    // to the result cannot overflow.
    if (error != std::errc() || end != digits.data() + digits.size())
        throw ReadError("line " + std::to_string(lineNumber) + ": \"" + text::shownEscaped(text) + "\" is not a whole number",
                        {ReadFault::NotWholeNumber, lineNumber, text::shownEscaped(text)});
    return count;
}

}  // namespace

std::vector<Field> expand(std::initializer_list<Run> table) {
    std::vector<Field> fields;
    for (const Run& run : table) {
        if (run.encoding == Encoding::Switch) {
            // A switch is one line for two controls: RadioButton 1 to 2 gives a field named
            // RadioButton1 with RadioButton2 as its partner.
            fields.push_back({numbered(run.stem, run.first), run.encoding, numbered(run.stem, run.last)});
            continue;
        }
        for (int n = run.first; n <= run.last; ++n) fields.push_back({numbered(run.stem, n), run.encoding, {}});
    }
    return fields;
}

void writeField(const Form& form, const Field& field, std::vector<std::string>& out) {
    switch (field.encoding) {
    case Encoding::Text:
        out.push_back(form.text(field.name));
        break;
    case Encoding::Box:
    case Encoding::Option:
        out.emplace_back(form.checked(field.name) ? kOn : kOff);
        break;
    case Encoding::Switch:
        out.emplace_back(form.checked(field.partner) ? kOn : kOff);
        break;
    }
}

void writeLinesField(const Form& form, std::string_view name, std::vector<std::string>& out) {
    const std::vector<std::string>& lines = form.lines(name);
    // The count line holds the number of lines less one: three lines give "2", none gives "-1".
    // The cast comes first because an unsigned 0 less 1 would wrap.
    out.push_back(std::to_string(static_cast<long long>(lines.size()) - 1));
    out.insert(out.end(), lines.begin(), lines.end());
}

void writeTradeBlocks(const Form& form, std::vector<std::string>& out) {
    // Box, name, lines: applyTradeBlocks must read in this same order.
    for (const TradeBlock& block : tradeBlocks()) {
        writeField(form, {std::string(block.box), Encoding::Box, {}}, out);
        writeField(form, {std::string(block.name), Encoding::Text, {}}, out);
        writeLinesField(form, block.lines, out);
    }
}

void LineReader::needLine() const {
    if (!lines_.atEnd()) return;
    const std::size_t read = lines_.linesTaken();
    if (read == 0) throw ReadError("the file is empty", {ReadFault::Empty});
    throw ReadError("the file ends after line " + std::to_string(read) + ", before its last value",
                    {ReadFault::EndsEarly, read});
}

std::string LineReader::take() {
    needLine();
    return lines_.take();
}

void LineReader::pass() {
    needLine();
    lines_.skip();
}

void LineReader::apply(Form& form, const Field& field) {
    // A check needs no value here, just that the line exists.
    if (checking()) return pass();
    const std::string value = take();
    // Noted after take(), so that linesTaken() is the number of this value's own line.
    note(field.name);
    switch (field.encoding) {
    case Encoding::Text:
        form.setText(field.name, value);
        break;
    case Encoding::Box:
    case Encoding::Option:  // any other text leaves the control as it is
        if (value == kOn) form.setChecked(field.name, true);
        if (value == kOff) form.setChecked(field.name, false);
        break;
    case Encoding::Switch:
        if (value == kOff) form.setChecked(field.name, true);
        if (value == kOn) form.setChecked(field.partner, true);
        break;
    }
}

void LineReader::applyAll(Form& form, const std::vector<Field>& fields) {
    for (const Field& field : fields) apply(form, field);
}

// The field is emptied and given count + 1 lines; a count running past the
// end of the file gives it the lines there are, then stops the reader.
void LineReader::applyLinesField(Form& form, std::string_view name) {
    // Taken in a check too, since the count decides how many lines follow.
    const std::string countLine = take();
    note(name);
    const long long count = countOf(countLine, lines_.linesTaken());
    // "2" asks for 3 lines, "-1" for none, and an empty count line, read as 1, for 2.
    const std::size_t wanted = count < 0 ? 0 : static_cast<std::size_t>(count) + 1;
    if (checking()) {
        // A count past the end of the file stops at pass(), which throws.
        for (std::size_t i = 0; i < wanted; ++i) pass();
        return;
    }
    std::vector<std::string> lines;
    lines.reserve(std::min(wanted, lines_.linesLeft()));  // never more than the file holds
    while (lines.size() < wanted && !lines_.atEnd()) lines.push_back(lines_.take());
    const bool endedInside = lines.size() < wanted;
    form.setLines(name, std::move(lines));
    if (endedInside) take();  // throws: the file ended inside the field
}

void LineReader::applyTradeBlocks(Form& form) {
    for (const TradeBlock& block : tradeBlocks()) {
        apply(form, {std::string(block.box), Encoding::Box, {}});
        apply(form, {std::string(block.name), Encoding::Text, {}});
        applyLinesField(form, block.lines);
    }
}

void readLines(std::string bytes, const std::function<void(LineReader&)>& read) {
    LineDecoder lines(std::move(bytes));
    LineReader reader(lines);
    read(reader);
}

void readFileLines(const std::string& path, const std::function<void(LineReader&)>& read, Taking taking) {
    LineDecoder lines(readWholeFile(path));  // its errors name the file
    try {
        // The check runs the callback over the lines first, so an early end or a bad count throws
        // before the form is changed; restart() then goes back to the first line for the real
        // reading.
        if (taking == Taking::WholeOrNothing) {
            LineReader check(lines, LineReader::Mode::Check);
            read(check);
            lines.restart();
        }
        LineReader reader(lines);
        read(reader);
    } catch (const ReadError& e) {
        throw e.inFile(path);
    }
}

}  // namespace krb::files
