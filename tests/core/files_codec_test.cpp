// The text codec: Windows-31J both ways, byte-order marks, line ends, and
// the UTF-8 fallback for texts Windows-31J cannot hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/text_codec.h"
#include "files/windows31j.h"

namespace krb::files {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

struct Code {
    std::string text;   // UTF-8
    std::string bytes;  // Windows-31J
};

// Characters whose code is easy to get wrong: Microsoft's choices where
// Shift_JIS tables differ, NEC and IBM extensions, half-width katakana.
const Code kCodes[] = {
    {"～", "\x81\x60"},             // U+FF5E, not the wave dash
    {"－", "\x81\x7C"},             // U+FF0D
    {"∥", "\x81\x61"},              // U+2225
    {"―", "\x81\x5C"},              // U+2015
    {"￢", "\x81\xCA"},             // JIS row, not NEC row 13 or IBM
    {"∵", "\x81\xE6"},
    {"㈱", "\x87\x8A"},             // NEC row 13
    {"①", "\x87\x40"},
    {"Ⅰ", "\x87\x54"},              // NEC row 13 rather than the IBM copy FA4A
    {"℡", "\x87\x84"},
    {"ⅰ", "\xFA\x40"},              // IBM extension rather than the NEC-selected copy EEEF
    {"髙", "\xFB\xFC"},
    {"＂", "\xFA\x57"},
    {"ｱｲｳ", "\xB1\xB2\xB3"},        // half-width katakana
    {"｡", "\xA1"},
    {"\xEE\x80\x80", "\xF0\x40"},    // U+E000, first user-defined code
    {"\xEE\x9D\x97", "\xF9\xFC"},    // U+E757, last user-defined code
    {"abc\t ~\\", "abc\t ~\\"},
    {"施工計画書【電気】", "\x8E\x7B\x8D\x48\x8C\x76\x89\xE6\x8F\x91\x81\x79\x93\x64\x8B\x43\x81\x7A"},
};

TEST(Windows31J, EncodesAndDecodesKnownCodes) {
    for (const Code& c : kCodes) {
        EXPECT_EQ(encodeWindows31J(c.text), c.bytes) << c.text;
        EXPECT_EQ(decodeWindows31J(c.bytes), c.text) << c.text;
    }
}

TEST(Windows31J, DuplicateCodesDecodeToOneCharacter) {
    // The NEC-selected IBM rows and the IBM rows hold the same characters.
    EXPECT_EQ(decodeWindows31J("\xEE\xEF"), "ⅰ");
    EXPECT_EQ(decodeWindows31J("\xFA\x4A"), "Ⅰ");
    EXPECT_EQ(decodeWindows31J("\x87\x90"), "≒");
    EXPECT_EQ(encodeWindows31J("≒"), "\x81\xE0");
}

TEST(Windows31J, RefusesWhatItCannotHold) {
    for (std::string text : {"—", "〜", "¥", "😀", "한", "\xFF", "\xE3\x81"})  // em dash, wave dash, yen, ...
        EXPECT_FALSE(encodeWindows31J(text).has_value()) << text;
}

TEST(Windows31J, BrokenBytesBecomeReplacementCharacters) {
    const struct {
        std::string bytes, text;
    } cases[] = {
        {"\x82", "\uFFFD"},              // lead byte at the end
        {"\x82\x0D\x0A", "\uFFFD\r\n"},  // lead byte before a line end keeps the line end
        {"\x82!", "\uFFFD!"},
        {"\x85\x40", "\uFFFD"},          // unassigned two-byte code
        {"\x81\x7F", "\uFFFD\x7F"},      // 0x7F is no trail byte
    };
    for (const auto& c : cases) EXPECT_EQ(decodeWindows31J(c.bytes), c.text);
}

TEST(TextCodec, ReadsLineEndsAndByteOrderMarks) {
    const struct {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\xEF\xBB\xBF\xE3\x88\xB1\r\n1\n", {"㈱", "1"}},               // UTF-8
        {"\xFF\xFE\x31\x32\r\0\n\0x\0"s, {"㈱", "x"}},                  // UTF-16 LE
        {"\xFE\xFF\x32\x31\0\r\0\n\0x"s, {"㈱", "x"}},                  // UTF-16 BE
        {"\xFF\xFE\x3D\xD8\x00\xDE"s, {"😀"}},                          // surrogate pair
        {"\xFF\xFE\x00\xDE\x41"s, {"\uFFFD\uFFFD"}},                     // lone surrogate, odd byte
        {"\x8A\x94\x8E\xAE\x89\xEF\x8E\xD0\r\n\xB6\xC5\r\n", {"株式会社", "ｶﾅ"}},  // Windows-31J
    };
    for (const auto& c : cases) EXPECT_EQ(decodeLines(c.bytes), c.lines) << c.bytes;
}

TEST(TextCodec, WritesWindows31JWithCrLfAfterEveryLine) {
    EXPECT_EQ(encodeLines({"～", "", " \t "}), "\x81\x60\r\n\r\n \t \r\n");
    EXPECT_EQ(encodeLines({}), "");
}

TEST(TextCodec, WritesUtf8WithMarkWhenAnyLineDoesNotFit) {
    const Lines lines{"株式会社", "—em dash", "ｶﾅ"};
    const std::string bytes = encodeLines(lines);
    EXPECT_EQ(bytes, std::string(kUtf8Bom) + "株式会社\r\n—em dash\r\nｶﾅ\r\n");
    EXPECT_EQ(decodeLines(bytes), lines);
}

TEST(TextCodec, NeverWritesWhatReadsBackAsAByteOrderMark) {
    for (const Lines& lines : {Lines{"\uF8F3\uF8F2x"}, Lines{"\uF8F2\uF8F3"}, Lines{"\uFEFFa"}})
        EXPECT_EQ(decodeLines(encodeLines(lines)), lines);
}

TEST(TextCodec, KeepsLineBreaksOutOfValues) {
    EXPECT_EQ(decodeLines(encodeLines({"a\r\nb", "c\nd"})), (Lines{"ab", "cd"}));
}

}  // namespace
}  // namespace krb::files
