/*
 * Turns the text of a cell into runs of UTF-8 text with a position, size and clip box. placeText()
 * decodes the text to code points, then either wraps it to the room between the paddings or keeps
 * one line, shrunk if asked. It next places the block of lines vertically and each line
 * horizontally. Wrapping, shrinking and placing measure with the same font metrics, so a line
 * broken to fit is also placed at the width it was measured with.
 */
#include "pages/cell_text.h"

#include <algorithm>
#include <string_view>

#include "text/utf8.h"

namespace krb::pages {
namespace {

using sheet::HorizontalAlignment, sheet::VerticalAlignment;

// nextCodePoint() moves pos forward itself, which is why the loop has no step. Input that is not
// UTF-8 becomes the replacement character, so the rest of the text is still drawn.
std::u32string codePoints(const std::string& text) {
    std::u32string out;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = text::nextCodePoint(text, pos);
        out += c == text::kNotUtf8 ? text::kReplacement : c;
    }
    return out;
}

std::string utf8(std::u32string_view points) {
    std::string out;
    for (char32_t c : points) text::appendUtf8(out, c);
    return out;
}

// Advances are in ems, so the width grows in proportion to the size. The shrinking in placeText()
// relies on this.
double width(std::u32string_view points, const Face& face, double size, const FontMetrics& metrics) {
    double ems = 0;
    for (char32_t c : points) ems += metrics.advance(face, c);
    return ems * size;
}

// Japanese line breaking: no line starts with a closing mark or a small
// kana, none ends with an opening mark, and a run of Latin letters and
// digits stays whole.
constexpr std::u32string_view kNoLineStart = U"、。，．,.)]}）〕］｝〉》」』】’”・：；:;!?！？ーゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々";
constexpr std::u32string_view kNoLineEnd = U"([{（〔［｛〈《「『【‘“";

bool among(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

// ASCII signs outside the two sets count as well, so "a/b" stays whole. Full width letters do not
// count and may be parted.
bool isWordPart(char32_t c) { return (c > U' ' && c < 0x80) && !among(kNoLineEnd, c) && !among(kNoLineStart, c); }

// The blank rules come first and override the marks: after a blank a break is allowed even before
// a closing mark. Two kanji may be parted, but "字、" may not.
bool breakBetween(char32_t before, char32_t after) {
    if (after == U' ') return false;  // a blank stays at the end of its line
    if (before == U' ') return true;
    if (among(kNoLineStart, after) || among(kNoLineEnd, before)) return false;
    return !(isWordPart(before) && isWordPart(after));
}

struct WrappedLine {
    std::u32string text;
    bool last;  // of its paragraph: not justified
};

// Fills lines greedily, one paragraph at a time. Empty text gives one empty line, and a newline at
// the end gives an empty line after it.
std::vector<WrappedLine> wrap(const std::u32string& text, const Face& face, double size, double room,
                              const FontMetrics& metrics) {
    std::vector<WrappedLine> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t paragraphEnd = std::min(text.find(U'\n', start), text.size());
        std::size_t lineStart = start;
        // The body runs at least once, so an empty paragraph still takes up a line.
        do {
            std::size_t end = lineStart, lastBreak = std::u32string::npos;
            double used = 0;
            while (end < paragraphEnd) {
                used += metrics.advance(face, text[end]) * size;
                // The first character is accepted even if it is too wide, or the loop would not
                // advance. Blanks may pass the edge because they are trimmed from the line's end.
                if (used > room && end > lineStart && text[end] != U' ') break;
                ++end;
                if (end < paragraphEnd && breakBetween(text[end - 1], text[end])) lastBreak = end;
            }
            // Goes back to the last permitted break; without one, the line is cut where the room
            // ends. With room for five equal characters, "ab cdef" stops at "e", goes back to the
            // break after the blank and gives "ab", then "cdef".
            if (end < paragraphEnd && lastBreak != std::u32string::npos && lastBreak > lineStart) end = lastBreak;
            std::u32string line = text.substr(lineStart, end - lineStart);
            while (!line.empty() && line.back() == U' ') line.pop_back();
            lines.push_back({line, end >= paragraphEnd});
            lineStart = end;
            while (lineStart < paragraphEnd && text[lineStart] == U' ') ++lineStart;
        } while (lineStart < paragraphEnd);
        start = paragraphEnd + 1;
    }
    return lines;
}

}  // namespace

bool CellText::wraps() const {
    return horizontal == HorizontalAlignment::Justify || horizontal == HorizontalAlignment::Distributed ||
           vertical == VerticalAlignment::Justify || vertical == VerticalAlignment::Distributed;
}

// Returns -1 for left, 0 for centre and 1 for right. General alignment puts numbers right and
// other text left.
int CellText::side() const {
    switch (horizontal) {
        case HorizontalAlignment::General: return number ? 1 : -1;
        case HorizontalAlignment::Right: return 1;
        case HorizontalAlignment::Center:
        case HorizontalAlignment::CenterAcrossSelection:
        case HorizontalAlignment::Distributed: return 0;
        default: return -1;
    }
}

double textWidth(const std::string& text, const Face& face, double size, const FontMetrics& metrics) {
    return width(codePoints(text), face, size, metrics);
}

std::vector<TextRun> placeText(const CellText& cell, const Box& box, const Box& clip, const FontMetrics& metrics) {
    const std::u32string text = codePoints(cell.text);
    const double room = std::max(0.0, box.width - 2 * cell.padding);
    double size = cell.size;
    std::vector<WrappedLine> lines;
    if (cell.wraps()) {
        lines = wrap(text, cell.face, size, room, metrics);
    } else {
        if (cell.shrinkToFit) {
            const double needed = width(text, cell.face, size, metrics);
            if (needed > room && needed > 0) size *= room / needed;
        }
        lines.push_back({text, true});
    }

    // Measured after shrinking, because the line height must follow the final size.
    const double ascent = metrics.ascent(cell.face) * size, descent = metrics.descent(cell.face) * size;
    const double lineHeight = ascent + descent;
    const double height = lineHeight * static_cast<double>(lines.size());
    double top = box.top + cell.padding;  // of the first line
    switch (cell.vertical) {
        case VerticalAlignment::Top: break;
        case VerticalAlignment::Center:
        case VerticalAlignment::Justify:
        // A block taller than the box starts above its top and overhangs equally at both ends.
        case VerticalAlignment::Distributed: top = box.top + (box.height - height) / 2; break;
        case VerticalAlignment::Bottom: top = box.bottom() - cell.padding - height; break;
    }

    std::vector<TextRun> runs;
    auto add = [&](std::u32string_view part, double x, double baseline) {
        if (part.empty()) return;
        runs.push_back({utf8(part), cell.face, size, cell.rgb, x, baseline, clip});
    };
    const bool justify = cell.horizontal == HorizontalAlignment::Justify ||
                         cell.horizontal == HorizontalAlignment::Distributed;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u32string& line = lines[i].text;
        const double baseline = top + ascent + lineHeight * static_cast<double>(i);
        const double used = width(line, cell.face, size, metrics);
        const std::size_t blanks = std::count(line.begin(), line.end(), U' ');
        // With 100 of room, 80 used and two blanks, each blank gains 10 and the last word ends at
        // the right padding. Last lines and lines without blanks are placed below instead.
        if (justify && !lines[i].last && blanks > 0 && used < room) {
            // Spread over the blanks between words, as the application justifies.
            const double extra = (room - used) / static_cast<double>(blanks);
            double x = box.left + cell.padding;
            std::size_t wordStart = 0;
            // Runs one past the end so that the last word is also placed. Neighbouring blanks give
            // empty words, which add() skips while x still moves on.
            for (std::size_t k = 0; k <= line.size(); ++k) {
                if (k < line.size() && line[k] != U' ') continue;
                const std::u32string_view word(line.data() + wordStart, k - wordStart);
                add(word, x, baseline);
                x += width(word, cell.face, size, metrics);
                if (k < line.size()) x += metrics.advance(cell.face, U' ') * size + extra;
                wordStart = k + 1;
            }
            continue;
        }
        double x = box.left + cell.padding;
        // Lines of justified text that were not spread start at the left, even for Distributed,
        // where side() would give the centre.
        const int side = justify ? -1 : cell.side();
        if (side == 0) x = box.left + (box.width - used) / 2;
        if (side == 1) x = box.right() - cell.padding - used;
        add(line, x, baseline);
    }
    return runs;
}

}  // namespace krb::pages
