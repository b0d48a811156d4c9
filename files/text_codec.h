// The text of our files: a list of lines in Windows-31J, CR LF after every
// line, no byte-order mark.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace krb::files {

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The lines of a file's bytes, decoded one at a time as they are taken, so
// that reading a file holds its bytes and the values taken from it, never a
// second copy of the whole text.
//
// A UTF-8 or UTF-16 (LE or BE) byte-order mark is honoured, anything else is
// Windows-31J. Lines may end in CR LF, LF or CR; an end after the last line
// adds no empty line.
class LineDecoder {
public:
    explicit LineDecoder(std::string bytes);

    bool atEnd() const { return next_ >= bytes_.size(); }
    // The next line; call only before the end.
    std::string take();
    // Passes over the next line without decoding it; call only before the end.
    void skip();
    // Back to the first line.
    void restart();
    std::size_t linesTaken() const { return taken_; }
    std::size_t linesLeft() const { return total_ - taken_; }

private:
    enum class Encoding { Windows31J, Utf8, Utf16Le, Utf16Be };

    // Where the line starting at `from` ends, and where the next one starts.
    std::pair<std::size_t, std::size_t> lineEnd(std::size_t from) const;
    char32_t unitAt(std::size_t at) const;  // UTF-16 only

    std::string bytes_;
    Encoding encoding_ = Encoding::Windows31J;
    std::size_t first_ = 0, next_ = 0;  // after the byte-order mark; the next line
    std::size_t taken_ = 0, total_ = 0;
};

// Every line of the bytes (see LineDecoder).
std::vector<std::string> decodeLines(std::string_view bytes);

// Windows-31J with CR LF after every line. A text Windows-31J cannot hold
// turns the whole file into UTF-8 with a byte-order mark, so nothing typed is
// lost (and so does Windows-31J text that would begin like a byte-order
// mark). A line break inside a value would shift every later line: it is
// dropped.
std::string encodeLines(const std::vector<std::string>& lines);

}  // namespace krb::files
