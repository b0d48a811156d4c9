#include "files/text_codec.h"

#include <optional>

#include "files/utf.h"
#include "files/windows31j.h"

namespace krb::files {

namespace {

constexpr std::string_view kUtf16LeBom = "\xFF\xFE", kUtf16BeBom = "\xFE\xFF";
constexpr std::string_view kLineEnd = "\r\n";

bool startsWithByteOrderMark(std::string_view bytes) {
    return bytes.starts_with(kUtf8Bom) || bytes.starts_with(kUtf16LeBom) || bytes.starts_with(kUtf16BeBom);
}

std::string decodeText(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Bom)) return utf::fromUtf8(bytes.substr(kUtf8Bom.size()));
    if (bytes.starts_with(kUtf16LeBom)) return utf::fromUtf16(bytes.substr(2), false);
    if (bytes.starts_with(kUtf16BeBom)) return utf::fromUtf16(bytes.substr(2), true);
    return decodeWindows31J(bytes);
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, kLineEnd) == 0 ? 2 : 1);
    }
    return lines;
}

std::string withoutLineBreaks(std::string_view value) {
    std::string clean(value);
    std::erase_if(clean, [](char c) { return c == '\r' || c == '\n'; });
    return clean;
}

}  // namespace

std::vector<std::string> decodeLines(std::string_view bytes) { return splitLines(decodeText(bytes)); }

std::string encodeLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += withoutLineBreaks(line);
        text += kLineEnd;
    }
    std::optional<std::string> ansi = encodeWindows31J(text);
    // Windows-31J text whose first bytes look like a byte-order mark would be
    // read back as something else.
    if (ansi && !startsWithByteOrderMark(*ansi)) return *ansi;
    return std::string(kUtf8Bom) + utf::fromUtf8(text);
}

}  // namespace krb::files
