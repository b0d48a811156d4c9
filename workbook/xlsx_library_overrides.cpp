// Quicker definitions of a few of libxlsxwriter's own functions. The library
// calls them through the dynamic linker, which takes the program's definition
// first, so every workbook the program saves goes through these. The parts
// of the file come out byte for byte as the library's own would write them:
//   - the XML writer puts a whole tag together and hands it to the file in
//     one write, where the library prints each piece with its own fprintf;
//   - an attribute is copied up to its end, where the library pads each of
//     its two 2 KB fields with zeros;
//   - the library's temporary files are kept in memory rather than on disk;
//   - zip entries are deflated at zlib's fastest level.
// The export's sheets are most of a run, and these are most of their cost:
// a blank bordered cell is one empty tag with two attributes.

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>
#include <xlsxwriter/utility.h>
#include <xlsxwriter/xmlwriter.h>
#include <zlib.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The characters written as references: in an attribute's value, and in an
// element's text (where quotes and line ends stand as they are).
constexpr const char* kAttributeSpecials = "&<>\"\n";
constexpr const char* kTextSpecials = "&<>";

void appendEscaped(std::string& out, const char* text, const char* specials) {
    for (;;) {
        const size_t plain = std::strcspn(text, specials);
        out.append(text, plain);
        text += plain;
        switch (*text) {
        case '\0': return;
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\n': out += "&#xA;"; break;
        }
        ++text;
    }
}

// One tag's text, its room reused from tag to tag (one per thread, should
// two workbooks ever be saved at once).
std::string& tagText() {
    thread_local std::string text;
    text.clear();
    return text;
}

// "<tag a="1" b="2"" — the opening of a start or empty tag, closed by the caller.
std::string& openTag(const char* tag, const xml_attribute_list* attributes) {
    std::string& text = tagText().append("<").append(tag);
    if (attributes) {
        for (const xml_attribute* attribute = STAILQ_FIRST(attributes); attribute;
             attribute = STAILQ_NEXT(attribute, list_entries)) {
            text.append(" ").append(attribute->key).append("=\"");
            appendEscaped(text, attribute->value, kAttributeSpecials);
            text += '"';
        }
    }
    return text;
}

void put(FILE* file, const std::string& text) { std::fwrite(text.data(), 1, text.size(), file); }

// The library's fields hold at most LXW_MAX_ATTRIBUTE_LENGTH - 1 bytes.
void copyField(char* field, const char* text) {
    const size_t length = strnlen(text, LXW_MAX_ATTRIBUTE_LENGTH - 1);
    std::memcpy(field, text, length);
    field[length] = '\0';
}

xml_attribute* newAttribute(const char* key) {
    auto* attribute = static_cast<xml_attribute*>(std::malloc(sizeof(xml_attribute)));
    if (attribute) copyField(attribute->key, key);
    return attribute;
}

}  // namespace

extern "C" {

void lxw_xml_start_tag(FILE* file, const char* tag, struct xml_attribute_list* attributes) {
    put(file, openTag(tag, attributes) += '>');
}

void lxw_xml_empty_tag(FILE* file, const char* tag, struct xml_attribute_list* attributes) {
    put(file, openTag(tag, attributes) += "/>");
}

void lxw_xml_end_tag(FILE* file, const char* tag) {
    put(file, tagText().append("</").append(tag) += '>');
}

void lxw_xml_data_element(FILE* file, const char* tag, const char* data, struct xml_attribute_list* attributes) {
    std::string& text = openTag(tag, attributes) += '>';
    appendEscaped(text, data, kTextSpecials);
    put(file, text.append("</").append(tag) += '>');
}

struct xml_attribute* lxw_new_attribute_str(const char* key, const char* value) {
    xml_attribute* attribute = newAttribute(key);
    if (attribute) copyField(attribute->value, value);
    return attribute;
}

// The library prints the number as a signed int, as "%d" does.
struct xml_attribute* lxw_new_attribute_int(const char* key, uint32_t value) {
    xml_attribute* attribute = newAttribute(key);
    if (attribute) *std::to_chars(attribute->value, attribute->value + 16, static_cast<int32_t>(value)).ptr = '\0';
    return attribute;
}

// The library's temporary files (one per part of the workbook, each zipped
// and closed in turn) are kept in memory; on disk each costs a name, a
// journal entry and its removal. Where memory files are refused, the
// system's own temporary file serves.
FILE* lxw_tmpfile(char* /* folder: the library's choice, none is set */) {
    const int descriptor = memfd_create("kanrobe-part", MFD_CLOEXEC);
    if (descriptor < 0) return std::tmpfile();
    FILE* file = fdopen(descriptor, "w+b");
    if (!file) close(descriptor);
    return file;
}

// The library deflates every part of the file at zlib's default level, with
// no way to choose another. The fastest level makes the whole export about a
// tenth quicker for a file about a seventh larger, with the same parts inside.
// Only raw deflate streams at the default level (a zip entry's) are changed.
int deflateInit2_(z_streamp stream, int level, int method, int windowBits, int memLevel, int strategy,
                  const char* version, int streamSize) {
    using Init = int (*)(z_streamp, int, int, int, int, int, const char*, int);
    static const auto zlibInit = reinterpret_cast<Init>(dlsym(RTLD_NEXT, "deflateInit2_"));
    if (!zlibInit) return Z_VERSION_ERROR;
    if (windowBits < 0 && level == Z_DEFAULT_COMPRESSION) level = Z_BEST_SPEED;
    return zlibInit(stream, level, method, windowBits, memLevel, strategy, version, streamSize);
}

}  // extern "C"
