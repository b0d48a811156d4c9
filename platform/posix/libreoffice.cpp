#include "platform/libreoffice.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "platform/child_process.h"

namespace krb::platform {

namespace {

// MD5 (RFC 1321): LibreOffice names its socket with it.
std::array<std::uint8_t, 16> md5(std::string_view bytes) {
    static constexpr std::uint32_t kSines[64] = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
    };
    static constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

    std::string message(bytes);
    message += char(0x80);
    while (message.size() % 64 != 56) message += char(0);
    for (int i = 0; i < 8; ++i) message += char((std::uint64_t(bytes.size()) * 8) >> (8 * i));

    std::uint32_t state[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    for (std::size_t block = 0; block < message.size(); block += 64) {
        std::uint32_t words[16];
        for (int i = 0; i < 16; ++i) {
            words[i] = 0;
            for (int b = 3; b >= 0; --b) words[i] = words[i] << 8 | std::uint8_t(message[block + 4 * i + b]);
        }
        std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
        for (int i = 0; i < 64; ++i) {
            const int round = i / 16;
            const std::uint32_t mixed = round == 0 ? (b & c) | (~b & d)
                                      : round == 1 ? (d & b) | (~d & c)
                                      : round == 2 ? b ^ c ^ d
                                                   : c ^ (b | ~d);
            const int word = round == 0 ? i : round == 1 ? (5 * i + 1) % 16 : round == 2 ? (3 * i + 5) % 16 : 7 * i % 16;
            const std::uint32_t turned = std::rotl(a + mixed + kSines[i] + words[word], kShifts[round][i % 4]);
            a = d;
            d = c;
            c = b;
            b += turned;
        }
        state[0] += a, state[1] += b, state[2] += c, state[3] += d;
    }
    std::array<std::uint8_t, 16> digest{};
    for (int i = 0; i < 16; ++i) digest[i] = std::uint8_t(state[i / 4] >> (8 * (i % 4)));
    return digest;
}

// LibreOffice's single-instance socket for a profile: "OSL_PIPE_<uid>_
// SingleOfficeIPC_" and the MD5 of the profile's URL in UTF-16, each byte
// in hexadecimal without a leading zero. The URL is ASCII (profileUrl
// escapes every other byte), so its UTF-16 is each byte and a zero.
std::string socketName(const std::string& profileUrl) {
    std::string utf16;
    for (const char c : profileUrl) utf16 += {c, '\0'};
    std::string name = "OSL_PIPE_" + std::to_string(::getuid()) + "_SingleOfficeIPC_";
    for (const std::uint8_t byte : md5(utf16)) {
        if (byte >= 16) name += "0123456789abcdef"[byte >> 4];
        name += "0123456789abcdef"[byte & 15];
    }
    return name;
}

}  // namespace

std::string findLibreOffice() { return findProgram("soffice"); }

const char* libreOfficeWhereLooked() { return "no soffice on the PATH"; }

const char* libreOfficePackage() { return "libreoffice-calc-nogui"; }

const char* libreOfficeSource() { return "Debian package libreoffice-calc-nogui"; }

// LibreOffice makes the socket in the first writable of these and removes it
// when it ends by itself, but not when a signal ends it (SIGTERM, SIGINT and
// SIGQUIT end it at once), and no option puts it elsewhere.
void removeLibreOfficeLeftovers(const std::string& profileUrl) {
    const std::string name = socketName(profileUrl);
    for (const char* folder : {"/tmp/", "/var/tmp/"}) {
        const std::string path = folder + name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::getuid()) ::unlink(path.c_str());
    }
}

}  // namespace krb::platform
