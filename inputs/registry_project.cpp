// The job information and basic information screens.
#include "inputs/registry.h"

#include <array>

namespace krb {

namespace {

using namespace reaction;

std::vector<std::string> numbers(int first, int last) {
    std::vector<std::string> out;
    for (int n = first; n <= last; ++n) out.push_back(std::to_string(n));
    return out;
}

// Stamps the screen and the frame onto the rows that sit in it.
void place(std::vector<Control>& out, Screen screen, std::string_view group, std::vector<Control> rows) {
    for (Control& c : rows) {
        c.screen = screen;
        c.group = group;
        out.push_back(std::move(c));
    }
}

// The subcontractor frames of the construction structure chart: three fields
// each, numbered on from the first.
struct SubcontractorFrame {
    std::string_view frame, code;
    int firstEdit;
};
constexpr std::array<SubcontractorFrame, 8> kSubcontractorFrames{{
    {"GroupBox33", "A-1", 186}, {"GroupBox35", "B-1", 189}, {"GroupBox36", "C-1", 192},
    {"GroupBox37", "D-1", 195}, {"GroupBox38", "A-2", 198}, {"GroupBox39", "B-2", 201},
    {"GroupBox40", "E-1", 204}, {"GroupBox41", "F-1", 207},
}};
constexpr std::array<std::string_view, 3> kSubcontractorLabels{
    "会        社        名", "安全衛生責任者", "主  任  技  術  者"};
constexpr std::string_view kSubcontractorHeading = "協力業者　(";

std::string subcontractorHeading(std::string_view code) {
    return std::string(kSubcontractorHeading) + std::string(code) + ")";
}

// The date is today's after every start; the company's standing data also
// live in the settings file.
constexpr std::array<std::string_view, 4> kKeptInNoFile{"Edit90", "Edit91", "Edit92", "CheckBox81"};
constexpr std::array<std::string_view, 5> kAlsoInSettings{"Edit1", "Edit2", "Edit12", "Edit3", "ComboBox10"};

unsigned filesFor(std::string_view name) {
    for (std::string_view n : kKeptInNoFile)
        if (n == name) return kept_in::kNoFile;
    for (std::string_view n : kAlsoInSettings)
        if (n == name) return kept_in::kProjectFile | kept_in::kSettingsFile;
    return kept_in::kProjectFile;
}

}  // namespace

std::vector<Control> projectControls() {
    std::vector<Control> rows;
    place(rows, Screen::JobInfo, "Panel12", {
        {.name = "Edit55", .kind = Kind::Text, .label = "工 事 名", .defaultValue = "〇〇〇〇新築電気設備工事", .reactions = kFlag | kClear, .tile = "navy"},
        {.name = "Edit59", .kind = Kind::Text, .label = "工事場所", .defaultValue = "〇〇県〇〇市〇〇町〇丁目〇番地", .reactions = kFlag | kClear, .tile = "navy"},
        {.name = "Edit84", .kind = Kind::Text, .label = "着工年月日", .defaultValue = "2020/5/1", .reactions = kFlagMouse, .tile = "teal"},
        {.name = "Edit85", .kind = Kind::Text, .label = "完成年月日", .defaultValue = "2020/12/30", .reactions = kFlagMouse, .tile = "teal"},
    });
    place(rows, Screen::JobInfo, "DocumentDate", {
        {.name = "Edit90", .kind = Kind::Text, .label = "西暦", .reactions = kFlag, .unit = "年", .centred = true},
        {.name = "Edit91", .kind = Kind::Text, .label = "", .reactions = kFlag, .unit = "月", .centred = true, .sameRow = true},
        {.name = "Edit92", .kind = Kind::Text, .label = "", .reactions = kFlag, .unit = "日", .centred = true, .sameRow = true},
    });
    place(rows, Screen::JobInfo, "Panel11", {
        {.name = "Edit63", .kind = Kind::Text, .label = "発 注 者", .defaultValue = "△△△△株式会社", .reactions = kFlag | kClear, .tile = "navy"},
        {.name = "Edit177", .kind = Kind::Text, .label = "監 督 者", .defaultValue = "〇〇発男", .reactions = kFlag | kClear, .tile = "navy", .sameRow = true},
        {.name = "Edit179", .kind = Kind::Text, .label = "電話", .defaultValue = "0000-000-0001", .reactions = kFlag | kClear, .tile = "navy", .sameRow = true},
        {.name = "Edit65", .kind = Kind::Text, .label = "設計監理", .defaultValue = "〇〇建築設計事務所", .reactions = kFlag | kClear, .tile = "navy"},
        {.name = "Edit178", .kind = Kind::Text, .label = "監 理 者", .defaultValue = "〇〇監太", .reactions = kFlag | kClear, .tile = "navy", .sameRow = true},
        {.name = "Edit181", .kind = Kind::Text, .label = "電話", .defaultValue = "0000-000-0002", .reactions = kFlag | kClear, .tile = "navy", .sameRow = true},
        {.name = "Edit61", .kind = Kind::Text, .label = "元請業者", .defaultValue = "□□□□株式会社", .reactions = kFlag | kClear, .tile = "navy"},
        {.name = "Edit176", .kind = Kind::Text, .label = "現場代理人", .defaultValue = "〇〇建作", .reactions = kFlag | kClear, .tile = "navy", .sameRow = true},
        {.name = "Edit180", .kind = Kind::Text, .label = "電話", .defaultValue = "0000-000-0003", .reactions = kFlag | kClear, .tile = "navy", .sameRow = true},
    });
    place(rows, Screen::JobInfo, "Panel23", {
        {.name = "Edit1", .kind = Kind::Text, .label = "会 社 名", .defaultValue = "〇〇〇〇株式会社", .reactions = kFlag | kClear, .tile = "navy"},
        {.name = "Edit2", .kind = Kind::Text, .label = "営業所名", .reactions = kFlag | kClear, .tile = "navy"},
        {.name = "Edit12", .kind = Kind::Text, .label = "現場代理人", .defaultValue = "〇〇一郎", .reactions = kFlag | kClear, .tile = "navy"},
        {.name = "Edit3", .kind = Kind::Text, .label = "電話", .defaultValue = "000-000-0000", .reactions = kFlag | kClear, .tile = "navy"},
        {.name = "ComboBox10", .kind = Kind::List, .label = "色No.", .defaultValue = "55", .choices = numbers(0, 56)},
    });
    place(rows, Screen::BasicInfo, "GroupBox42", {
        {.name = "CheckBox42", .kind = Kind::Box, .label = "総則", .defaultValue = "1", .reactions = kFlag},
        {.name = "CheckBox43", .kind = Kind::Box, .label = "建設概要", .defaultValue = "1", .reactions = kFlag},
        {.name = "CheckBox44", .kind = Kind::Box, .label = "設備概要", .defaultValue = "1", .reactions = kFlag},
        {.name = "CheckBox45", .kind = Kind::Box, .label = "工事監理体制", .defaultValue = "1", .reactions = kFlag},
        {.name = "CheckBox46", .kind = Kind::Box, .label = "施工管理体制", .defaultValue = "1", .reactions = kFlag},
        {.name = "CheckBox47", .kind = Kind::Box, .label = "全体工程表 ( 開始日                 　    　　　     段 )", .defaultValue = "1", .reactions = kFlag},
        {.name = "CheckBox48", .kind = Kind::Box, .label = "仮設計画", .defaultValue = "1", .reactions = kFlag},
        {.name = "CheckBox49", .kind = Kind::Box, .label = "機器搬入計画(一般事項)", .defaultValue = "1", .reactions = kFlag},
        {.name = "CheckBox50", .kind = Kind::Box, .label = "機器搬入計画(重量物)", .defaultValue = "1", .reactions = kFlag},
        {.name = "CheckBox51", .kind = Kind::Box, .label = "官公庁届出書類一覧表", .defaultValue = "1", .reactions = kFlag},
        {.name = "CheckBox52", .kind = Kind::Box, .label = "工事区分確認表", .defaultValue = "1", .reactions = kFlag},
        {.name = "CheckBox53", .kind = Kind::Box, .label = "主要資材メーカーリスト", .defaultValue = "1", .reactions = kFlag},
        {.name = "CheckBox54", .kind = Kind::Box, .label = "施工図作成予定表", .defaultValue = "1", .reactions = kFlag},
        {.name = "CheckBox55", .kind = Kind::Box, .label = "安全管理", .defaultValue = "1", .reactions = kFlag},
        {.name = "CheckBox56", .kind = Kind::Box, .label = "緊急連絡体制", .defaultValue = "1", .reactions = kFlag},
        {.name = "CheckBox57", .kind = Kind::Box, .label = "検査計画", .defaultValue = "1", .reactions = kFlag},
        {.name = "CheckBox58", .kind = Kind::Box, .label = "引渡計画", .defaultValue = "1", .reactions = kFlag},
        {.name = "Edit214", .kind = Kind::Text, .label = "", .defaultValue = "****/**/**", .reactions = kFlagClick, .centred = true},
        {.name = "ComboBox96", .kind = Kind::List, .label = "", .defaultValue = "1", .choices = numbers(1, 7), .reactions = kFlag, .sameRow = true},
        {.name = "CheckBox59", .kind = Kind::Box, .label = "日曜日を着色する", .defaultValue = "1"},
        {.name = "CheckBox81", .kind = Kind::Box, .label = "仕切りページを使う", .defaultValue = "1", .reactions = kFlag},
    });
    place(rows, Screen::BasicInfo, "GroupBox16", {
        {.name = "Edit122", .kind = Kind::Text, .label = "工事内容", .defaultValue = "電気設備工事", .reactions = kFlag},
        {.name = "Edit123", .kind = Kind::Text, .label = "適用図書", .defaultValue = "(1) 現説事項及び現場説明に対する質疑回答書", .reactions = kFlag},
        {.name = "Edit124", .kind = Kind::Text, .label = "", .defaultValue = "(2) 特記仕様書", .reactions = kFlag},
        {.name = "Edit125", .kind = Kind::Text, .label = "", .defaultValue = "(3) 設計図", .reactions = kFlag},
        {.name = "Edit126", .kind = Kind::Text, .label = "", .defaultValue = "(4) 公共建築工事標準仕様書（電気設備工事編)", .reactions = kFlagKey},
        {.name = "Edit127", .kind = Kind::Text, .label = "", .reactions = kFlag},
        {.name = "Edit128", .kind = Kind::Text, .label = "参考図書", .defaultValue = "(1) 電気設備工事技術基準", .reactions = kFlag},
        {.name = "Edit129", .kind = Kind::Text, .label = "", .defaultValue = "(2) 内線規程", .reactions = kFlag},
        {.name = "Edit130", .kind = Kind::Text, .label = "", .reactions = kFlag},
        {.name = "Edit131", .kind = Kind::Text, .label = "現場\n施工方針", .defaultValue = "(1) 電気設備工事技術基準", .reactions = kFlag},
        {.name = "Edit132", .kind = Kind::Text, .label = "", .defaultValue = "(2) 公害発生防止に努める。", .reactions = kFlag},
        {.name = "Edit133", .kind = Kind::Text, .label = "", .defaultValue = "(3) 建設副産物の再利用に努める。", .reactions = kFlag},
    });
    place(rows, Screen::BasicInfo, "ProjectOutline", {
        {.name = "Edit108", .kind = Kind::Text, .label = "建物用途", .reactions = kFlag | kClear, .tile = "darkgreen"},
        {.name = "Edit111", .kind = Kind::Text, .label = "延べ床面積", .reactions = kFlag | kClear, .unit = "㎡", .tile = "darkgreen"},
        {.name = "Edit134", .kind = Kind::Text, .label = "建築業者", .reactions = kFlag | kClear},
        {.name = "Edit135", .kind = Kind::Text, .label = "施工業者", .reactions = kFlag | kClear},
        {.name = "ComboBox15", .kind = Kind::List, .label = "建築構造", .defaultValue = "重量鉄骨造・S造", .choices = {"木造", "軽量鉄骨造・S造", "重量鉄骨造・S造", "鉄筋コンクリート造・RC造", "鉄骨鉄筋コンクリート造・SRC造"}},
        {.name = "ComboBox16", .kind = Kind::List, .label = "建築高さ", .defaultValue = "10\t", .choices = numbers(3, 100), .unit = "ｍ"},
        {.name = "Edit109", .kind = Kind::Text, .label = "地下", .defaultValue = "0", .reactions = kClear, .unit = "階", .centred = true},
        {.name = "Edit110", .kind = Kind::Text, .label = "階数", .defaultValue = "1", .reactions = kClear, .unit = "階", .centred = true},
        {.name = "Edit136", .kind = Kind::Text, .label = "設計事務所  （監理者名）", .reactions = kFlag | kClear},
        {.name = "Edit211", .kind = Kind::Text, .label = "TEL", .reactions = kFlag | kClear, .centred = true, .sameRow = true},
        {.name = "Edit137", .kind = Kind::Text, .label = "元請業者  （現場代理人）", .reactions = kFlag | kClear},
        {.name = "Edit212", .kind = Kind::Text, .label = "TEL", .reactions = kFlag | kClear, .centred = true, .sameRow = true},
        {.name = "Edit138", .kind = Kind::Text, .label = "施工業者  （現場代理人）", .reactions = kFlag | kClear},
        {.name = "Edit213", .kind = Kind::Text, .label = "TEL", .reactions = kFlag | kClear, .centred = true, .sameRow = true},
        {.name = "Edit210", .kind = Kind::Text, .label = "現場事務所　               TEL", .reactions = kFlag | kClear},
    });

    place(rows, Screen::BasicInfo, "GroupBox32", {
        {.name = "Edit182", .kind = Kind::Text, .label = "営業担当責任者", .reactions = kFlag},
        {.name = "Edit183", .kind = Kind::Text, .label = "安全衛生推進者", .reactions = kFlag},
        {.name = "Edit184", .kind = Kind::Text, .label = "現  場  代  理  人", .reactions = kFlag},
        {.name = "Edit185", .kind = Kind::Text, .label = "安全衛生責任者", .reactions = kFlag},
    });
    for (const SubcontractorFrame& f : kSubcontractorFrames) {
        std::vector<Control> fields;
        for (int i = 0; i < int(kSubcontractorLabels.size()); ++i)
            fields.push_back({.name = "Edit" + std::to_string(f.firstEdit + i),
                              .kind = Kind::Text,
                              .label = std::string(kSubcontractorLabels[std::size_t(i)]),
                              .reactions = kFlag});
        place(rows, Screen::BasicInfo, f.frame, std::move(fields));
    }

    for (Control& c : rows) c.files = filesFor(c.name);
    return rows;
}

std::vector<Group> projectGroups() {
    std::vector<Group> out{
        {"Panel12", "", Screen::JobInfo, ""},
        {"DocumentDate", "", Screen::JobInfo, "Panel12", {}, true},
        {"Panel11", "", Screen::JobInfo, ""},
        {"Panel23", "基本情報", Screen::JobInfo, ""},
        {"GroupBox42", "もくじ", Screen::BasicInfo, "", {"※現場の規模により必要ない項目は", "チェックを外すことで作成されなくなります。"}},
        {"GroupBox16", "総則", Screen::BasicInfo, "", {}, true},
        {"ProjectOutline", "工事概要", Screen::BasicInfo, ""},
        {"GroupBox34", "施工体制情報", Screen::BasicInfo, "", {}, true},
        // The company frame is headed by the label Label221, which follows Edit1.
        {"GroupBox32", "", Screen::BasicInfo, "GroupBox34"},
    };
    for (const SubcontractorFrame& f : kSubcontractorFrames)
        out.push_back({std::string(f.frame), subcontractorHeading(f.code), Screen::BasicInfo, "GroupBox34"});
    return out;
}

}  // namespace krb
