/*
 * Binds each selection box to its chapter's title, sheet writer and tail, and runs one chapter
 * from start to end. A caller takes a row from the whole table or looks it up by box, then passes
 * it to writeChapter with the form, the sheet and the number. That builds a Chapter which the
 * writer and the closing steps share, so what the writer changes in it steers what follows. An
 * exception from any step ends the chapter there and reaches the caller.
 */
#include "chapters/chapter_table.h"

#include <array>
#include <stdexcept>
#include <string>

#include "chapters/chapters.h"
#include "chapters/kit.h"

namespace krb {

namespace {

// Tail: band first, band last, white font first, last, label cell, label
// prefix, and the band repeated on the first row of further pages.
constexpr std::array<ChapterRow, 17> kChapters{{
    {"CheckBox42", "総則", chapters::writeGeneralProvisions, {"A1", "J1", "J1", "J1", "J1", "                   P"}},
    {"CheckBox43", "工事概要", chapters::writeProjectOutline, {"A1", "J1", "J1", "J1", "J1", "                    P"}},
    {"CheckBox44", "設備概要", chapters::writeEquipmentOutline, {"A1", "J1", "J1", "J1", "J1", "                    P"}},
    {"CheckBox45", "工事監理体制", chapters::writeSupervisionStructure, {"A1", "Y1", "Y1", "Y1", "Y1", "P"}},
    {"CheckBox46", "施工管理体制", chapters::writeManagementStructure, {"A1", "Y1", "Y1", "Y1", "Y1", "P"}},
    {"CheckBox47", "全体工程表", chapters::writeOverallSchedule, {"A1", "BP1", "A1", "BP1", "BO1", "  P"}},
    {"CheckBox48", "仮設計画", chapters::writeTemporaryWorksPlan, {"A1", "K1", "A1", "K1", "k1", "P", {"A49:K49"}}},
    {"CheckBox49", "機器搬入計画(一般事項)", chapters::writeDeliveryPlanGeneral, {"A1", "V1", "A1", "V1", "V1", "P", {"A49:V49", "A97:V97"}}},
    {"CheckBox50", "機器搬入計画(重量物)", chapters::writeDeliveryPlanHeavy, {"A1", "K1", "A1", "K1", "k1", "P", {"A49:K49"}}},
    {"CheckBox51", "官公庁届出書類一覧表", chapters::writeFilingsToAuthorities, {"A1", "K1", "A1", "K1", "J1", "            P"}},
    {"CheckBox52", "工事区分確認表", chapters::writeWorkDivision, {"A1", "H1", "A1", "H1", "G1", "       P"}},
    {"CheckBox53", "主要資材メーカーリスト", chapters::writeMainMaterials, {"A1", "G1", "A1", "G1", "F1", "                 P"}},
    {"CheckBox54", "施工図作成予定表", chapters::writeShopDrawingSchedule, {"A1", "H1", "A1", "H1", "G1", "          P"}},
    {"CheckBox55", "安全管理", chapters::writeSafetyManagement, {"A1", "J1", "A1", "J1", "J1", "           P"}},
    {"CheckBox56", "緊急連絡体制", chapters::writeEmergencyContacts, {"A1", "Y1", "A1", "Y1", "X1", "   P"}},
    {"CheckBox57", "検査計画", chapters::writeInspectionPlan, {"A1", "J1", "A1", "J1", "J1", "            P"}},
    {"CheckBox58", "引渡計画", chapters::writeHandoverPlan, {"A1", "J1", "A1", "J1", "J1", "            P"}},
}};

}  // namespace

// The span views a constant array with static lifetime, so callers may keep it and the rows in it.
std::span<const ChapterRow> chapterTable() { return kChapters; }

const ChapterRow& chapterRow(std::string_view box) {
    for (const ChapterRow& row : kChapters)
        if (row.box == box) return row;
    // Reached only when no row matches. The comparison is exact, so "checkbox42" finds nothing.
    throw std::out_of_range("no chapter is ticked by " + std::string(box));
}

void writeChapter(const ChapterRow& row, Form& form, sheet::Worksheet& sheet, std::string number, int sheetIndex) {
    // Aggregate initialisation follows the member order in Chapter, so a new member placed before
    // tail shifts these values. The text runs, printed area and progress flag keep their defaults
    // until the writer sets them.
    Chapter chapter{form, sheet, std::move(number), sheetIndex, row.title, row.tail};
    row.writer(chapter);
    // Tested after the writer has run, because the writer can clear the flag through its Chapter
    // reference.
    if (chapter.movesProgress) chapter.showProgress();
    // Reads the colour number again; if it is unusable this throws after the progress bar has
    // moved, and the texts are not fitted to the page.
    chapter.writeTail();
    chapters::keepTextsOnPage(chapter);
}

}  // namespace krb
