// 緊急連絡体制: the emergency contact chart for the site office wall, one A4
// page drawn with merged boxes, lines and fills: the accident at the top, the
// two health and safety managers below it, a trunk line from the
// contractor's manager to six outside contacts, a green cross beside the
// trunk and the steps to take after an accident.
#include <string>
#include <string_view>

#include "chapters/chapters.h"
#include "chapters/kit.h"

namespace krb::chapters {
namespace {

void writeAccident(sheet::Worksheet& sheet) {
    const Box accident(sheet, {"C", "N", 8, 9});
    accident.writeTexts({{.text = "災害・事故発生   【発見者】",
                          .rows = 2,
                          .size = 16,
                          .fill = ColorIndex::Teal,
                          .colour = ColorIndex::White}});
    for (Edge edge : {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom}) drawEdge(sheet, "C8:N9", edge, kFrameLine);
}

// A health and safety manager: the company, its site agent and telephone.
struct Manager {
    std::string_view left, right;
    std::string_view title;
    std::string_view company, agent, telephone;  // fields
};

constexpr Manager kManagers[] = {
    {"E", "L", "安全衛生責任者", "Edit1", "Edit138", "Edit213"},
    {"O", "V", "元請 安全衛生責任者", "Edit61", "Edit137", "Edit212"},
};

void writeManagers(const Chapter& chapter) {
    for (const Manager& m : kManagers) {
        const Box box(chapter.sheet, {m.left, m.right, 12, 15});
        box.writeTexts({
            {.text = std::string(m.title), .shrink = true},
            {.text = chapter.text(m.company), .shrink = true},
            {.text = "現場代理人 " + chapter.text(m.agent)},
            {.text = "℡ " + chapter.text(m.telephone)},
        });
        box.drawFrame(box.bottom() + 1, kMediumLine);
    }
}

// An outside contact: a red placeholder name for the user to overwrite, after
// the company field when one is named.
struct Contact {
    int top;
    std::string_view company;  // field
    std::string_view name;
};

constexpr Contact kContacts[] = {
    {18, {}, "〇〇〇病院"},
    {21, {}, "〇〇〇消防本部"},
    {24, {}, "〇〇〇警察署"},
    {27, {}, "〇〇〇労働基準監督署"},
    {30, "Edit29", " 〇〇営業所"},
    {33, {}, "〇〇〇上下水道課"},
};
constexpr std::string_view kTelephonePattern = "℡    -     -     ";

void writeContacts(const Chapter& chapter) {
    for (const Contact& c : kContacts) {
        const Box box(chapter.sheet, {"O", "V", c.top, c.top + 1});
        const std::string company = c.company.empty() ? std::string() : chapter.text(c.company);
        box.writeTexts({
            {.text = company + std::string(c.name), .shrink = true, .colour = ColorIndex::Red},
            {.text = std::string(kTelephonePattern), .shrink = true},
        });
        box.drawFrame(box.bottom(), kMediumLine);
    }
}

constexpr EdgeLine kConnectors[] = {
    {"I10:I11", Edge::Left, kThickLine},    // accident to the contractor's manager
    {"M13:N13", Edge::Bottom, kThickLine},  // contractor's manager to the main contractor's
    {"I16:I18", Edge::Left, kThickLine},    // down to the branch line
    {"I18:N18", Edge::Bottom, kThickLine},  // branch line to the first contact
    {"M19:M33", Edge::Left, kThickLine},    // trunk along the contacts
    {"M21:N21", Edge::Bottom, kThickLine},  // trunk to the other contacts
    {"M24:N24", Edge::Bottom, kThickLine},
    {"M27:N27", Edge::Bottom, kThickLine},
    {"M30:N30", Edge::Bottom, kThickLine},
    {"M33:N33", Edge::Bottom, kThickLine},
};

void writeGreenCross(sheet::Worksheet& sheet) {
    setFill(sheet.range("F21:G26"), ColorIndex::Green);
    setFill(sheet.range("D23:I24"), ColorIndex::Green);
}

void writeMeasures(sheet::Worksheet& sheet) {
    writeTexts(sheet, {
        {"D32", "【災害発生時の処置】"},
        {"E33", "1) 緊急連絡"},
        {"E34", "2) 発生現場の状況確保"},
        {"E35", "3) 写真撮影"},
        {"E36", "4) 目撃者の事情聴取"},
        {"E37", "5) 警察・消防・労働基準監督署との立会"},
        {"E38", "6) 事故原因の調査報告、報告書の作成"},
        {"E39", "7) 今後の防止対策会議の開催"},
    });
}

}  // namespace

void writeEmergencyContacts(Chapter& chapter) {
    setUpPage(chapter, {.body = "A1:Y100",
                        .rowHeights = {{"A1:A100", 19.5}},
                        .columnBreak = "Z1",
                        .pages = 3,
                        .columns = {{1, 1, 6}, {2, 2, 1}, {3, 3, 2}, {4, 13, 3}, {14, 14, 2}, {15, 25, 3}},
                        .textRuns = {"B6:Y6", "E14:L15", "O14:V15"}});  // the site line; the managers' persons
    writeTitle(chapter, "B4");
    writeSiteLine(chapter, "B6");
    writeAccident(chapter.sheet);
    writeManagers(chapter);
    writeContacts(chapter);
    drawEdges(chapter.sheet, kConnectors);
    writeGreenCross(chapter.sheet);
    writeMeasures(chapter.sheet);
}

}  // namespace krb::chapters
