// The job information and basic information screens. A frame lists its
// inputs in screen order; the construction structure chart lists the company
// frame, then the subcontractor frames.
#include <array>
#include <string>
#include <vector>

#include "inputs/registry.h"
#include "inputs/registry_rows.h"

namespace krb {

namespace {

using Entries = std::vector<std::string>;

// Both ends are included: numbers(1, 7) gives the seven entries "1" to "7". A first above last
// gives an empty list.
Entries numbers(int first, int last) {
    Entries entries;
    for (int n = first; n <= last; ++n) entries.push_back(std::to_string(n));
    return entries;
}

// The subcontractor frames of the construction structure chart: three fields
// each, numbered on from the first.
struct SubcontractorFrame {
    // The views point at string literals, which live as long as the program, so copies of a frame
    // stay valid.
    std::string_view frame, code;
    int firstEdit;
};
// projectControls() and projectGroups() both walk this table, which keeps the fields and their
// frames in the same order. First numbers rise by three because a frame uses three: GroupBox33 has
// Edit186 to Edit188, and GroupBox35 goes on at Edit189. GroupBox34 is absent because it is the
// frame around these.
constexpr std::array<SubcontractorFrame, 8> kSubcontractorFrames{{
    {"GroupBox33", "A-1", 186}, {"GroupBox35", "B-1", 189}, {"GroupBox36", "C-1", 192},
    {"GroupBox37", "D-1", 195}, {"GroupBox38", "A-2", 198}, {"GroupBox39", "B-2", 201},
    {"GroupBox40", "E-1", 204}, {"GroupBox41", "F-1", 207},
}};
// In field order: the label at index i belongs to the input numbered firstEdit + i. The blanks
// within the labels are part of the text shown.
constexpr std::array<std::string_view, 3> kSubcontractorLabels{
    "会        社        名", "安全衛生責任者", "主  任  技  術  者"};

std::string subcontractorHeading(std::string_view code) {
    return "協力業者　(" + std::string(code) + ")";
}

// The document date is today's after every start, and the divider page box
// is read by nothing: neither is kept in a file.
constexpr std::array<std::string_view, 4> kKeptInNoFile{"Edit90", "Edit91", "Edit92", "CheckBox81"};

}  // namespace

// Each screen gets its own table, since a Table stamps one screen on its rows. The results are
// joined with the job information first, and the few inputs kept in no file are picked out by name
// at the end.
std::vector<Control> projectControls() {
    using namespace reaction;
    using namespace rows;

    const Entries structures = {
        "木造", "軽量鉄骨造・S造", "重量鉄骨造・S造", "鉄筋コンクリート造・RC造",
        "鉄骨鉄筋コンクリート造・SRC造",
    };

    Table job(Screen::JobInfo, kept_in::kProjectFile);
    job.add("Panel12", {
        text("Edit55", "工 事 名", "〇〇〇〇新築電気設備工事", kFlag | kClear).tile("navy"),
        text("Edit59", "工事場所", "〇〇県〇〇市〇〇町〇丁目〇番地", kFlag | kClear).tile("navy"),
        text("Edit84", "着工年月日", "2020/5/1", kFlagMouse).tile("teal"),
        text("Edit85", "完成年月日", "2020/12/30", kFlagMouse).tile("teal"),
    });
    // The table marks these three for the project file like their neighbours; the last loop of
    // this function takes that mark away again.
    job.add("DocumentDate", {
        text("Edit90", "西暦", "", kFlag).unit("年").centred(),
        text("Edit91", "", "", kFlag).unit("月").centred().sameRow(),
        text("Edit92", "", "", kFlag).unit("日").centred().sameRow(),
    });
    // Three lines of three inputs: a firm, its person in charge and a telephone number. The first
    // of each line has no sameRow() and so starts a new line. The numbers in the names do not
    // follow the screen order.
    job.add("Panel11", {
        text("Edit63", "発 注 者", "△△△△株式会社", kFlag | kClear).tile("navy"),
        text("Edit177", "監 督 者", "〇〇発男", kFlag | kClear).tile("navy").sameRow(),
        text("Edit179", "電話", "0000-000-0001", kFlag | kClear).tile("navy").sameRow(),
        text("Edit65", "設計監理", "〇〇建築設計事務所", kFlag | kClear).tile("navy"),
        text("Edit178", "監 理 者", "〇〇監太", kFlag | kClear).tile("navy").sameRow(),
        text("Edit181", "電話", "0000-000-0002", kFlag | kClear).tile("navy").sameRow(),
        text("Edit61", "元請業者", "□□□□株式会社", kFlag | kClear).tile("navy"),
        text("Edit176", "現場代理人", "〇〇建作", kFlag | kClear).tile("navy").sameRow(),
        text("Edit180", "電話", "0000-000-0003", kFlag | kClear).tile("navy").sameRow(),
    });
    // Table::add() combines its own files with those a row already has, so these rows end up in
    // both the settings file and the project file.
    job.add("Panel23", {
        text("Edit1", "会 社 名", "〇〇〇〇株式会社", kFlag | kClear).tile("navy").alsoInSettings(),
        text("Edit2", "営業所名", "", kFlag | kClear).tile("navy").alsoInSettings(),
        text("Edit12", "現場代理人", "〇〇一郎", kFlag | kClear).tile("navy").alsoInSettings(),
        text("Edit3", "電話", "000-000-0000", kFlag | kClear).tile("navy").alsoInSettings(),
        list("ComboBox10", "色No.", "55", numbers(0, 56), kNone).alsoInSettings(),
    });

    Table basic(Screen::BasicInfo, kept_in::kProjectFile);
    // Edit214 and ComboBox96 stand inside the caption of CheckBox47, whose long run of blanks
    // leaves room for them. They refer to that box by name, so they can be listed after the later
    // boxes. A change to the caption's blanks affects the space they have.
    basic.add("GroupBox42", {
        box("CheckBox42", "総則", true, kFlag),
        box("CheckBox43", "建設概要", true, kFlag),
        box("CheckBox44", "設備概要", true, kFlag),
        box("CheckBox45", "工事監理体制", true, kFlag),
        box("CheckBox46", "施工管理体制", true, kFlag),
        box("CheckBox47", "全体工程表 ( 開始日                 　    　　　     段 )", true, kFlag),
        box("CheckBox48", "仮設計画", true, kFlag),
        box("CheckBox49", "機器搬入計画(一般事項)", true, kFlag),
        box("CheckBox50", "機器搬入計画(重量物)", true, kFlag),
        box("CheckBox51", "官公庁届出書類一覧表", true, kFlag),
        box("CheckBox52", "工事区分確認表", true, kFlag),
        box("CheckBox53", "主要資材メーカーリスト", true, kFlag),
        box("CheckBox54", "施工図作成予定表", true, kFlag),
        box("CheckBox55", "安全管理", true, kFlag),
        box("CheckBox56", "緊急連絡体制", true, kFlag),
        box("CheckBox57", "検査計画", true, kFlag),
        box("CheckBox58", "引渡計画", true, kFlag),
        text("Edit214", "", "****/**/**", kFlagClick).centred().inCaptionOf("CheckBox47"),
        list("ComboBox96", "", "1", numbers(1, 7), kFlag).sameRow().inCaptionOf("CheckBox47"),
        box("CheckBox59", "日曜日を着色する", true, kNone),
        box("CheckBox81", "仕切りページを使う", true, kFlag),
    });
    // A row with an empty label continues the heading above it: 適用図書 covers Edit123 to Edit127,
    // for example. Removing a labelled row would put its continuation rows under the heading
    // before it.
    basic.add("GroupBox16", {
        text("Edit122", "工事内容", "電気設備工事", kFlag),
        text("Edit123", "適用図書", "(1) 現説事項及び現場説明に対する質疑回答書", kFlag),
        text("Edit124", "", "(2) 特記仕様書", kFlag),
        text("Edit125", "", "(3) 設計図", kFlag),
        text("Edit126", "", "(4) 公共建築工事標準仕様書（電気設備工事編)", kFlagKey),
        text("Edit127", "", "", kFlag),
        text("Edit128", "参考図書", "(1) 電気設備工事技術基準", kFlag),
        text("Edit129", "", "(2) 内線規程", kFlag),
        text("Edit130", "", "", kFlag),
        text("Edit131", "現場\n施工方針", "(1) 電気設備工事技術基準", kFlag),
        text("Edit132", "", "(2) 公害発生防止に努める。", kFlag),
        text("Edit133", "", "(3) 建設副産物の再利用に努める。", kFlag),
    });
    // The TEL inputs Edit211 to Edit213 share the line of the name they follow, so the pairs must
    // stay together. Edit210 has a line to itself and carries TEL in its own label.
    basic.add("ProjectOutline", {
        text("Edit108", "建物用途", "", kFlag | kClear).tile("darkgreen"),
        text("Edit111", "延べ床面積", "", kFlag | kClear).unit("㎡").tile("darkgreen"),
        text("Edit134", "建築業者", "", kFlag | kClear),
        text("Edit135", "施工業者", "", kFlag | kClear),
        list("ComboBox15", "建築構造", "重量鉄骨造・S造", structures, kNone),
        list("ComboBox16", "建築高さ", "10\t", numbers(3, 100), kNone).unit("ｍ"),
        text("Edit109", "地下", "0", kClear).unit("階").centred(),
        text("Edit110", "階数", "1", kClear).unit("階").centred(),
        text("Edit136", "設計事務所  （監理者名）", "", kFlag | kClear),
        text("Edit211", "TEL", "", kFlag | kClear).centred().sameRow(),
        text("Edit137", "元請業者  （現場代理人）", "", kFlag | kClear),
        text("Edit212", "TEL", "", kFlag | kClear).centred().sameRow(),
        text("Edit138", "施工業者  （現場代理人）", "", kFlag | kClear),
        text("Edit213", "TEL", "", kFlag | kClear).centred().sameRow(),
        text("Edit210", "現場事務所　               TEL", "", kFlag | kClear),
    });

    basic.add("GroupBox32", {
        text("Edit182", "営業担当責任者", "", kFlag),
        text("Edit183", "安全衛生推進者", "", kFlag),
        text("Edit184", "現  場  代  理  人", "", kFlag),
        text("Edit185", "安全衛生責任者", "", kFlag),
    });
    // The inputs are made from the table: for GroupBox36, whose first number is 192, field(0) to
    // field(2) give Edit192, Edit193 and Edit194. The lambda holds f by reference and is used only
    // within the same pass.
    for (const SubcontractorFrame& f : kSubcontractorFrames) {
        const auto field = [&f](int i) {
            return text("Edit" + std::to_string(f.firstEdit + i),
                        std::string(kSubcontractorLabels[std::size_t(i)]), "", kFlag);
        };
        basic.add(std::string(f.frame), {field(0), field(1), field(2)});
    }

    std::vector<Control> rows = job.take();
    // The vector returned by take() lives until the loop ends, so its controls can be moved out
    // one by one.
    for (Control& c : basic.take()) rows.push_back(std::move(c));
    // This has to come after the tables are built: Table::add() puts the project file into each
    // row, so a row declared with no file would still gain it. The assignment replaces the whole
    // set of files instead of adding to it.
    for (Control& c : rows)
        for (std::string_view unsaved : kKeptInNoFile)
            if (c.name == unsaved) c.files = kept_in::kNoFile;
    return rows;
}

// The calls are chained on one Frames object, so their order carries meaning: note() and sameRow()
// change the frame just added, and onScreen() affects the frames after it.
std::vector<Group> projectGroups() {
    rows::Frames frames(Screen::JobInfo);
    frames.add("Panel12", "", "")
        .add("DocumentDate", "", "Panel12").sameRow()
        .add("Panel11", "", "")
        .add("Panel23", "基本情報", "");
    // From here on, frames belong to the basic information screen, including those added in the
    // loop below. Both notes go to GroupBox42, the last frame added before them.
    frames.onScreen(Screen::BasicInfo)
        .add("GroupBox42", "もくじ", "")
        .note("※現場の規模により必要ない項目は")
        .note("チェックを外すことで作成されなくなります。")
        .add("GroupBox16", "総則", "").sameRow()
        .add("ProjectOutline", "工事概要", "")
        .add("GroupBox34", "施工体制情報", "").sameRow()
        // The company frame is headed by the label Label221, which follows Edit1.
        .add("GroupBox32", "", "GroupBox34");
    // These follow GroupBox32, so the company frame stays first within GroupBox34. Names come from
    // the table that also names the groups of the controls.
    for (const SubcontractorFrame& f : kSubcontractorFrames)
        frames.add(std::string(f.frame), subcontractorHeading(f.code), "GroupBox34");
    return frames.take();
}

}  // namespace krb
