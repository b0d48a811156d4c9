/*
 * Builds proposed file names and shortens long ones by bytes, not characters. workbookFileName and
 * freeNameBeside tell fittingName the size of the ending they will add, so the cut is made before
 * the ending goes on and the ending stays whole.
 */
#include "app/window/output_name.h"

#include <algorithm>

namespace krb {

namespace {

constexpr std::string_view kPrefix = "施工計画書【";
constexpr std::string_view kClose = "】";
constexpr std::string_view kWorkbookExtension = ".xlsx";

bool unfitForFileName(unsigned char c) {
    return c < 0x20 || c == 0x7F || std::string_view("/\\:*?\"<>|").find(char(c)) != std::string_view::npos;
}

bool continuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string fittingName(std::string_view name, std::size_t endingBytes) {
    const std::size_t room = kLongestFileName - std::min(endingBytes, kLongestFileName);
    if (name.size() <= room) return std::string(name);
    const std::string_view close = name.ends_with(kClose) ? kClose : std::string_view();
    // With .xlsx to follow, room is 250; a longer name ending in 】 (3 bytes) is cut at 247, and
    // the loop then steps back to the first byte of a character.
    std::size_t cut = room - std::min(close.size(), room);
    while (cut > 0 && continuationByte(static_cast<unsigned char>(name[cut]))) --cut;
    return std::string(name.substr(0, cut)) + std::string(close);
}

std::string workbookFileName(std::string_view jobName) {
    std::string name(kPrefix);
    for (const char c : jobName) name += unfitForFileName(static_cast<unsigned char>(c)) ? '_' : c;
    name += kClose;
    return fittingName(name, kWorkbookExtension.size()) + std::string(kWorkbookExtension);
}

std::string freeNameBeside(const std::string& path, const std::function<bool(const std::string&)>& taken) {
    const std::size_t nameStart = path.find_last_of("/\\") + 1;  // 0 with no folder
    const std::string_view name = std::string_view(path).substr(nameStart);
    const std::size_t dot = name.rfind('.');
    // A leading dot starts no extension: .abc is all stem, while a.b.c splits into a.b and .c.
    const std::size_t stemEnd = dot == std::string_view::npos || dot == 0 ? name.size() : dot;
    const std::string_view stem = name.substr(0, stemEnd), extension = name.substr(stemEnd);
    for (int n = 2;; ++n) {
        const std::string ending = "(" + std::to_string(n) + ")" + std::string(extension);
        // The stem is fitted anew each turn because the ending grows, as from (9) to (10).
        std::string free = path.substr(0, nameStart) + fittingName(stem, ending.size()) + ending;
        if (!taken(free)) return free;
    }
}

}  // namespace krb
