// 機器搬入計画(重量物): two one-page delivery forms for heavy equipment. Each
// names the equipment, the place it goes to and the delivery address in a
// small framed table, leaves a framed area for the delivery drawing the user
// pastes in, and lists four precautions; the red samples (a cubicle, then a
// lighting distribution board) are there to be overwritten.
#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "chapters/chapters.h"
#include "chapters/kit.h"

namespace krb::chapters {
namespace {

constexpr int kFirstFormRow = 5, kFormRows = 48;  // a form a page

struct Sample {
    std::string_view equipment, place;
};
constexpr Sample kSamples[] = {
    {"キュービクル", "屋上キュービクル置場"},
    {"電灯分電盤 【 1L-1 】", "【 1階 】 PS内"},
};

// A line of the form over columns first..last, rows counted from its title.
struct FormLine {
    std::string_view first;
    int firstRow;
    std::string_view last;
    int lastRow;
    Edge edge;
};
constexpr FormLine kTableLines[] = {
    {"B", 2, "J", 2, Edge::Top},     // top of the equipment table
    {"A", 2, "A", 41, Edge::Right},  // left side of the form
    {"K", 2, "K", 41, Edge::Left},   // right side of the form
    {"B", 4, "J", 4, Edge::Bottom},  // bottom of the equipment table
    {"C", 2, "J", 4, Edge::Top},     // above each table row
    {"C", 2, "C", 4, Edge::Left},    // between the "No." column and the labels
    {"E", 2, "E", 4, Edge::Left},    // between labels and values
};
constexpr FormLine kBottomLines[] = {
    {"B", 35, "J", 35, Edge::Bottom},  // of the drawing area
    {"B", 41, "J", 41, Edge::Bottom},  // of the form
};

// One form, its title on row `top`.
class DeliveryForm {
public:
    DeliveryForm(const Chapter& chapter, int top) : chapter_(chapter), sheet_(chapter.sheet), top_(top) {}

    std::string at(std::string_view column, int offset) const { return sheet::cellName(top_ + offset, column); }

    // A row of the equipment table: the label centred over C:D, the value's
    // cells E:J merged.
    void tableRow(int offset, std::string_view label) const {
        sheet_.range(at("C", offset)).setValue(label);
        sheet::Range labelCells = sheet_.range(at("C", offset), at("D", offset));
        labelCells.setMergeCells(true);
        align(labelCells, HorizontalAlignment::Center);
        sheet_.range(at("E", offset), at("J", offset)).setMergeCells(true);
    }

    void drawLines(std::span<const FormLine> lines) const {
        for (const FormLine& line : lines)
            drawEdge(sheet_.range(at(line.first, line.firstRow), at(line.last, line.lastRow)), line.edge, kFrameLine);
    }

    void write(int number, const Sample& sample) const {
        sheet::Range title = sheet_.range(at("B", 0));
        title.setValue(chapter_.heading() + "(" + std::to_string(number) + ")");
        title.font().setBold(true);
        writeSiteLine(chapter_, at("B", 1));

        sheet_.range(at("B", 2)).setValue(" No. ");
        tableRow(2, " 機 器 名 ");
        writeInRed(sheet_, at("E", 2), sample.equipment);
        tableRow(3, " 搬入場所 ");
        writeInRed(sheet_, at("E", 3), sample.place);
        tableRow(4, " 搬入住所 ");
        sheet_.range(at("E", 4)).setValue(chapter_.text("Edit59"));

        drawLines(kTableLines);
        sheet_.range(at("B", 3), at("B", 4)).setMergeCells(true);  // the number, under " No. "
        drawLines(kBottomLines);
        writeInRed(sheet_, at("D", 15), "※搬入計画図を貼り付けて作成願います。");

        writeTexts(sheet_, {{at("B", 36), " 注意事項等"},
                            {at("C", 37), "1)地盤を確認し疑わしい場合は鉄板を敷き、転倒防止策を確実に行うこと。"},
                            {at("C", 38), "2)搬入時間については、前日の打合せにより最終決定のこと。"},
                            {at("C", 39), "3)クレーン運転者及び玉掛作業者は有資格者で行うこと。"},
                            {at("C", 40), "4)仮置きをする場合は養生を適切に行うこと。"}});
    }

private:
    const Chapter& chapter_;
    sheet::Worksheet& sheet_;
    int top_;
};

}  // namespace

void writeDeliveryPlanHeavy(Chapter& chapter) {
    PageLayout layout = kDrawingSheet;
    layout.pages = 3;  // a form a page
    layout.textRuns = {"B6:J6", "E9:J9", "B54:J54", "E57:J57"};  // each form's site line and address
    setUpPage(chapter, layout);
    for (int p = 1; p <= int(std::size(kSamples)); ++p)
        DeliveryForm(chapter, kFirstFormRow + (p - 1) * kFormRows).write(p, kSamples[p - 1]);
}

}  // namespace krb::chapters
