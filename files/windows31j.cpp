/*
 * Decodes Windows-31J through an index of the row table by lead byte, and encodes through a
 * reverse table over the Basic Multilingual Plane. The reverse table is filled by running the
 * decoding functions over the codes, so a change to decoding carries over to encoding. Both tables
 * are built once, on first use, and only read afterwards. Decoding puts U+FFFD where it finds no
 * character, while encoding gives up at the first character without a code.
 */
#include "files/windows31j.h"

#include <array>
#include <cstdint>
#include <vector>

#include "files/windows31j_table.h"
#include "text/utf8.h"

namespace krb::files {

namespace {

constexpr unsigned kTrailFirst = 0x40, kTrailLast = 0xFC, kTrailGap = 0x7F;
// The user-defined area F040..F9FC maps in order onto U+E000..U+E757.
constexpr unsigned kUserLeadFirst = 0xF0, kUserLeadLast = 0xF9;
constexpr char32_t kUserFirst = 0xE000;
constexpr unsigned kTrailsPerLead = kTrailLast - kTrailFirst;  // 188: 0x7F is skipped
// Windows writes a character of the NEC-selected IBM rows (ED, EE) with its
// IBM code (FA..FC) instead; the ED/EE codes are only read.
constexpr unsigned char kReadOnlyLeads[] = {0xED, 0xEE};

bool isLead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool isTrail(unsigned char b) { return b >= kTrailFirst && b <= kTrailLast && b != kTrailGap; }

// The single bytes above ASCII.
char32_t singleByte(unsigned char b) {
    if (b >= 0xA1 && b <= 0xDF) return 0xFF61 + (b - 0xA1);  // half-width katakana
    if (b == 0x80) return 0x80;
    if (b == 0xA0) return 0xF8F0;
    if (b >= 0xFD) return 0xF8F1 + (b - 0xFD);
    return text::kReplacement;
}

const std::array<const Windows31JRow*, 256>& rowsByLead() {
    static const auto rows = [] {
        std::array<const Windows31JRow*, 256> index{};
        for (const Windows31JRow& row : kWindows31JRows) index[row.lead] = &row;
        return index;
    }();
    return rows;
}

char32_t doubleByte(unsigned char lead, unsigned char trail) {
    // The last term closes the hole at 0x7F: F0 7E gives U+E03E and F0 80 gives U+E03F. The end,
    // F9 FC, gives 0xE000 + 9 * 188 + 188 - 1 = U+E757.
    if (lead >= kUserLeadFirst && lead <= kUserLeadLast)
        return kUserFirst + (lead - kUserLeadFirst) * kTrailsPerLead + (trail - kTrailFirst) - (trail > kTrailGap);
    const Windows31JRow* row = rowsByLead()[lead];
    // Unlike the user-defined area, a row keeps a place for 0x7F, so the trail byte indexes it
    // without a correction.
    return row ? row->trails[trail - kTrailFirst] : text::kReplacement;
}

constexpr std::uint16_t kNoCode = 0xFFFF;

// Code for every character of the Basic Multilingual Plane.
const std::vector<std::uint16_t>& codesByChar() {
    static const auto codes = [] {
        std::vector<std::uint16_t> code(0x10000, kNoCode);
        // The first code offered for a character wins, so the order of the loops below decides
        // which duplicate is written. kNoCode cannot clash with a real code, as no lead byte
        // exceeds 0xFC.
        auto offer = [&](char32_t c, unsigned value) {
            if (c != text::kReplacement && code[c] == kNoCode) code[c] = std::uint16_t(value);
        };
        for (unsigned b = 0; b < 0x80; ++b) offer(b, b);
        for (unsigned b = 0x80; b <= 0xFF; ++b)
            if (!isLead(b)) offer(singleByte(b), b);
        auto offerRow = [&](unsigned lead) {
            for (unsigned trail = kTrailFirst; trail <= kTrailLast; ++trail)
                if (trail != kTrailGap) offer(doubleByte(lead, trail), lead << 8 | trail);
        };
        auto readOnly = [](unsigned lead) { return lead == kReadOnlyLeads[0] || lead == kReadOnlyLeads[1]; };
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead)
            if (isLead(lead) && !readOnly(lead)) offerRow(lead);
        for (unsigned lead : kReadOnlyLeads) offerRow(lead);  // any character found nowhere else
        return code;
    }();
    return codes;
}

}  // namespace

std::string decodeWindows31J(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char b = bytes[i];
        if (b < 0x80) {
            out += char(b);
        } else if (!isLead(b)) {
            text::appendUtf8(out, singleByte(b));
        } else if (i + 1 < bytes.size() && isTrail(bytes[i + 1])) {
            text::appendUtf8(out, doubleByte(b, bytes[i + 1]));
            ++i;
        } else {
            // Only the lead byte is used up. The byte after it is decoded in the next round, so an
            // ASCII character following a stray lead byte is kept.
            text::appendUtf8(out, text::kReplacement);  // a lead byte without its trail
        }
    }
    return out;
}

std::optional<std::string> encodeWindows31J(std::string_view utf8) {
    const auto& codes = codesByChar();
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = text::nextCodePoint(utf8, pos);
        if (c >= codes.size() || codes[c] == kNoCode) return std::nullopt;  // kNotUtf8 too
        const unsigned code = codes[c];
        // Codes up to 0xFF are single bytes; a larger one is written lead byte first, so 0x82A0
        // becomes 82 A0.
        if (code > 0xFF) out += char(code >> 8);
        out += char(code & 0xFF);
    }
    return out;
}

}  // namespace krb::files
