// UTF-8 as the project files' codec and the workbook read it: every form
// the standard refuses is refused one byte at a time, so that a reader that
// replaces it loses no valid character after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "text/utf8.h"

namespace krb::text {
namespace {

// The code points read from the start to the end, kNotUtf8 for each byte
// that starts no valid sequence.
std::vector<char32_t> read(std::string_view bytes) {
    std::vector<char32_t> read;
    for (std::size_t pos = 0; pos < bytes.size();) read.push_back(nextCodePoint(bytes, pos));
    return read;
}

TEST(Utf8, ReadsEachFormAndRefusesTheRestByteByByte) {
    constexpr char32_t x = kNotUtf8;
    const struct {
        std::string bytes;
        std::vector<char32_t> read;
    } cases[] = {
        {"", {}},
        {"a\x7F", {'a', 0x7F}},
        {"\xC2\x80\xDF\xBF", {0x80, 0x7FF}},                     // two bytes, first and last
        {"\xE0\xA0\x80\xEF\xBF\xBF", {0x800, 0xFFFF}},           // three bytes
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", {0x10000, 0x10FFFF}},  // four bytes
        {"\xE3\x81\x82", {U'あ'}},
        {"\xED\x9F\xBF\xEE\x80\x80", {0xD7FF, 0xE000}},           // either side of the surrogates
        {"\x80", {x}},                                           // a stray continuation byte
        {"\xC0\xAF", {x, x}},                                    // over-long forms
        {"\xE0\x80\xAF", {x, x, x}},
        {"\xF0\x80\x80\xAF", {x, x, x, x}},
        {"\xED\xA0\x80", {x, x, x}},                             // a surrogate
        {"\xF4\x90\x80\x80", {x, x, x, x}},                      // beyond U+10FFFF
        {"\xF5\x80\x80\x80", {x, x, x, x}},
        {"\xE3\x81", {x, x}},                                    // cut short at the end
        {"\xE3\x81" "a", {x, x, 'a'}},                           // cut short before a character
        {"\xFF" "a", {x, 'a'}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(read(c.bytes), c.read) << ::testing::PrintToString(c.bytes);
        EXPECT_EQ(isUtf8(c.bytes), std::find(c.read.begin(), c.read.end(), x) == c.read.end())
            << ::testing::PrintToString(c.bytes);
    }
}

TEST(Utf8, WritesWhatItReads) {
    for (char32_t c : {char32_t(0), char32_t(0x7F), char32_t(0x80), char32_t(0x7FF), char32_t(0x800),
                       char32_t(0xFFFF), char32_t(0x10000), char32_t(0x10FFFF)}) {
        std::string bytes;
        appendUtf8(bytes, c);
        EXPECT_EQ(decodeUtf8(bytes), std::u32string(1, c)) << std::hex << unsigned(c);
    }
    EXPECT_EQ(decodeUtf8("施工\xE3"), std::nullopt);
}

}  // namespace
}  // namespace krb::text
