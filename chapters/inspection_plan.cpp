// 検査計画: fixed paragraphs on the inspections of materials, of the work in
// progress and at handover and on the records to submit, then the
// inspections by the authorities, whose lines follow the installations of
// the job. One A4 page.
#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "chapters/chapters.h"
#include "chapters/kit.h"

namespace krb::chapters {
namespace {

void writeFixedPart(sheet::Worksheet& sheet) {
    writeTexts(sheet, {
        {"C8", "【現場受入検査】"},
        {"C9", "　・材料搬入時、監理者様立会い頂き、員数及び外観検査を行う。"},
        {"C13", "【工程内検査】"},
        {"C14", "　・中間時、完成時の自主検査のほか、適時、品質・安全パトロールを実施する。"},
        {"C15", "　　安全品質環境室、グループ長等が検査を行う。"},
        {"C16", "　　記録はそれぞれの検査に応じた文書を作成する。"},
        {"C19", "【引渡検査】"},
        {"C20", "　・竣工検査を行って頂き、指摘事項がある場合"},
        {"C21", "　　協議の上速やかに対応する。"},
        {"C24", "【記録測定計画】"},
        {"C25", "　■下記項目において記録や測定結果を文書として提出する。"},
        {"C26", "　・接地抵抗測定記録"},
        {"F26", "【接地抵抗計】"},
        {"C27", "　・絶縁抵抗測定記録"},
        {"F27", "【絶縁抵抗計】"},
        {"C28", "　・動力盤絶縁・機能確認記録"},
        {"F28", "【絶縁抵抗計】"},
        {"C29", "　・一般照明照度確認記録"},
        {"F29", "【照度計】"},
        {"C30", "　・非常照明照度確認記録"},
        {"F30", "【照度計】"},
        {"C33", "【官公庁検査計画】"},
        {"C34", "　■消防検査"},
    });
}

// An inspection by the authorities, listed when its installation is part of
// the job.
struct Inspection {
    Condition when;
    std::string_view item;
};

const Inspection kFireDepartment[] = {
    {ticked("CheckBox21"), "　・自動火災報知設備"},
    {ticked("CheckBox34") && textIs("ComboBox67", "非常放送"), "　・非常放送設備"},
    {ticked("CheckBox5"), "　・受変電設備"},
    {ticked("CheckBox11") && ticked("RadioButton27"), "　・発電機設備"},
};
const Inspection kBuildingConfirmation[] = {
    {ticked("CheckBox30"), "　・非常照明設備"},
    {ticked("CheckBox41"), "　・避雷針設備"},
};
constexpr std::string_view kBuildingConfirmationHeading = "　■建築確認検査";
constexpr std::string_view kKind = "【設置確認検査】";

// Each inspection of the job on the next row.
void writeInspections(const Chapter& chapter, RunningRow& r, std::span<const Inspection> inspections) {
    for (const Inspection& i : inspections)
        if (i.when(chapter.form)) r.nextRow({{"C", std::string(i.item)}, {"F", std::string(kKind)}});
}

// Below the fire department's heading in C34.
void writeAuthorities(const Chapter& chapter) {
    RunningRow r(chapter.sheet, 34);
    writeInspections(chapter, r, kFireDepartment);
    const bool anyBuildingConfirmation = std::ranges::any_of(
        kBuildingConfirmation, [&](const Inspection& i) { return i.when(chapter.form); });
    if (!anyBuildingConfirmation) return;
    r.skipRows(3);
    r.write({{"C", std::string(kBuildingConfirmationHeading)}});
    writeInspections(chapter, r, kBuildingConfirmation);
}

}  // namespace

void writeInspectionPlan(Chapter& chapter) {
    PageLayout layout = kTextSheet;
    layout.formats = {{"I8:I100", HorizontalAlignment::Justify}};
    setUpPage(chapter, layout);
    writeTitle(chapter, "B5");
    writeFixedPart(chapter.sheet);
    writeAuthorities(chapter);
}

}  // namespace krb::chapters
