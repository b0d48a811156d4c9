#include "files/text_codec.h"

#include <algorithm>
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

std::string withoutLineBreaks(std::string_view value) {
    std::string clean(value);
    std::erase_if(clean, [](char c) { return c == '\r' || c == '\n'; });
    return clean;
}

}  // namespace

LineDecoder::LineDecoder(std::string bytes) : bytes_(std::move(bytes)) {
    const std::string_view all = bytes_;
    if (all.starts_with(kUtf8Bom)) {
        encoding_ = Encoding::Utf8;
        next_ = kUtf8Bom.size();
    } else if (all.starts_with(kUtf16LeBom)) {
        encoding_ = Encoding::Utf16Le;
        next_ = kUtf16LeBom.size();
    } else if (all.starts_with(kUtf16BeBom)) {
        encoding_ = Encoding::Utf16Be;
        next_ = kUtf16BeBom.size();
    }
    first_ = next_;
    for (std::size_t at = next_; at < bytes_.size(); at = lineEnd(at).second) ++total_;
}

void LineDecoder::skip() {
    next_ = lineEnd(next_).second;
    ++taken_;
}

void LineDecoder::restart() {
    next_ = first_;
    taken_ = 0;
}

char32_t LineDecoder::unitAt(std::size_t at) const {
    const unsigned char a = bytes_[at], b = bytes_[at + 1];
    return encoding_ == Encoding::Utf16Be ? (a << 8 | b) : (b << 8 | a);
}

// In Windows-31J and UTF-8 no byte of a multi-byte character is a CR or LF,
// so lines are found in the bytes; in UTF-16 they end with a CR or LF unit.
std::pair<std::size_t, std::size_t> LineDecoder::lineEnd(std::size_t from) const {
    const std::size_t size = bytes_.size();
    if (encoding_ == Encoding::Utf16Le || encoding_ == Encoding::Utf16Be) {
        for (std::size_t at = from; at + 1 < size; at += 2) {
            const char32_t unit = unitAt(at);
            if (unit == '\n') return {at, at + 2};
            if (unit == '\r') return {at, at + 3 < size && unitAt(at + 2) == '\n' ? at + 4 : at + 2};
        }
        return {size, size};
    }
    // A CR or an LF; a plain scan, as find_first_of looks each byte up in the set.
    const std::size_t end = std::size_t(
        std::find_if(bytes_.begin() + std::ptrdiff_t(from), bytes_.end(), [](char c) { return c == '\r' || c == '\n'; }) -
        bytes_.begin());
    if (end == size) return {size, size};
    return {end, bytes_.compare(end, 2, kLineEnd) == 0 ? end + 2 : end + 1};
}

std::string LineDecoder::take() {
    const auto [end, next] = lineEnd(next_);
    const std::string_view bytes = std::string_view(bytes_).substr(next_, end - next_);
    std::string line;
    switch (encoding_) {
    case Encoding::Windows31J: line = decodeWindows31J(bytes); break;
    case Encoding::Utf8: line = utf::fromUtf8(bytes); break;
    case Encoding::Utf16Le: line = utf::fromUtf16(bytes, false); break;
    case Encoding::Utf16Be: line = utf::fromUtf16(bytes, true); break;
    }
    line.shrink_to_fit();  // the decoders reserve room for the worst case
    next_ = next;
    ++taken_;
    return line;
}

std::vector<std::string> decodeLines(std::string_view bytes) {
    LineDecoder decoder{std::string(bytes)};
    std::vector<std::string> lines;
    lines.reserve(decoder.linesLeft());
    while (!decoder.atEnd()) lines.push_back(decoder.take());
    return lines;
}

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
