// 安全管理: the basic safety policy in a framed box, the site safety and
// health organisation as small framed boxes, the safety council and the site
// rules. Only the four names in the boxes come from the inputs, so every row
// is fixed: the last line is always row 44.
#include <string>
#include <string_view>
#include <vector>

#include "chapters/chapters.h"
#include "chapters/kit.h"

namespace krb::chapters {
namespace {

void writePolicy(sheet::Worksheet& sheet) {
    writeTexts(sheet, {
        {"B6", "【 基本方針 】"},
        {"B7", "  ・労働者の安全と健康を確保し、快適な作業環境を作り無事故無災害で工事を完了させる。"},
    });
    Box(sheet, {"C", "D", 9, 12}).writeTexts({{.text = "基本方針", .rows = 4}});
    writeTexts(sheet, {
        {"E9", "　(1) 重要災害防止対策の徹底"},
        {"E10", "　(2) 高齢者災害防止対策の徹底"},
        {"E11", "　(3) 安全衛生管理体制の強化"},
        {"E12", "　(4) 安全衛生教育の充実"},
    });
    drawEdges(sheet, {
        {"C9:I10", Edge::Top, kFrameLine},
        {"B9:B12", Edge::Right, kFrameLine},
        {"J9:J12", Edge::Left, kFrameLine},
        {"E10:I12", Edge::Top, kHairLine},
        {"E9:E12", Edge::Left, kFrameLine},
        {"C12:I12", Edge::Bottom, kFrameLine},
    });
}

// A box of the organisation: its title, then the company and the person, and
// the lines drawn after it (a box's frame, or a connector).
struct OrganisationBox {
    Box::Place box;
    std::string_view title, company, person;  // the title; the company and person fields
    std::vector<EdgeLine> lines;              // all plain
    CellText note = {};                       // written after the lines, when given
};

const OrganisationBox kOrganisation[] = {
    {{"C", "D", 16, 18}, "統括安全衛生責任者", "Edit61", "Edit137",
     {{"C16:D19", Edge::Top, kPlainLine}, {"B16:D18", Edge::Right, kPlainLine}, {"C19", Edge::Right, kPlainLine}}},
    {{"C", "D", 20, 22}, "元請 安全衛生責任者", "Edit61", "Edit137",
     {{"C20:D23", Edge::Top, kPlainLine}, {"B20:D22", Edge::Right, kPlainLine}, {"C23", Edge::Right, kPlainLine}},
     {"F20", "　　※詳しくは安全書類(別紙)に記載します。"}},
    {{"C", "D", 24, 26}, "安全衛生責任者", "Edit1", "Edit185",
     {{"C24:D27", Edge::Top, kPlainLine}, {"B24:D26", Edge::Right, kPlainLine}}},
    {{"F", "G", 24, 26}, "安全衛生推進者", "Edit1", "Edit183",
     {{"F24:G27", Edge::Top, kPlainLine}, {"B24:G26", Edge::Right, kPlainLine}, {"E25", Edge::Top, kPlainLine}}},
};

void writeOrganisation(const Chapter& chapter) {
    sheet::Worksheet& sheet = chapter.sheet;
    writeTexts(sheet, {{"B14", "【 現場安全衛生管理組織表 】"}});
    for (const OrganisationBox& o : kOrganisation) {
        Box(sheet, o.box).writeTexts({
            {.text = std::string(o.title), .shrink = true},
            {.text = chapter.text(o.company), .shrink = true},
            {.text = chapter.text(o.person)},
        });
        drawEdges(sheet, o.lines);
        if (!o.note.cell.empty()) writeTexts(sheet, {o.note});
    }
}

void writeCouncilAndRules(sheet::Worksheet& sheet) {
    writeTexts(sheet, {
        {"B29", "【 職場安全協議会の構成と運営 】"},
        {"B30", "  ・安全協議会へ出席し、共に安全な工事を進めて行きたいと思います。"},
        {"B31", "  ・月１回の安全会議を設け、作業員全体の安全意識を高める。"},
        {"B34", "【 現場の規則及び安全衛生行事 】"},
        {"B35", "  ・新規入場時には「新規入場者教育」を受け、規則及び安全サイクルについて理解する。"},
        {"B36", "  ・毎朝、職長に健康状態などを報告し、適正な配置を受ける。"},
        {"B37", "  ・ヘルメット・安全帯・その他必要な防護具は常時着用し使用すること。"},
        {"B38", "  ・危険作業は必ず、当社監視人の立会いのもと作業すること。"},
        {"B39", "  ・持ち込み工具については、点検整備を行うこと。"},
        {"B40", "  ・仮設設備は勝手に取り外したりしないこと。"},
        {"B41", "  ・火気使用については職長より安全衛生責任者に連絡し、消火器を用意し作業すること。"},
        {"B42", "  ・喫煙、休憩、用便は定められた場所で行うこと。"},
        {"B43", "  ・場内ではの車両の運転は徐行を厳守のこと。"},
        {"B44", "  ・運転中の携帯電話使用は禁止とする。"},
    });
}

}  // namespace

void writeSafetyManagement(Chapter& chapter) {
    PageLayout layout = kTextSheet;
    layout.textRuns = {"C18:D18", "C22:D22", "C26:D26", "F26:G26"};  // the persons of the organisation's boxes
    setUpPage(chapter, layout);
    writeTitle(chapter, "B4");
    writePolicy(chapter.sheet);
    writeOrganisation(chapter);
    writeCouncilAndRules(chapter.sheet);
}

}  // namespace krb::chapters
