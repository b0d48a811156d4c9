// 機器搬入計画(一般事項): the general delivery plan on three pages. Two pages
// of fixed rules for delivering, hoisting and installing equipment; on the
// third an empty delivery chart of seventeen columns headed by the years of
// the construction dates, with red sample rows the user overwrites.
#include <string>
#include <string_view>
#include <utility>

#include "chapters/chapters.h"
#include "chapters/kit.h"

namespace krb::chapters {
namespace {

// Purpose, the fourteen general rules (the tenth opening the second page)
// and the other rules.
void writeRules(sheet::Worksheet& sheet) {
    writeTexts(sheet, {
        {"D6", "【目 的】"},
        {"D7", "　・各種機器の運搬、搬入、据付作業の良否は、工程、コスト、品質はもちろんのこと、"},
        {"D8", "　　人命、機器の安全に重大な影響を及ぼすものであるから、搬入作業を円滑に"},
        {"D9", "　　実施する為に計画、作成する。"},
        {"D11", "【一般事項】"},
        {"D12", " 1)搬入管理体制の確立"},
        {"D13", "　 ・搬入管理体制を確立し、作業方法、安全についての管理、指導、教育をする。"},
        {"D15", " 2)安全対策の徹底"},
        {"D16", "　 ・作業実施の注意事項・安全対策は、現場搬入責任者より、作業員全員に説明をし、"},
        {"D17", "　　周知徹底する。"},
        {"D19", " 3)現場責任者の明確化"},
        {"D20", "　 ・作業の実施に当たり、責任者を明確にするとともに、その責任において"},
        {"D21", "　　 作業終了まで指導立会いを行う。"},
        {"D23", " 4)作業員の安全教育"},
        {"D24", "　 ・重量物搬入作業員は現場事情に不慣れな者が多いので、作業現場の実態及び"},
        {"D25", "　　 作業内容等をよく理解させ、作業員全員の安全意識の高揚に努める。"},
        {"D27", " 5)作業服装及び保護帽"},
        {"D28", "　 ・作業員は必ず安全帽を着用し、その作業に適した服装を整え、"},
        {"D29", "　　 必要な保護具を使用する。"},
        {"D30", "   ・安全靴、保護帽、安全帯、その他保護具は常に点検整備されたものを着用する。"},
        {"D32", " 6)周辺対策"},
        {"D33", "　 ・作業場周辺との打合せを行い、近隣者に支障がないように努める。"},
        {"D35", " 7)天候による作業制限"},
        {"D36", "　 ・雨天や強風での作業基準を設けて、養生方法及び仮置き処置、延期なども考慮する。"},
        {"D38", " 8)整理整頓"},
        {"D39", "　 ・「機器搬入時の立入禁止区域」は、常に整理整頓し整然とした環境を"},
        {"D40", "　　 維持するとともに安全通路を確保し、規律ある行動をとるようにする。"},
        {"D42", " 9)予定外作業の禁止"},
        {"D43", "　・予定外作業は、原則として行わないものとし、その必要が生じた場合には、"},
        {"D44", "　  内容を十分検討し、機材的・人員的に対応可能な場合は、"},
        {"D45", "　  作業所内の監督責任者に連絡、承諾を得て実施するものとする。"},
        {"D52", " 10)使用機材の安全確保"},
        {"D53", "    荷下ろし作業などに使用する機材は、事前に点検整備されたものを使用し、"},
        {"D54", "    安全性の十分確保できるものを選定する。"},
        {"D55", "    ワイヤーロープの使用に当たってはキンクのあるものや素線切れものは使用禁止する。"},
        {"D57", " 11)クレーン車・重機作業"},
        {"D58", "　・クレーン操縦者及び玉掛作業員は、有資格者で経験豊富かつ技術優秀なものを選定"},
        {"D59", "    する。また、クレーン点検表を確認する。"},
        {"D60", "　・クレーン操縦者は玉掛作業者と事前に合図確認を行い、玉掛作業者の指示に従って"},
        {"D61", "　  作業を行うこと。"},
        {"D62", "　・クレーン車の設置場所、設置状態の安全を確認する。"},
        {"D63", "　・アウトリガの使用に問題がないか確認し、必要に応じて地盤の養生を行う。"},
        {"D64", "　・クレーン作業中は、選任監視員を配置して作業区域の安全を図る。"},
        {"D66", " 12)作業開始前"},
        {"D67", "　・作業員名簿及び健康点検を行い、作業制限が必要ないか確認する。"},
        {"D68", "　・作業員全員にて健康状態、保護具、服装の点検を行う。"},
        {"D69", "　・持ち込み工具の点検をおこなう。"},
        {"D70", "　・作業内容、製品取扱い上などの注意事項を説明する。"},
        {"D71", "　・作業区域、立入禁止区域の説明を行う。"},
        {"D72", "　・ＫＹ、ＴＢＭを実施する。"},
        {"D73", "　・バリケード・安全ロープなどで部外者の立入禁止表示を行なう。"},
        {"D75", " 13)作業中"},
        {"D76", "　・作業段取り、作業方法の安全を再確認する。"},
        {"D77", "　・監視人に権限をもたせ、関係者以外への作業区域への立入を禁止する。"},
        {"D78", "　・計画通りの搬入が困難な場合や計画の修正が必要なときは、再度ミーティングを"},
        {"D79", "    行ない、関係者及び作業員に連絡し周知徹底を図る。"},
        {"D80", "　・他業者との出合い作業は、事前のうち合わせと相互の譲り合いにより、"},
        {"D81", "    互いの協力のうえ、トラブルのないように行う。"},
        {"D83", " 14)作業終了"},
        {"D84", "　・搬入物の点検、構造物の破損及び異常の有無を確認する。"},
        {"D85", "　・養生材の撤去、整理整頓・後始末・清掃を行う。"},
        {"D86", "　・全員集合して人員確認、作業場の火気などのチェックを行い退場する。"},
        {"D88", "【その他】"},
        {"D89", " 1)高所作業では必ずハーネス式安全帯を使用し、高所作業には監視人を配置する。"},
        {"D90", " 2)万一不足の事故等が発生した場合、人命尊重を第一とし速やかに監督職員へ連絡する。"},
    });
}

// ---- The delivery chart, ten rows below the last rule

constexpr int kChartTop = 100;
// The grid's columns: a year head over each run, its months numbered from 1.
constexpr std::pair<int, int> kStartYearColumns{5, 16}, kCompletionYearColumns{17, 21};  // E:P, Q:U

// A cell of the chart, `offset` rows below its title row.
std::string at(std::string_view column, int offset) { return sheet::cellName(kChartTop + offset, column); }

// first..last merged and shrunk to fit; returns its first cell, centred.
sheet::Range mergedHead(sheet::Worksheet& sheet, const std::string& first, const std::string& last) {
    sheet::Range head = sheet.range(first, last);
    head.setMergeCells(true);
    head.setShrinkToFit(true);
    sheet::Range cell = sheet.range(first);
    align(cell, HorizontalAlignment::Center);
    return cell;
}

// A construction date shown as its year: the date itself under the year
// format. A text the sheet does not read as a date is kept as typed, a bare
// number too (under the year format 2020 would show as 1905).
void writeYear(const sheet::Range& head, const std::string& date) {
    head.setValue(date);
    if (!head.holdsDate()) {
        head.setNumberFormatLocal("@");
        head.setValue(date);
    }
    head.setNumberFormatLocal("yyyy");
}

void writeChartHeads(const Chapter& chapter) {
    sheet::Worksheet& sheet = chapter.sheet;
    drawEdge(sheet.range(at("D", 1), at("D", 3)), Edge::Right, kFrameLine);
    mergedHead(sheet, at("D", 1), at("D", 3)).setValue("機 材 名");
    mergedHead(sheet, at("E", 1), at("U", 1)).setValue("搬入予定日");
    writeYear(mergedHead(sheet, at("E", 2), at("P", 2)), chapter.text("Edit84"));
    writeYear(mergedHead(sheet, at("Q", 2), at("U", 2)), chapter.text("Edit85"));
}

void writeChartGrid(sheet::Worksheet& sheet) {
    sheet::Range grid = sheet.range(at("F", 3), at("U", 36));
    align(grid, HorizontalAlignment::Center);
    drawEdge(grid, Edge::Left, kHairLine);
    sheet::Range firstColumn = sheet.range(at("E", 3), at("E", 36));
    align(firstColumn, HorizontalAlignment::Center);
    drawEdge(firstColumn, Edge::Left, kFrameLine);

    // The scale does not follow the dates.
    for (auto [first, last] : {kStartYearColumns, kCompletionYearColumns})
        for (int column = first; column <= last; ++column)
            sheet.range(sheet::cellName(kChartTop + 3, column)).setValue(std::to_string(column - first + 1));

    drawEdge(sheet.range(at("D", 5), at("U", 36)), Edge::Top, kPlainLine);
}

void writeChart(const Chapter& chapter) {
    sheet::Worksheet& sheet = chapter.sheet;
    writeTexts(sheet, {{at("D", 0), "【主要機材搬入計画】"}, {at("S", 0), "  単位 : 日"}});
    // The head rows ruled too.
    drawFrame(sheet, sheet::rangeName(at("D", 1), at("U", 36)), /*ruledRows=*/4);
    writeChartHeads(chapter);
    writeChartGrid(sheet);

    static constexpr std::pair<int, std::string_view> kSamples[] = {
        {5, "キュービクル"}, {7, "分電盤 (L-1)"}, {9, "端子盤 (T-1)"}, {11, "照明器具"}};
    for (auto [offset, sample] : kSamples) writeInRed(sheet, at("D", offset), sample);

    writeTexts(sheet, {{at("D", 37), "・搬入時期に注意し、必要量に応じて搬入する。"},
                       {at("D", 38), "・搬入した資材は速やかに取付を行う。"},
                       {at("D", 39), "・重要な材料は、現場事務所又は施錠出来る倉庫に保管する。"}});
}

}  // namespace

void writeDeliveryPlanGeneral(Chapter& chapter) {
    setUpPage(chapter, {.body = "A1:Y100",
                        .rowHeights = {{"A1:A100", 16.5}},
                        .columnBreak = "W1",
                        .pages = 3,
                        .columns = {{1, 1, 6}, {2, 3, 1}, {4, 4, 16}, {5, 21, 3}, {22, 22, 2}}});
    writeTitle(chapter, "C4");
    writeRules(chapter.sheet);
    writeChart(chapter);
}

}  // namespace krb::chapters
