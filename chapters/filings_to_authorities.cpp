// 官公庁届出書類一覧表: the filings the job needs, the power company's
// applications and then the fire department's notifications. Each filing is
// an entry of three rows with a red label for the planned date, which the
// user enters later in column J.
#include <span>
#include <string>
#include <string_view>

#include "chapters/chapters.h"
#include "chapters/kit.h"

namespace krb::chapters {
namespace {

// The submitter: the client (Edit63), or a fixed party.
constexpr std::string_view kClient = {};

struct Filing {
    Condition when;
    int lead;  // rows from the running row down to the entry's first row
    std::string_view title, kind, fixedSubmitter, copies;
};

// High voltage starts one row below the heading, low voltage two.
const Filing kPowerFilings[] = {
    {ticked("RadioButton24"), 1, "■電力申請書類(高圧・特別高圧)", "【申請届】", kClient, " 1 部"},
    {ticked("RadioButton25"), 2, "■電力申請書類(低圧)", "【申請届】", kClient, " 1 部"},
};

const Condition kEmergencyBroadcast = ticked("CheckBox34") && textIs("ComboBox67", "非常放送");

const Filing kFireFilings[] = {
    {ticked("CheckBox5"), 3, "■受変電設備", "【設置届】", kClient, " 2 部"},
    {ticked("CheckBox11"), 3, "■発電機設備", "【設置届】", kClient, " 2 部"},
    {ticked("CheckBox31"), 3, "■誘導灯設備", "【設置届】", kClient, " 2 部"},
    {ticked("CheckBox21"), 3, "■自動火災報知設備", "【着工届】", "自火報設備専門業者", " 2 部"},
    {ticked("CheckBox21"), 3, "■自動火災報知設備", "【設置届】", kClient, " 2 部"},
    {kEmergencyBroadcast, 3, "■非常放送設備", "【着工届】", "非常放送設備専門業者", " 2 部"},
    {kEmergencyBroadcast, 3, "■非常放送設備", "【設置届】", kClient, " 2 部"},
    {ticked("CheckBox32"), 3, "■非常用コンセント設備", "【設置届】", kClient, " 2 部"},
};

// The entry's three rows from the running row t, in the sheet's order of writes.
void writeEntry(const Chapter& chapter, const RunningRow& t, const Filing& filing) {
    sheet::Worksheet& sheet = chapter.sheet;
    const std::string submitter =
        filing.fixedSubmitter.empty() ? chapter.text("Edit63") : std::string(filing.fixedSubmitter);
    writeTexts(sheet, {{t.cell("C"), std::string(filing.title)},
                       {t.cell("G"), std::string(filing.kind)},
                       {t.cell("C", 1), "　　提  出  者 :"},
                       {t.cell("E", 1), submitter}});
    writeInRed(sheet, t.cell("H"), "    提出予定日 :");
    writeTexts(sheet, {{t.cell("C", 2), "    部      数 :"}, {t.cell("E", 2), std::string(filing.copies)}});
}

// Each filing whose condition holds: down its lead, the entry, then r on the
// entry's last row and `rowsAfter` rows further.
void writeFilings(const Chapter& chapter, RunningRow& r, std::span<const Filing> filings, int rowsAfter) {
    for (const Filing& filing : filings) {
        if (!filing.when(chapter.form)) continue;
        r.skipRows(filing.lead);
        writeEntry(chapter, r, filing);
        r.skipRows(2 + rowsAfter);
    }
}

}  // namespace

void writeFilingsToAuthorities(Chapter& chapter) {
    // Column J holds the planned dates, which the user enters later.
    setUpPage(chapter, {.body = "A1:J100",
                        .typeface = kMincho,
                        .rowHeights = {{"A1:A100", 16.5}},
                        .formats = {{"G8:G100", HorizontalAlignment::Center},
                                    {"J1:J100", HorizontalAlignment::Center, "yyyy/M/D"}},
                        .columnBreak = "L1",
                        .columns = {{1, 1, 6}, {2, 6, 8}, {7, 7, 9}, {8, 8, 7}, {9, 9, 8}, {10, 10, 12}, {11, 11, 2}},
                        .textRuns = {"B7:K7", "E8:J100"}});  // the site line; the submitters
    writeTitle(chapter);
    RunningRow r(chapter.sheet, 7);
    writeSiteLine(chapter, r.cell("B"));

    r.skipRows(2);
    r.write({{"B", "【 電力関係提出書類】"}});
    writeFilings(chapter, r, kPowerFilings, 1);

    // The first fire entry starts two rows below the heading.
    r.skipRows(2);
    r.write({{"B", "【 消防関係提出書類】"}});
    r.skipRows(-1);
    writeFilings(chapter, r, kFireFilings, 0);

}

}  // namespace krb::chapters
