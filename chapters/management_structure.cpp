// 施工管理体制: the site organisation as a tree of framed boxes joined by
// heavy lines: the prime contractor at the top, the own electrical company
// under it with its four responsible persons, and under that eight
// subcontractor boxes in four levels and two columns. Every box is drawn,
// whatever its inputs hold.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "chapters/chapters.h"
#include "chapters/kit.h"

namespace krb::chapters {
namespace {

constexpr std::string_view kElectricalContractor = "【電気設備工事】　施工業者";
constexpr std::string_view kOtherContractor = "【　　  設備工事】　施工業者";

// A person's line of a company box: the label in G, the name and its suffix in L.
struct PersonLine {
    std::string_view label, field, suffix = {};
};

constexpr PersonLine kPrimeContractorPersons[] = {
    {"  現 場 代 理 人    :", "Edit176", " 様"},
    {"  安全衛生責任者  :", "Edit176", " 様"},  // the site agent again
};

constexpr PersonLine kOwnCompanyPersons[] = {
    {"  営業担当責任者  :", "Edit182"},
    {"  安全衛生推進者  :", "Edit183"},
    {"  現 場 代 理 人    :", "Edit184"},
    {"  安全衛生責任者  :", "Edit185"},
};

// A box of columns F to U: header in G, the firm (after firmPrefix) and its
// telephone two rows down, then a row for each person.
struct CompanyBox {
    std::string_view first, last;
    std::string_view header;
    ColorIndex headerColour;
    std::string_view firmPrefix, firmField, telephoneField;
    std::span<const PersonLine> persons;
};

constexpr CompanyBox kPrimeContractor{"F9", "U14", "元請施工業者", ColorIndex::LightGreen,
                                      " ", "Edit61", "Edit180", kPrimeContractorPersons};
constexpr CompanyBox kOwnCompany{"F16", "U23", kElectricalContractor, ColorIndex::IceBlue,
                                 "", "Edit1", "Edit3", kOwnCompanyPersons};

// The subcontractor tree: four levels of two boxes, each box a header row and
// three rows of label and value, the values right of the divider column.
constexpr int kLevels = 4, kFirstLevelTop = 26, kLevelRows = 6;
constexpr ColorIndex kSubcontractorHeaderColour = ColorIndex::Grey;

struct Subcontractor {
    std::string_view company, safetyOfficer, chiefEngineer;
};

struct TreeColumn {
    std::string_view first, divider, last;
    std::string_view stub;  // the column of the line from the trunk, if the boxes hang from it
    std::array<Subcontractor, kLevels> subcontractors;
};

constexpr TreeColumn kTreeColumns[] = {
    {"E", "I", "L", "D",
     {{{"Edit186", "Edit187", "Edit188"},
       {"Edit189", "Edit190", "Edit191"},
       {"Edit192", "Edit193", "Edit194"},
       {"Edit195", "Edit196", "Edit197"}}}},
    {"O", "S", "V", "",
     {{{"Edit198", "Edit199", "Edit200"},
       {"Edit201", "Edit202", "Edit203"},
       {"Edit204", "Edit205", "Edit206"},
       {"Edit207", "Edit208", "Edit209"}}}},
};

int levelTop(int level) { return kFirstLevelTop + kLevelRows * level; }

std::string span(int row, std::string_view first, std::string_view last) {
    return sheet::rangeName(row, first, row, last);
}

std::string down(std::string_view column, int firstRow, int lastRow) {
    return sheet::rangeName(firstRow, column, lastRow, column);
}

// The box, its bottom edge, and the line down from it on the right edge of
// column M.
void writeCompanyBox(const Chapter& chapter, const CompanyBox& company) {
    sheet::Worksheet& sheet = chapter.sheet;
    const Box box(sheet, company.first, company.last);
    sheet.range(box.cell("G", 0)).setValue(company.header);
    box.fillHeader(company.headerColour);
    writeTexts(sheet, {
        {box.cell("G", 2), std::string(company.firmPrefix) + chapter.text(company.firmField)},
        {box.cell("O", 2), "【TEL】 : " + chapter.text(company.telephoneField)},
    });
    int offset = 3;
    for (const PersonLine& person : company.persons) {
        writeTexts(sheet, {{box.cell("G", offset), std::string(person.label)},
                           {box.cell("L", offset), chapter.text(person.field) + std::string(person.suffix)}});
        ++offset;
    }
    box.drawHeaderFrame(kHeavyLine);
    box.draw({{box.below(), Edge::Top, kHeavyLine}, {box.cell("M", box.height()), Edge::Right, kHeavyLine}});
}

// Each company cell merged and shrinking its name to fit, then the three
// values; the left column's four levels first, then the right column's.
void writeSubcontractorValues(const Chapter& chapter) {
    sheet::Worksheet& sheet = chapter.sheet;
    for (const TreeColumn& column : kTreeColumns)
        for (int level = 0; level < kLevels; ++level) {
            const int row = levelTop(level) + 1;
            const Subcontractor& subcontractor = column.subcontractors[level];
            const sheet::Range company = sheet.range(span(row, column.divider, column.last));
            company.setMergeCells(true);
            company.setShrinkToFit(true);
            writeTexts(sheet, {
                {sheet::cellName(row, column.divider), chapter.text(subcontractor.company)},
                {sheet::cellName(row + 1, column.divider), chapter.text(subcontractor.safetyOfficer)},
                {sheet::cellName(row + 2, column.divider), chapter.text(subcontractor.chiefEngineer)},
            });
        }
}

void drawSubcontractorBox(sheet::Worksheet& sheet, const TreeColumn& column, int top, std::string_view header) {
    const Box box(sheet, sheet::cellName(top, column.first), sheet::cellName(top + 3, column.last));
    sheet.range(box.cell(column.first, 0)).setValue(header);
    box.fillHeader(kSubcontractorHeaderColour);
    writeTexts(sheet, {
        {box.cell(column.first, 1), " 会社名"},
        {box.cell(column.first, 2), " 安全衛生責任者"},
        {box.cell(column.first, 3), " 主任技術者"},
    });
    box.draw({{box.row(0), Edge::Top, kHeavyLine},
              {box.row(1), Edge::Top, kThinLine},
              {box.row(2), Edge::Top, kThinLine},
              {box.row(3), Edge::Top, kThinLine}});
    if (!column.stub.empty()) drawEdge(sheet, box.cell(column.stub, 2), Edge::Top, kHeavyLine);
    box.draw({{box.leftColumn(), Edge::Left, kHeavyLine},
              {box.column(column.divider), Edge::Left, kThinLine},
              {box.rightColumn(), Edge::Right, kHeavyLine},
              {box.below(), Edge::Top, kHeavyLine}});
}

// The right box hangs from the left one on the first two levels, and from
// the trunk line on the lower two.
void joinRightBox(sheet::Worksheet& sheet, int level) {
    const int top = levelTop(level);
    if (level < 2) {
        drawEdge(sheet, span(top + 2, "M", "N"), Edge::Top, kHeavyLine);
        return;
    }
    drawEdges(sheet, {{span(top - 1, "D", "M"), Edge::Top, kHeavyLine},
                      {down("M", top - 1, top + 1), Edge::Right, kHeavyLine},
                      {sheet::cellName(top + 2, "N"), Edge::Top, kHeavyLine}});
}

void writeSubcontractorTree(const Chapter& chapter) {
    sheet::Worksheet& sheet = chapter.sheet;
    writeSubcontractorValues(chapter);
    for (int level = 0; level < kLevels; ++level) {
        const std::string_view header = level == 0 ? kElectricalContractor : kOtherContractor;
        for (const TreeColumn& column : kTreeColumns) drawSubcontractorBox(sheet, column, levelTop(level), header);
        joinRightBox(sheet, level);
    }
    // The trunk, down to the stub of the last level's left box.
    drawEdge(sheet, down("C", kFirstLevelTop, levelTop(kLevels - 1) + 1), Edge::Right, kHeavyLine);
}

}  // namespace

void writeManagementStructure(Chapter& chapter) {
    sheet::Worksheet& sheet = chapter.sheet;
    // Rows 10, 14, 17 and 23 are narrow spacers inside the two company boxes.
    setUpPage(chapter, {.body = "A1:Y50",
                        .rowHeights = {{"A1:A50", 16.5}, {"A10", 6}, {"A14", 6}, {"A17", 6}, {"A23", 6}},
                        .centring = Centring::AfterMargins,
                        .columnBreak = "Z1",
                        .columns = {{1, 1, 6}, {2, 7, 3}, {8, 8, 4}, {9, 17, 3}, {18, 18, 4}, {19, 22, 3},
                                    {23, 25, 2}},
                        // the site line; the two companies' firms, telephones and
                        // persons; the subcontractors' values
                        .textRuns = {"C7:Y7", "G11:U11", "O11:U11", "L12:U13", "G18:U18", "O18:U18", "L19:U22",
                                     "I27:L47", "S27:V47"}});
    writeTitle(chapter);
    writeSiteLine(chapter, "C7");
    writeCompanyBox(chapter, kPrimeContractor);
    writeCompanyBox(chapter, kOwnCompany);
    // From the own company down to the trunk of the subcontractor tree.
    drawEdges(sheet, {{"D25:M25", Edge::Top, kHeavyLine}, {"C25", Edge::Right, kHeavyLine}});
    writeSubcontractorTree(chapter);

}

}  // namespace krb::chapters
