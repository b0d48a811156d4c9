// The program's quicker definitions of the workbook library's own functions
// write exactly what the library's would, and the library takes them.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>
#include <xlsxwriter.h>
#include <xlsxwriter/xmlwriter.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The library's own definition, the one the program's stands in front of.
template <class Function>
Function* libraryOwn(Function*, const char* name) {
    // RTLD_NEXT starts the lookup after the object that makes the call, so a definition linked
    // into this test is skipped and the next one in load order is found. A null result fails the
    // test here but is still returned.
    auto* own = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
    EXPECT_NE(own, nullptr) << name;
    return own;
}
// The function goes in twice: as a pointer, used only to deduce the type of the result, and as
// text, the symbol name to look up.
#define LIBRARY_OWN(function) libraryOwn(&function, #function)

// What `write` puts in a file, as text.
template <class Write>
std::string written(Write write) {
    char* bytes = nullptr;
    size_t size = 0;
    FILE* file = open_memstream(&bytes, &size);
    write(file);
    // The stream sets `bytes` and `size` for good only when it is flushed or closed, so the text
    // is taken after this. The buffer is then the caller's to free.
    std::fclose(file);
    std::string text(bytes, size);
    std::free(bytes);
    return text;
}

// Numbers are held as text too; `number` picks which of the two makers gets the value.
struct Attribute {
    const char* key;
    std::string value;
    bool number = false;
};

// A list of attributes made by `makeString` and `makeNumber`, freed as the
// library frees its own.
class Attributes {
public:
    template <class MakeString, class MakeNumber>
    Attributes(const std::vector<Attribute>& attributes, MakeString makeString, MakeNumber makeNumber) {
        // An empty list's tail pointer points into its own head, so this must come before the
        // first insertion.
        STAILQ_INIT(&list_);
        for (const Attribute& a : attributes) {
            xml_attribute* made = a.number ? makeNumber(a.key, static_cast<uint32_t>(std::stoul(a.value)))
                                           : makeString(a.key, a.value.c_str());
            // Adding at the tail keeps the order given, which is the order a writer walking the
            // list meets.
            STAILQ_INSERT_TAIL(&list_, made, list_entries);
        }
    }
    ~Attributes() {
        while (xml_attribute* first = STAILQ_FIRST(&list_)) {
            // Unlinking reads the next pointer inside the first element, so it has to precede the
            // free.
            STAILQ_REMOVE_HEAD(&list_, list_entries);
            std::free(first);
        }
    }
    xml_attribute_list* list() { return &list_; }

private:
    xml_attribute_list list_;
};

TEST(LibraryOverrides, TagsAreWrittenByteForByteAsTheLibraryWritesThem) {
    const std::string overlong(3000, 'x');  // the library keeps 2079 bytes of a value
    // The values cover no attributes, escaped characters, an empty value, and numbers on both
    // sides of the signed 32-bit limit: 4294967295 fits a uint32_t but would print as -1 if taken
    // as signed.
    const std::vector<std::vector<Attribute>> attributeLists = {
        {},
        {{"r", "A1"}, {"s", "7", true}},
        {{"ref", "A1:B2"}, {"spans", "1:12"}, {"ht", "13.5"}},
        {{"text", "a & b < c > d \"e\" 'f'\nline\ttab"}, {"empty", ""}},
        {{"n", "0", true}, {"most", "2147483647", true}, {"wraps", "4294967295", true}},
        {{"long", overlong}, {"\xe6\x97\xa5\xe6\x9c\xac", "\xe6\x96\xbd\xe5\xb7\xa5&"}},
    };
    const std::vector<std::string> texts = {"", "plain", "a & b < c > d \"e\"\nf", overlong,
                                            "\xe6\x96\xbd\xe5\xb7\xa5\xe8\xa8\x88\xe7\x94\xbb"};

    auto* ownString = LIBRARY_OWN(lxw_new_attribute_str);
    auto* ownNumber = LIBRARY_OWN(lxw_new_attribute_int);
    auto* ownStart = LIBRARY_OWN(lxw_xml_start_tag);
    auto* ownEmpty = LIBRARY_OWN(lxw_xml_empty_tag);
    auto* ownEnd = LIBRARY_OWN(lxw_xml_end_tag);
    auto* ownData = LIBRARY_OWN(lxw_xml_data_element);
    // Were both the same function, the comparisons below would set it against itself and pass
    // whatever it wrote.
    ASSERT_NE(ownString, &lxw_new_attribute_str) << "the program's definitions are not taken in";
    SCOPED_TRACE(std::string("libxlsxwriter ") + lxw_version());

    for (const auto& attributes : attributeLists) {
        // Each list is built by the maker that belongs to its writers, so a difference in making
        // an attribute shows up as well as one in writing it.
        Attributes theirs(attributes, ownString, ownNumber);
        Attributes ours(attributes, lxw_new_attribute_str, lxw_new_attribute_int);
        // On a failure this names the attribute list at fault by its written form.
        SCOPED_TRACE(written([&](FILE* f) { ownEmpty(f, "c", theirs.list()); }));
        EXPECT_EQ(written([&](FILE* f) { lxw_xml_start_tag(f, "row", ours.list()); }),
                  written([&](FILE* f) { ownStart(f, "row", theirs.list()); }));
        EXPECT_EQ(written([&](FILE* f) { lxw_xml_empty_tag(f, "c", ours.list()); }),
                  written([&](FILE* f) { ownEmpty(f, "c", theirs.list()); }));
        // Five texts under six attribute lists make 30 comparisons.
        for (const std::string& text : texts)
            EXPECT_EQ(written([&](FILE* f) { lxw_xml_data_element(f, "t", text.c_str(), ours.list()); }),
                      written([&](FILE* f) { ownData(f, "t", text.c_str(), theirs.list()); }));
    }
    EXPECT_EQ(written([](FILE* f) { lxw_xml_end_tag(f, "sheetData"); }),
              written([&](FILE* f) { ownEnd(f, "sheetData"); }));
}

TEST(LibraryOverrides, TemporaryFilesAreInMemoryAndReadBack) {
    FILE* file = lxw_tmpfile(nullptr);
    ASSERT_NE(file, nullptr);
    const std::string text(100000, 'x');
    ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), file), text.size());
    std::fputs("end", file);
    // Switching from writing to reading on one stream needs a reposition between them; this also
    // flushes what is still buffered.
    std::rewind(file);
    std::string back(text.size() + 3, '\0');
    // One byte more than was written is asked for, so the count also shows that the file ends
    // there.
    EXPECT_EQ(std::fread(back.data(), 1, back.size() + 1, file), text.size() + 3);
    EXPECT_EQ(back, text + "end");
    // Linux shows a descriptor made by memfd_create as a link to "/memfd:" and a name, which tells
    // it from a file on disk. The stream must still be open for this.
    const auto where = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fileno(file)));
    EXPECT_TRUE(where.string().starts_with("/memfd:")) << where;
    std::fclose(file);
}

// The file's parts are deflated at the fastest level; a stream asked for
// with its own level, or wrapped as zlib's own (an image's), is left alone.
TEST(LibraryOverrides, ZipEntriesAreDeflatedFastestAndNothingElseIs) {
    std::string text;
    for (int i = 0; i < 4000; ++i) text += "<c r=\"A" + std::to_string(i) + "\" s=\"" + std::to_string(i % 7) + "\"/>";
    auto deflatedSize = [&](int level, int windowBits) {
        z_stream stream{};
        EXPECT_EQ(deflateInit2(&stream, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
        // With room for the worst case, a single call with Z_FINISH can end the stream.
        std::string out(deflateBound(&stream, text.size()), '\0');
        stream.next_in = reinterpret_cast<Bytef*>(text.data());
        stream.avail_in = static_cast<uInt>(text.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
        deflateEnd(&stream);
        return stream.total_out;
    };
    // Negative window bits ask zlib for raw deflate data without header or checksum; positive ones
    // ask for the zlib wrapping.
    constexpr int kRaw = -MAX_WBITS, kWrapped = MAX_WBITS;
    EXPECT_EQ(deflatedSize(Z_DEFAULT_COMPRESSION, kRaw), deflatedSize(Z_BEST_SPEED, kRaw));
    // Level 6 is what zlib's default normally stands for, so asking for 6 outright must still give
    // a different size from the fastest level.
    EXPECT_NE(deflatedSize(6, kRaw), deflatedSize(Z_BEST_SPEED, kRaw));
    EXPECT_EQ(deflatedSize(Z_DEFAULT_COMPRESSION, kWrapped), deflatedSize(6, kWrapped));
}

}  // namespace
