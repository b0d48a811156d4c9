// 工事監理体制: the chain of parties of the job as four framed boxes stacked
// down the page and joined by short vertical lines, each with its firm, its
// person and a telephone number, on a grid of narrow columns.
#include <iterator>
#include <string>
#include <string_view>

#include "chapters/chapters.h"
#include "chapters/kit.h"

namespace krb::chapters {
namespace {

// A party's box, rows top to top + 4 and columns C to X; the person line
// is personLabel + the person's name + personSuffix.
struct PartyBox {
    int top;
    std::string_view label;
    ColorIndex headerColour;
    std::string_view firmField;
    std::string_view personLabel, personField, personSuffix;
    std::string_view telephoneField;
};

constexpr PartyBox kPartyBoxes[] = {
    {9, "発注者", ColorIndex::LightYellow, "Edit63", "  監督者 : ", "Edit177", " 様", "Edit179"},
    {16, "工事監理者", ColorIndex::Tan, "Edit65", "  設計監理者 : ", "Edit178", " 様", "Edit181"},
    {23, "元請施工業者", ColorIndex::LightGreen, "Edit61", "  現場代理人 : ", "Edit176", " 様", "Edit180"},
    {30, "施工業者", ColorIndex::IceBlue, "Edit1", "  現場代理人 : ", "Edit12", "", "Edit3"},
};

// The box, and when another follows, the line down to it on the right edge
// of column M.
void writePartyBox(const Chapter& chapter, const PartyBox& party, bool joinsNext) {
    sheet::Worksheet& sheet = chapter.sheet;
    const int top = party.top;
    const Box box(sheet, sheet::cellName(top, "C"), sheet::cellName(top + 4, "X"));

    sheet.range(box.cell("D", 0)).setValue(party.label);
    box.fillHeader(party.headerColour);
    writeTexts(sheet, {
        {box.cell("G", 2), chapter.text(party.firmField)},
        {box.cell("G", 3), std::string(party.personLabel) + chapter.text(party.personField) +
                               std::string(party.personSuffix)},
        {box.cell("O", 3), "【TEL】 : " + chapter.text(party.telephoneField)},
    });

    box.drawHeaderFrame(kHeavyLine);
    if (joinsNext) drawEdge(sheet.range(box.cell("M", 5), box.cell("M", 6)), Edge::Right, kHeavyLine);
    drawEdge(sheet, box.below(), Edge::Top, kHeavyLine);
}

}  // namespace

void writeSupervisionStructure(Chapter& chapter) {
    setUpPage(chapter, {.body = "A1:Y50",
                        .rowHeights = {{"A1:A50", 16.5}},
                        .centring = Centring::AfterMargins,
                        .columnBreak = "Z1",
                        .columns = {{1, 1, 6}, {2, 24, 3}, {25, 25, 2}},
                        // the site line; each box's firm, person and telephone
                        .textRuns = {"C7:Y7", "G11:X12", "O12:X12", "G18:X19", "O19:X19", "G25:X26", "O26:X26",
                                     "G32:X33", "O33:X33"}});
    writeTitle(chapter);
    writeSiteLine(chapter, "C7");
    for (std::size_t i = 0; i < std::size(kPartyBoxes); ++i)
        writePartyBox(chapter, kPartyBoxes[i], i + 1 < std::size(kPartyBoxes));

}

}  // namespace krb::chapters
