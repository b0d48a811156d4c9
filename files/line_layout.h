// The pieces both positional files are made of: one value per line in the
// encodings text, box, option, switch and lines, and the 24 trade blocks.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "files/text_codec.h"
#include "inputs/form.h"

namespace krb::files {

enum class Encoding {
    Text,    // the text unchanged
    Box,     // "1" ticked, "0" clear
    Option,  // "1" chosen, "0" not
    Switch,  // "0" chooses the control, "1" its partner
};

struct Field {
    std::string name;
    Encoding encoding;
    std::string partner;  // Switch only
};

// One row of a layout table: a control, or a run of consecutively numbered
// controls stem+first .. stem+last, one line each. A Switch row names the
// control "0" chooses (first) and the one "1" chooses (last).
struct Run {
    std::string_view stem;
    int first;
    int last = first;
    Encoding encoding = Encoding::Text;
};
std::vector<Field> expand(std::initializer_list<Run> table);

// Writing: appends the lines of a field, of a lines field (count line, then
// the lines) or of all 24 trade blocks.
void writeField(const Form& form, const Field& field, std::vector<std::string>& out);
void writeLinesField(const Form& form, std::string_view name, std::vector<std::string>& out);
void writeTradeBlocks(const Form& form, std::vector<std::string>& out);

// Reading: walks the lines of a file in order. Every step throws ReadError
// naming the line when the file ends too early or a count line is not a
// whole number; what was applied before stays applied. A reader that only
// checks walks the lines as reading them would, and changes no input.
class LineReader {
public:
    enum class Mode { Apply, Check };
    explicit LineReader(LineDecoder& lines, Mode mode = Mode::Apply) : lines_(lines), mode_(mode) {}

    void apply(Form& form, const Field& field);
    void applyAll(Form& form, const std::vector<Field>& fields);
    void applyLinesField(Form& form, std::string_view name);
    void applyTradeBlocks(Form& form);
    // Told the input and the line of each value read from now on (of a lines
    // field, its count line).
    void onValue(std::function<void(std::string_view input, std::size_t line)> noted) { noted_ = std::move(noted); }

private:
    void needLine() const;  // throws, naming the line, at the end of the file
    std::string take();
    void pass();            // a line not needed
    bool checking() const { return mode_ == Mode::Check; }

    void note(std::string_view input) const {
        if (noted_) noted_(input, lines_.linesTaken());
    }

    LineDecoder& lines_;
    Mode mode_;
    std::function<void(std::string_view, std::size_t)> noted_;
};

// How much of a file the inputs take: the values as far as the file can be
// read, or all of them only when it can be read to its end.
enum class Taking { AsFarAsItGoes, WholeOrNothing };

// Reads the lines of a file's bytes through `read`.
void readLines(std::string bytes, const std::function<void(LineReader&)>& read);
// The same for the file at `path`; an error names the file.
void readFileLines(const std::string& path, const std::function<void(LineReader&)>& read,
                   Taking taking = Taking::AsFarAsItGoes);

}  // namespace krb::files
