// The project file: its layout, round trips through the bytes on disk, the
// reader's stop at the first error (what it set stays set, the error names
// the file and line), opening that takes a file whole or not at all, the
// save paths and saves that must not destroy the previous good file.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "files/backup_name.h"
#include "files/project_file.h"
#include "files/text_codec.h"
#include "files/utf.h"
#include "files/whole_file.h"
#include "inputs/form.h"
#include "inputs/registry.h"
#include "tests/core/file_size_limit.h"

namespace krb::files {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Drives forms through the project file's whole path: projectLines turns a form into lines,
// encodeLines turns those into bytes, and readProject or Button2Click brings them back into
// another form. differences then names the inputs that did not match, so most round trips come
// down to comparing one list of names. Tests that touch the disk work in a TempDir of their own,
// which goes away with the object. The readProject tests expect a failed read to keep what it had
// set, while the Button2Click tests expect a failed opening to change no input.
class TempDir {
public:
    // The process id keeps test programs running side by side apart, and the counter separates the
    // folders made within one process.
    TempDir() : path_(fs::temp_directory_path() / ("kanrobe-files-" + std::to_string(::getpid()) + "-" +
                                                    std::to_string(counter_++))) {
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    // Joining an empty name gives the folder's own path with a separator at the end, which the
    // folder case of the opening test uses. The operator binds tighter than +, so expected
    // messages can be put together without brackets.
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    // A directory iterator promises no order, so the names are sorted before tests compare them
    // with a written list.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(path_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    static inline int counter_ = 0;
    fs::path path_;
};

// Binary mode keeps CR LF as it is on disk. A file that cannot be opened gives an empty string
// rather than an error.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, so the file is closed before the function returns. The result refers
// to the caller's argument: with a temporary path it lasts only to the end of the calling
// expression, which is enough for a nested call.
const std::string& writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// The date parts are not in the project file; they matter here because the backup's name is made
// from them, "2024715" for this date.
void setDocumentDate(Form& form) {
    form.setText("Edit90", "2024");
    form.setText("Edit91", "7");
    form.setText("Edit92", "15");
}

// files is a set of bits, so an input kept in other files as well still counts.
bool inProjectFile(const Control& c) { return c.files & kept_in::kProjectFile; }

// Every input of the project file away from its default: texts with tabs,
// blanks at both ends, both widths of katakana, "～" and "㈱"; every box
// flipped; every option pair switched; the trade blocks with 0, 1 and many
// lines.
Form changedForm() {
    Form form;
    // Counts the line fields met so far and so picks each one's shape: Memo2 is block 0 and gets
    // no lines, Memo3 is block 1 and gets one, Memo4 is block 2 and gets four, then the pattern
    // repeats.
    int block = 0;
    for (const Control& c : controls()) {
        if (!inProjectFile(c)) continue;
        switch (c.kind) {
        case Kind::Text:
        case Kind::List:
            form.setText(c.name, " " + c.name + "\tｶﾀｶﾅ カタカナ～㈱ ");
            break;
        case Kind::Box:
            form.setChecked(c.name, !form.checked(c.name));
            break;
        case Kind::Option:
            // Options are switched by setting the one that is clear by default. This relies on
            // setChecked to clear its partner, since nothing here clears an option.
            if (c.defaultValue == "0") form.setChecked(c.name, true);
            break;
        case Kind::Lines: {
            Lines lines;
            // The bound is 0, 2 or 4 for the three shapes; the two lines of the middle shape are
            // replaced just below. The blank at each line's end shows whether trailing blanks
            // survive.
            for (int i = 0; i < block % 3 * 2; ++i) lines.push_back(c.name + " 行" + std::to_string(i) + " ");
            if (block % 3 == 1) lines = {""};  // one empty line is a line too
            form.setLines(c.name, lines);
            ++block;
            break;
        }
        }
    }
    return form;
}

// Names of the inputs whose values differ.
std::vector<std::string> differences(const Form& a, const Form& b) {
    std::vector<std::string> names;
    // Goes through all controls, not just those of the project file, so a read that touches a
    // foreign input shows up too. Names come out in the order of controls(), which tests comparing
    // several names depend on.
    for (const Control& c : controls()) {
        bool same = true;
        switch (c.kind) {
        case Kind::Text:
        case Kind::List: same = a.text(c.name) == b.text(c.name); break;
        case Kind::Box:
        case Kind::Option: same = a.checked(c.name) == b.checked(c.name); break;
        case Kind::Lines: same = a.lines(c.name) == b.lines(c.name); break;
        }
        if (!same) names.push_back(c.name);
    }
    return names;
}

// The names follow the order of controls(), so they must be sorted before they go into a set
// operation.
std::vector<std::string> projectInputs() {
    std::vector<std::string> names;
    for (const Control& c : controls())
        if (inProjectFile(c)) names.push_back(c.name);
    return names;
}

// This is the part of the project file's length that varies; the rest is a fixed number of lines.
std::size_t memoLines(const Form& form) {
    std::size_t total = 0;
    for (const TradeBlock& block : tradeBlocks()) total += form.lines(block.lines).size();
    return total;
}

// ---- layout

TEST(ProjectFile, LinesSitWhereTheLayoutPutsThem) {
    Form form = changedForm();
    form.setChecked("RadioButton2", true);
    const Lines lines = projectLines(form);
    ASSERT_EQ(lines.size(), 326 + memoLines(form));
    // Line numbers count from 1, as in the reader's error messages. The count line holds the index
    // of the last memo line, not the number of lines: -1 for none, 0 for one.
    const struct {
        int line;
        std::string value;
    } cases[] = {
        {1, form.text("Edit1")},       {3, form.text("Edit3")},        {4, form.text("Edit12")},
        {5, form.text("Edit55")},      {12, form.text("ComboBox10")},  {17, form.text("Edit121")},
        {18, form.text("Edit122")},    {100, form.text("Edit204")},    {105, form.text("Edit209")},
        {106, form.text("ComboBox15")}, {110, form.text("ComboBox19")}, {186, form.text("ComboBox95")},
        {187, form.checked("CheckBox4") ? "1" : "0"},  {224, form.checked("CheckBox41") ? "1" : "0"},
        {225, form.checked("RadioButton24") ? "1" : "0"}, {228, form.checked("RadioButton27") ? "1" : "0"},
        {229, form.text("Edit210")},   {230, form.checked("CheckBox42") ? "1" : "0"},
        {246, form.checked("CheckBox58") ? "1" : "0"},  {247, form.text("Edit211")},
        {251, form.text("ComboBox96")}, {252, form.checked("CheckBox59") ? "1" : "0"},
        {253, "1"},                    // other-equipment mode
        {254, "1"},                    // CheckBox1, flipped from clear
        {255, form.text("Edit4")},     {256, "-1"},  // Memo2: no lines
        {257, "1"}, {258, form.text("Edit5")}, {259, "0"}, {260, ""},  // Memo3: one empty line
        {264, form.lines("Memo4")[0]}, {267, form.lines("Memo4")[3]},
        {int(lines.size()), form.text("Edit29")},
    };
    for (const auto& c : cases) EXPECT_EQ(lines.at(c.line - 1), c.value) << "line " << c.line;
}

TEST(ProjectFile, ElectricalModeIsWrittenAsZero) {
    Form form;
    form.setChecked("RadioButton1", true);
    EXPECT_EQ(projectLines(form).at(252), "0");
}

// ---- round trips through the bytes on disk

TEST(ProjectFile, RoundTripsEveryInputOfTheFile) {
    // Both directions are needed. An input the reader skips keeps the value of the form loaded
    // into, and that differs from the saved value whether defaults are read over changes or
    // changes over defaults.
    const struct {
        Form saved, loadedInto;
    } cases[] = {{Form(), changedForm()}, {changedForm(), Form()}};
    for (const auto& c : cases) {
        Form loaded = c.loadedInto;
        readProject(loaded, encodeLines(projectLines(c.saved)));
        EXPECT_EQ(differences(c.saved, loaded), std::vector<std::string>{});
    }
}

TEST(ProjectFile, LeavesInputsOutsideTheFileAlone) {
    Form loaded;
    for (const char* name : {"Edit90", "Edit91", "Edit92"}) loaded.setText(name, "x");
    loaded.setChecked("CheckBox81", !loaded.checked("CheckBox81"));
    // changedForm leaves some memos without lines. Had they started out empty here, reading them
    // would change nothing and they would be reported as missed.
    for (const TradeBlock& block : tradeBlocks()) loaded.setLines(block.lines, {"old"});
    // The copy is taken after the values above are set, so those do not count as changes made by
    // the read.
    const Form before = loaded;
    readProject(loaded, encodeLines(projectLines(changedForm())));
    std::vector<std::string> changed = differences(before, loaded);
    std::vector<std::string> expected = projectInputs();
    // set_difference needs both ranges sorted the same way.
    std::sort(changed.begin(), changed.end());
    std::sort(expected.begin(), expected.end());
    // Two differences tell the two faults apart: unexpected holds inputs changed although the file
    // does not keep them, missed holds inputs the file keeps that did not change.
    std::vector<std::string> unexpected, missed;
    std::set_difference(changed.begin(), changed.end(), expected.begin(), expected.end(), std::back_inserter(unexpected));
    std::set_difference(expected.begin(), expected.end(), changed.begin(), changed.end(), std::back_inserter(missed));
    EXPECT_EQ(unexpected, std::vector<std::string>{});
    EXPECT_EQ(missed, std::vector<std::string>{});
}

TEST(ProjectFile, SavedFileFitsWindows31JByteForByte) {
    TempDir dir;
    Form form = changedForm();
    setDocumentDate(form);  // 2024, 7, 15
    // The name is given without an extension, and the file is then expected as abc.kpl.
    saveProjectAs(form, dir / "abc");
    const std::string bytes = readBytes(dir / "abc.kpl");
    EXPECT_FALSE(bytes.starts_with(kUtf8Bom));
    EXPECT_EQ(bytes, encodeLines(projectLines(form)));
    // The backup must hold the same bytes as the main file, not the state before the save.
    EXPECT_EQ(readBytes(dir / "abc[2024715].bak"), bytes);
    EXPECT_NE(bytes.find("\x81\x60"), std::string::npos);  // "～"
    EXPECT_TRUE(bytes.ends_with("\r\n"));

    Form loaded;
    loaded.FileName = dir / "abc.kpl";
    Button2Click(loaded);
    // The date was set on the saved form but is not in the file, so exactly these three inputs
    // differ after loading.
    EXPECT_EQ(differences(form, loaded), std::vector<std::string>({"Edit90", "Edit91", "Edit92"}));
}

TEST(ProjectFile, TextWindows31JCannotHoldIsSavedAsUtf8) {
    TempDir dir;
    Form form;
    form.setText("Edit55", "現場 — 〜 ¥100 😀");
    // The text sits in a memo as well as in an edit, so both ways of storing text go through the
    // UTF-8 form.
    form.setLines("Memo2", {"한국어"});
    saveProjectAs(form, dir / "abc.kpl");
    EXPECT_TRUE(readBytes(dir / "abc.kpl").starts_with(kUtf8Bom));

    Form loaded;
    loaded.FileName = dir / "abc.kpl";
    Button2Click(loaded);
    EXPECT_EQ(loaded.text("Edit55"), "現場 — 〜 ¥100 😀");
    EXPECT_EQ(loaded.lines("Memo2"), Lines{"한국어"});
}

// ---- the reader

// The file of changedForm() with some lines replaced, read into a fresh form.
struct Edited {
    // The order of the members matters: lines is built from saved, which must therefore be
    // declared and initialised first.
    Form saved = changedForm();
    Lines lines = projectLines(saved);
    Form loaded;
    // The reader's error, or "" when it read the whole file.
    std::string read() {
        // The exception is turned into its text so that a test can go on and look at loaded, which
        // still holds whatever was set before the error.
        try {
            readProject(loaded, encodeLines(lines));
            return {};
        } catch (const FileError& e) {
            return e.what();
        }
    }
};

// Index of the count line of block 1 (line 256).
constexpr std::size_t kFirstCount = 255;

TEST(ProjectReader, StopsWhereTheFileEndsKeepingWhatItRead) {
    const struct {
        std::size_t lines;
        std::string error;
    } cases[] = {{100, "the file ends after line 100, before its last value"}, {0, "the file is empty"}};
    for (const auto& c : cases) {
        Edited file;
        file.lines.resize(c.lines);
        EXPECT_EQ(file.read(), c.error);
        EXPECT_EQ(file.loaded.text("Edit204"), c.lines ? file.saved.text("Edit204") : Form().text("Edit204"));
        EXPECT_EQ(file.loaded.text("Edit205"), Form().text("Edit205"));
        EXPECT_EQ(file.loaded.checked("CheckBox4"), Form().checked("CheckBox4"));
    }
}

TEST(ProjectReader, BlankCountLinesMeanTwoLines) {
    for (std::string count : {"", " "}) {
        Edited file;
        file.lines[kFirstCount] = count;
        // Memo2 has no lines in the saved form, so two are put in behind its count line. The next
        // block then starts two lines later, and a reader that took another number of lines would
        // misplace everything after it, which would show as more differences than Memo2.
        file.lines.insert(file.lines.begin() + kFirstCount + 1, {"a", "b"});
        EXPECT_EQ(file.read(), "");
        EXPECT_EQ(differences(file.saved, file.loaded), std::vector<std::string>{"Memo2"});
        EXPECT_EQ(file.loaded.lines("Memo2"), (Lines{"a", "b"})) << "count \"" << count << "\"";
    }
}

TEST(ProjectReader, CountsBelowZeroEmptyTheField) {
    for (std::string count : {"-1", "-7", "+0"}) {
        Edited file;
        // An old line is put in first, because a memo that began empty could not show that the
        // reader cleared it.
        file.loaded.setLines("Memo2", {"old"});
        file.lines[kFirstCount] = count;
        // A count is the index of the last line, so "+0" announces one line and the file has to
        // supply it. The negative counts announce none and need no insertion.
        if (count == "+0") file.lines.insert(file.lines.begin() + kFirstCount + 1, "only");
        EXPECT_EQ(file.read(), "");
        EXPECT_EQ(file.loaded.lines("Memo2"), count == "+0" ? Lines{"only"} : Lines{}) << count;
        // Edit29 is the file's last line, so a right value there shows that the reader was still
        // in step after the memo.
        EXPECT_EQ(file.loaded.text("Edit29"), file.saved.text("Edit29")) << count;
    }
}

TEST(ProjectReader, CountThatIsNoWholeNumberStopsAfterTheName) {
    // Blanks around a digit are refused here, although a count that is nothing but a blank is
    // accepted as two lines.
    for (std::string count : {"x", "1.5", " 1", "1 ", "0x10", "99999999999", "--1", "+-1", "１"}) {
        Edited file;
        file.loaded.setLines("Memo2", {"old"});
        file.lines[kFirstCount] = count;
        EXPECT_EQ(file.read(), "line 256: \"" + count + "\" is not a whole number");
        EXPECT_EQ(file.loaded.text("Edit4"), file.saved.text("Edit4")) << count;
        EXPECT_EQ(file.loaded.lines("Memo2"), Lines{"old"}) << count;
        EXPECT_EQ(file.loaded.text("Edit5"), "") << count;
        EXPECT_EQ(file.loaded.text("Edit29"), Form().text("Edit29")) << count;
    }
}

TEST(ProjectReader, CountRunningPastTheEndTakesTheLinesThereAre) {
    // Both counts ask for more lines than are left. The larger is also the highest 32-bit int, so
    // adding one to get the number of lines would overflow in that type.
    for (std::string count : {"2147483647", "400"}) {
        Edited file;
        file.lines[kFirstCount] = count;
        EXPECT_EQ(file.read(), "the file ends after line " + std::to_string(file.lines.size()) + ", before its last value");
        // Everything behind the count line lands in Memo2, even lines that belonged to later
        // fields. That leaves nothing for Edit5, which stays empty.
        const Lines rest(file.lines.begin() + kFirstCount + 1, file.lines.end());
        EXPECT_EQ(file.loaded.lines("Memo2"), rest) << count;
        EXPECT_EQ(file.loaded.text("Edit5"), "") << count;
    }
}

TEST(ProjectReader, OtherTextsLeaveBoxesOptionsAndSwitchAlone) {
    Edited file;
    file.lines[186] = "2";      // CheckBox4
    file.lines[224] = "yes";    // RadioButton24
    file.lines[225] = "no";     // RadioButton25
    file.lines[252] = "";       // the outline type switch
    // The option is set before the read, so the check below can tell an untouched switch from one
    // that was cleared.
    file.loaded.setChecked("RadioButton2", true);
    EXPECT_EQ(file.read(), "");
    EXPECT_EQ(file.loaded.checked("CheckBox4"), Form().checked("CheckBox4"));
    EXPECT_EQ(file.loaded.checked("RadioButton24"), Form().checked("RadioButton24"));
    EXPECT_TRUE(file.loaded.checked("RadioButton2"));
    EXPECT_EQ(file.loaded.text("Edit29"), file.saved.text("Edit29"));
}

TEST(ProjectReader, SwitchShowsOrHidesTheTradeBlocks) {
    for (bool other : {true, false}) {
        Form saved, loaded;
        saved.setChecked(other ? "RadioButton2" : "RadioButton1", true);
        // The form starts in the opposite mode, so the read has to switch it; starting in the same
        // mode would pass without any reaction.
        loaded.setChecked(other ? "RadioButton1" : "RadioButton2", true);
        readProject(loaded, encodeLines(projectLines(saved)));
        EXPECT_EQ(loaded.otherEquipmentMode(), other);
        EXPECT_EQ(loaded.visible("Panel20"), other);
    }
}

TEST(ProjectReader, BoxesWithReactionSetTheModifiedFlag) {
    Form saved;
    // The box has to differ from the default of the form loaded into. Reading a value that is
    // already there leaves kidou at 0, as the second half checks.
    saved.setChecked("CheckBox42", !saved.checked("CheckBox42"));
    Form loaded;
    readProject(loaded, encodeLines(projectLines(saved)));
    EXPECT_EQ(loaded.kidou, 1);

    Form unchanged;
    readProject(unchanged, encodeLines(projectLines(Form())));
    EXPECT_EQ(unchanged.kidou, 0);
}

// The byte-order mark comes first, FE FF for big-endian and FF FE for little-endian, and tells the
// reader how to take the bytes after it.
std::string utf16(const std::string& utf8, bool bigEndian) {
    return (bigEndian ? "\xFE\xFF" : "\xFF\xFE") + utf::toUtf16(utf8, bigEndian);
}

TEST(ProjectReader, ReadsMarkedFilesAndOtherLineEnds) {
    Form saved = changedForm();
    // Windows-31J cannot hold this text, so the files in that encoding carry "x" in its place.
    saved.setText("Edit59", "😀 — 한");
    std::string lf, cr, text;
    for (const std::string& line : projectLines(saved)) {
        // Each line is encoded by itself. encodeLines changes to UTF-8 with a mark as soon as one
        // line does not fit, so without the swap this line would put a mark in the middle of the
        // file.
        const std::string ansi = encodeLines({line == saved.text("Edit59") ? "x" : line});
        // Cuts off the CR LF that encodeLines puts after the line, so that another line end can
        // take its place.
        const std::string bare = ansi.substr(0, ansi.size() - 2);
        lf += bare + "\n";
        cr += bare + "\r";
        text += line + "\r\n";
    }
    TempDir dir;
    const struct {
        std::string name, bytes;
        bool ansi;  // Windows-31J, so Edit59 was written as "x"
    } cases[] = {
        {"lf.kpl", lf, true},
        {"cr.kpl", cr, true},
        {"utf8.kpl", std::string(kUtf8Bom) + text, false},
        {"le.kpl", utf16(text, false), false},
        {"be.kpl", utf16(text, true), false},
    };
    for (const auto& c : cases) {
        writeBytes(dir / c.name, c.bytes);
        Form loaded;
        loaded.FileName = dir / c.name;
        Button2Click(loaded);
        EXPECT_EQ(differences(saved, loaded), c.ansi ? std::vector<std::string>{"Edit59"} : std::vector<std::string>{})
            << c.name;
        EXPECT_EQ(loaded.text("Edit59"), c.ansi ? "x" : saved.text("Edit59")) << c.name;
    }
}

// ---- random jobs

// A random value for every input of the project file, from characters that
// test the codec: both widths of katakana, "～" and "㈱", blanks of both
// widths, a tab, NUL, what looks like a byte-order mark or the workbook's
// escape form, and (in half the jobs) characters Windows-31J cannot hold.
class RandomJob {
public:
    // Even seeds keep to characters Windows-31J can hold, odd seeds may mix in others.
    explicit RandomJob(unsigned seed) : random_(seed), ansiOnly_(seed % 2 == 0) {}

    // Values are drawn in the order of controls(), so the same seed gives the same job again, and
    // a changed control list gives different jobs.
    Form make() {
        Form form;
        for (const Control& c : controls()) {
            if (!inProjectFile(c)) continue;
            switch (c.kind) {
            case Kind::Text:
            case Kind::List: form.setText(c.name, text()); break;
            case Kind::Box: form.setChecked(c.name, pick(2) == 1); break;
            // An option is set or left alone, not cleared, because clearing one directly could
            // leave its group with none set.
            case Kind::Option: if (pick(2) == 1) form.setChecked(c.name, true); break;
            case Kind::Lines: {
                // Gives 0 to 4 lines, and a line may itself be empty, so a memo without lines and
                // a memo with one empty line both occur.
                Lines lines(pick(5));
                for (std::string& line : lines) line = text();
                form.setLines(c.name, lines);
                break;
            }
            }
        }
        return form;
    }

private:
    // Returns 0 to n - 1. n must be at least 1, since for 0 the upper bound would wrap round to
    // the largest size.
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

    std::string text() {
        // The NUL is built with a length, because a string made from the literal "\0" would end
        // before it and be empty.
        static const std::vector<std::string> kAnsi = {"a", "Z", "0", "-1", " ", "\t", "　", "～", "㈱", "ｶ", "ﾟ",
                                                       "本", "社", "=", "\"", std::string(1, '\0'), "_x0041_"};
        static const std::vector<std::string> kOther = {"😀", "—", "한", "é", "\uFEFF", "\uFFFE", "\uFFFF"};
        std::string t;
        // Takes 0 to 11 pieces. A piece can be longer than one character, as "_x0041_" is.
        for (std::size_t n = pick(12); n > 0; --n) {
            // About one piece in four comes from the other list. For even seeds the first
            // condition already fails and no number is drawn.
            const bool other = !ansiOnly_ && pick(4) == 0;
            t += other ? kOther[pick(kOther.size())] : kAnsi[pick(kAnsi.size())];
        }
        return t;
    }

    std::mt19937 random_;
    bool ansiOnly_;
};

// The file as the reader may find it: as written, with its text in each
// encoding the reader takes, and with LF or CR line ends.
std::vector<std::pair<std::string, std::string>> encodings(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    // Steps past each replacement before searching on. For "\r\n\r\n" and the end "\r" it goes
    // from position 0 to 1 and finds the second pair there; without the step, replacing CR LF by
    // itself would never finish.
    auto withEnds = [](std::string t, const std::string& end) {
        for (std::size_t at = 0; (at = t.find("\r\n", at)) != std::string::npos; at += end.size())
            t.replace(at, 2, end);
        return t;
    };
    std::vector<std::pair<std::string, std::string>> files = {{"as written", encodeLines(lines)}};
    for (const std::string end : {"\r\n", "\n", "\r"}) {
        const std::string t = withEnds(text, end);
        files.push_back({"UTF-8", std::string(kUtf8Bom) + t});
        files.push_back({"UTF-16 LE", utf16(t, false)});
        files.push_back({"UTF-16 BE", utf16(t, true)});
        // A job written as UTF-8 has no Windows-31J form, so it gives 10 files instead of 13.
        // Changing line ends in the encoded bytes splits no character, because the second byte of
        // a two-byte code is 0x40 or higher.
        if (!files.front().second.starts_with(kUtf8Bom)) files.push_back({"Windows-31J", withEnds(files.front().second, end)});
    }
    return files;
}

TEST(ProjectFile, RandomJobsComeBackUnchangedInEveryEncoding) {
    TempDir dir;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("job " + std::to_string(seed));
        const Form saved = RandomJob(seed).make();
        // The save gets a copy because it writes to the form it is given, setting FileName at
        // least; saved stays as the constant to compare with.
        Form written = saved;
        saveProjectAs(written, dir / "job");  // through the disk, as a user saves
        Form loaded;
        loaded.FileName = dir / "job.kpl";
        Button2Click(loaded);
        EXPECT_EQ(differences(saved, loaded), std::vector<std::string>{});

        // These go straight to readProject without the disk. One job is thus read in all the
        // encodings it can take, not just the one the save chose.
        for (const auto& [encoding, bytes] : encodings(projectLines(saved))) {
            Form reread;
            readProject(reread, bytes);
            EXPECT_EQ(differences(saved, reread), std::vector<std::string>{}) << encoding;
        }
    }
}

// What cannot be opened loads nothing and says what it is. A FIFO or a
// device is never read: reading would wait for a writer or never end.
TEST(ProjectReader, WhatCannotBeOpenedLoadsNothingAndSaysWhy) {
    TempDir dir;
#ifndef _WIN32  // FIFOs and /dev are POSIX
    ASSERT_EQ(::mkfifo((dir / "fifo.kpl").c_str(), 0600), 0);
#endif
    // One byte more than 256 MB, which is 268435456 bytes, so this is the smallest size over the
    // limit.
    std::filesystem::resize_file(writeBytes(dir / "huge.kpl", ""), (std::uintmax_t(256) << 20) + 1);  // sparse
    using enum ReadFault;
    // cause is the system's error number where the system refused the path, and 0 where the reader
    // turned the file down by its own rule.
    const struct {
        std::string path, error;
        ReadFault fault;
        int cause;
    } cases[] = {
        {dir / "none.kpl", "Cannot open " + dir / "none.kpl" + ": No such file or directory", Refused, ENOENT},
        {dir / "", "Cannot open " + dir / "" + ": it is a folder, not a file", Folder, 0},
        {"", "Cannot open : No such file or directory", Refused, ENOENT},
#ifndef _WIN32
        {dir / "fifo.kpl", "Cannot open " + dir / "fifo.kpl" + ": it is not a regular file", NotRegularFile, 0},
        {"/dev/zero", "Cannot open /dev/zero: it is not a regular file", NotRegularFile, 0},
#endif
        {dir / "huge.kpl", "Cannot open " + dir / "huge.kpl" + ": the file is larger than 256 MB", TooLarge, 0},
    };
    // The form is filled with changed values first, so an opening that reset inputs to their
    // defaults before failing would be noticed.
    Form form = changedForm();
    const Form before = form;
    for (const auto& c : cases) {
        form.FileName = c.path;
        try {
            Button2Click(form);
            // Reached only if the opening threw nothing; without it a missing error would pass
            // unseen.
            ADD_FAILURE() << c.path << ": no error";
        } catch (const ReadError& e) {
            EXPECT_EQ(e.what(), c.error);
            EXPECT_EQ(e.path(), c.path);
            EXPECT_EQ(e.failure().fault, c.fault) << c.path;
            EXPECT_EQ(e.cause().value(), c.cause) << c.path;
        }
        EXPECT_TRUE(differences(before, form).empty()) << c.path;
    }
}

// Opening reads a file whole or not at all: a damaged file changes no input
// (the reader's own steps would have set those before the fault), and its
// error names the file, the line and the fault.
TEST(ProjectReader, OpeningADamagedFileChangesNothingAndNamesTheLine) {
    TempDir dir;
    using enum ReadFault;
    const struct {
        std::size_t keep;  // lines kept
        std::string count;  // line 256, where kept
        std::string error;
        ReadFailure failure;
    } cases[] = {
        {600, "x", "line 256: \"x\" is not a whole number", {NotWholeNumber, 256, "x"}},
        {100, "", "the file ends after line 100, before its last value", {EndsEarly, 100}},
        {0, "", "the file is empty", {Empty}},
    };
    for (const auto& c : cases) {
        Lines lines = projectLines(changedForm());
        if (!c.count.empty()) lines[kFirstCount] = c.count;
        // Taking the smaller number keeps resize from adding empty lines: 600 is more than the
        // file has and stands for the whole file.
        lines.resize(std::min(lines.size(), c.keep));
        writeBytes(dir / "job.kpl", encodeLines(lines));
        Form form;
        form.FileName = dir / "job.kpl";
        try {
            Button2Click(form);
            ADD_FAILURE() << c.error << ": no error";
        } catch (const ReadError& e) {
            EXPECT_EQ(e.what(), dir / "job.kpl" + ": " + c.error);
            EXPECT_EQ(e.path(), dir / "job.kpl");
            EXPECT_EQ(e.failure().fault, c.failure.fault) << c.error;
            EXPECT_EQ(e.failure().line, c.failure.line) << c.error;
            EXPECT_EQ(e.failure().value, c.failure.value) << c.error;
        }
        // In the first case the 255 lines before the bad count hold changed values, so a reader
        // working directly on this form would have left many differences.
        EXPECT_TRUE(differences(Form(), form).empty()) << c.error;
        // The saved CheckBox42 is flipped, and setting it on this form would have raised the flag.
        EXPECT_EQ(form.kidou, 0) << c.error;
    }
}

// ---- save paths and writing

TEST(SavePaths, ExtensionIsTheLastThreeCharactersExactly) {
    Form form;
    setDocumentDate(form);  // 2024, 7, 15
    // The test for the extension is exact about case: "abc.KPL" counts as having none, gets ".kpl"
    // added, and keeps ".KPL" in the backup's name.
    const struct {
        std::string chosen, mainPath, fileName, backupPath;
    } cases[] = {
        {"/jobs/abc", "/jobs/abc.kpl", "/jobs/abc", "/jobs/abc[2024715].bak"},
        {"/jobs/abc.kpl", "/jobs/abc.kpl", "/jobs/abc", "/jobs/abc[2024715].bak"},
        {"/jobs/abc.KPL", "/jobs/abc.KPL.kpl", "/jobs/abc.KPL", "/jobs/abc.KPL[2024715].bak"},
        // Ending in kpl is the extension, but only a real ".kpl" leaves the backup's name.
        {"/jobs/abckpl", "/jobs/abckpl", "/jobs/abckpl", "/jobs/abckpl[2024715].bak"},
        {"/jobs/工事kpl", "/jobs/工事kpl", "/jobs/工事kpl", "/jobs/工事kpl[2024715].bak"},
        {"/jobs/sub/kpl", "/jobs/sub/kpl", "/jobs/sub/kpl", "/jobs/sub/kpl[2024715].bak"},
        {"/jobs/sub/.kpl", "/jobs/sub/.kpl", "/jobs/sub/", "/jobs/sub/[2024715].bak"},
    };
    for (const auto& c : cases) {
        const SavePaths paths = savePaths(form, c.chosen);
        EXPECT_EQ(paths.mainPath, c.mainPath);
        EXPECT_EQ(paths.fileName, c.fileName);
        EXPECT_EQ(paths.backupPath, c.backupPath);
    }
}

TEST(SavePaths, BackupDateIsOneDayOrASafeName) {
    // Month and day are joined as typed while only one date can be read from the digits, and are
    // padded to two digits otherwise: 7 and 15 give "715", but 1 and 11 would give the same "111"
    // as 11 and 1, so they become "0111" and "1101". Characters unfit for a file name turn into a
    // percent sign and two hex digits.
    const struct {
        std::string year, month, day, date;
    } cases[] = {
        {"2024", "7", "15", "2024715"},  // a name no other day has stays as it was
        {"2024", "12", "18", "20241218"},
        {"2024", "1", "11", "20240111"},  // 2024111 would be 1/11 and 11/1
        {"2024", "11", "1", "20241101"},
        {"2024", "1", "05", "20240105"},  // 202410 5 would be 10/5 too
        {"2024", "01", "11", "20240111"},  // the same day, the same name
        {"2026/12/18", "12", "18", "2026%2F12%2F181218"},  // the whole date in the year
        {"../x", "", "", "%2E%2E%2Fx"},
        {"/../../../escaped", "", "", "%2F%2E%2E%2F%2E%2E%2F%2E%2E%2Fescaped"},
        {"a\\b", "", "", "a%5Cb"},
        {"x:y", "", "", "x%3Ay"},
        {"*?\"<>|", "", "", "%2A%3F%22%3C%3E%7C"},
        {"100%", "", "", "100%25"},
        {"\x1b]0;t\a", "", "", "%1B%5D0%3Bt%07"},
        {"CON", "", "", "CON"},  // job[CON].bak names no device
        {"令和6年", "7", "15", "令和6年715"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(backupDate(c.year, c.month, c.day), c.date) << c.year;

    // A long text fits, and two that differ only at their ends still differ.
    const std::string longText(300, 'x');
    const std::string cut = backupDate(longText, "", ""), other = backupDate(longText + "y", "", "");
    EXPECT_LE(cut.size(), 64u);
    EXPECT_NE(cut, other);
    // The limit holds for the escaped name: 100 slashes become "%2F" a hundred times, 300
    // characters, and have to be cut. A "~" in the result marks the cut.
    EXPECT_LE(backupDate(std::string(100, '/'), "", "").size(), 64u);
    EXPECT_NE(backupDate(std::string(100, '/'), "", "").find('~'), std::string::npos);
}

TEST(SavePaths, EveryDateOfAYearHasABackupOfItsOwn) {
    std::set<std::string> names;
    for (unsigned month = 1; month <= 12; ++month) {
        for (unsigned day = 1; day <= 31; ++day) {
            // Leaves out days the calendar does not have, such as 30 February. 2024 is a leap
            // year, hence the 366 names at the end.
            if (!std::chrono::year_month_day(std::chrono::year(2024), std::chrono::month(month), std::chrono::day(day)).ok())
                continue;
            // insert reports false for a name already in the set, which means two dates would
            // share one backup.
            const bool unique = names.insert(backupDate("2024", std::to_string(month), std::to_string(day))).second;
            EXPECT_TRUE(unique) << month << "/" << day;
        }
    }
    EXPECT_EQ(names.size(), 366u);
}

TEST(SavePaths, DialogHelpers) {
    Form form;
    form.setText("Edit55", "");
    EXPECT_EQ(suggestedFileName(form), "");
    // The suggestion is cut after its last "\\", "/" or ":", so the part in front goes too:
    // "施工計画書【1/2期】" leaves "2期】".
    const struct {
        std::string job, suggested;
    } names[] = {
        {"本社ビル", "施工計画書【本社ビル】"},
        {"A棟\\B棟", "B棟】"},
        {"1/2期", "2期】"},
        {"C:工事", "工事】"},
    };
    for (const auto& n : names) {
        form.setText("Edit55", n.job);
        EXPECT_EQ(suggestedFileName(form), n.suggested) << n.job;
    }
    EXPECT_EQ(initialFolder("/jobs/abc"), "/jobs/");
    EXPECT_EQ(initialFolder("abc"), "");
    EXPECT_EQ(initialFolder(""), "");
}

TEST(SaveProject, BackupFollowsTheDocumentDate) {
    TempDir dir;
    Form form;
    setDocumentDate(form);  // 2024, 7, 15
    form.setText("Edit55", "first");
    saveProjectAs(form, dir / "abc.kpl");
    // FileName is kept without the extension, even though the chosen path had it.
    EXPECT_EQ(form.FileName, dir / "abc");
    form.setText("Edit55", "second");
    saveProjectAs(form, dir / "abc.kpl");
    // The second save had the same date and replaced the first backup, so "first" is gone. The new
    // day gives the third save a file of its own and leaves "second" in place.
    form.setText("Edit92", "16");
    form.setText("Edit55", "third");
    saveProjectAs(form, dir / "abc");

    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"abc.kpl", "abc[2024715].bak", "abc[2024716].bak"}));
    EXPECT_EQ(decodeLines(readBytes(dir / "abc[2024715].bak")).at(4), "second");
    EXPECT_EQ(decodeLines(readBytes(dir / "abc[2024716].bak")).at(4), "third");
    EXPECT_EQ(decodeLines(readBytes(dir / "abc.kpl")).at(4), "third");
}

TEST(SaveProject, FailedMainFileWritesNoBackup) {
    TempDir dir;
    // The two obstacles fail differently: "plain" is a file where the path needs a folder, and
    // "taken.kpl" is a folder where the project file should go.
    writeBytes(dir / "plain", "not a folder");
    fs::create_directory(dir / "taken.kpl");
    Form form;
    for (const std::string& chosen : {dir / "plain/abc", dir / "taken.kpl"}) {
        EXPECT_THROW(saveProjectAs(form, chosen), FileError) << chosen;
    }
    // The full listing also shows that no backup and no temporary file was left behind.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"plain", "taken.kpl"}));
    EXPECT_TRUE(fs::is_empty(dir / "taken.kpl"));
    EXPECT_EQ(readBytes(dir / "plain"), "not a folder");
}

// The backup is checked before the project file is written: a save that
// cannot make it leaves the old project file and FileName as they were.
TEST(SaveProject, BackupThatCannotBeWrittenChangesNothing) {
    TempDir dir;
    Form form;
    setDocumentDate(form);  // 2024, 7, 15
    writeBytes(dir / "abc.kpl", "old");
    // The main name has 249 bytes and fits the usual limit of 255, while "[2024715].bak" adds 13
    // to the 245 and makes 258, so only the backup fails.
    writeBytes(dir / (std::string(245, 'n') + ".kpl"), "old long");
    fs::create_directory(dir / "abc[2024715].bak");
    const std::string longName = dir / std::string(245, 'n');  // its backup's name is over 255 bytes
    for (const std::string& chosen : {dir / "abc", longName}) {
        // A marker value, set anew for each case, shows whether the failed save touched FileName.
        form.FileName = "before";
        try {
            saveProjectAs(form, chosen);
            ADD_FAILURE() << "no error for " << chosen;
        } catch (const FileError& e) {
            // The message has to name the backup; an error about the main file would mean that the
            // save failed for another reason.
            EXPECT_NE(std::string(e.what()).find("].bak"), std::string::npos) << e.what();
        }
        EXPECT_EQ(form.FileName, "before");
    }
    EXPECT_EQ(readBytes(dir / "abc.kpl"), "old");
    EXPECT_EQ(readBytes(dir / (std::string(245, 'n') + ".kpl")), "old long");
    EXPECT_EQ(dir.entries().size(), 3u);
}

TEST(SaveProject, WriteFailingHalfwayLeavesTheOldFileIntact) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no file size limit for a process";
#else
    TempDir dir;
    Form form = changedForm();
    saveProjectAs(form, dir / "abc.kpl");
    const std::string good = readBytes(dir / "abc.kpl");
    // The file must be well over the 1000 bytes allowed below, or the write would succeed and the
    // test would prove nothing.
    ASSERT_GT(good.size(), 4096u);

    form.setText("Edit55", "changed");
    {
        // The block ends the limit right after the failed save, so later writes of this process
        // are not held to 1000 bytes.
        const testing::FileSizeLimit limit(1000);
        EXPECT_THROW(saveProjectAs(form, dir / "abc.kpl"), FileError);
    }

    EXPECT_EQ(readBytes(dir / "abc.kpl"), good);
    const auto entries = dir.entries();
    // The two entries are the project file and the backup from the first, successful save.
    EXPECT_EQ(entries.size(), 2u) << "a temporary file was left behind";
#endif
}

}  // namespace
}  // namespace krb::files
