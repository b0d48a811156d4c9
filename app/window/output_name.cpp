#include "app/window/output_name.h"

namespace krb {

namespace {

constexpr std::string_view kPrefix = "施工計画書【";
constexpr std::string_view kSuffix = "】.xlsx";
constexpr std::size_t kMaxFileNameBytes = 255;

bool unfitForFileName(unsigned char c) {
    return c < 0x20 || c == 0x7F || std::string_view("/\\:*?\"<>|").find(char(c)) != std::string_view::npos;
}

bool continuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string workbookFileName(std::string_view jobName) {
    std::string name;
    for (const char c : jobName) name += unfitForFileName(static_cast<unsigned char>(c)) ? '_' : c;

    const std::size_t room = kMaxFileNameBytes - kPrefix.size() - kSuffix.size();
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && continuationByte(static_cast<unsigned char>(name[cut]))) --cut;
        name.resize(cut);
    }
    return std::string(kPrefix) + name + std::string(kSuffix);
}

}  // namespace krb
