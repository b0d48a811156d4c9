// 総則: the scope of the plan, the kind of work and its period, the
// applicable and reference documents, how changes and samples are handled,
// how the plan is made known on site, and the site policy: fixed paragraphs
// around the job's inputs, written block by block under their headings.
#include "chapters/chapters.h"
#include "chapters/kit.h"

namespace krb::chapters {

void writeGeneralProvisions(Chapter& chapter) {
    sheet::Worksheet& sheet = chapter.sheet;
    setUpPage(chapter, {.body = "A1:J50",
                        .rowHeights = {{"A1:A50", 16.5}},
                        .columnBreak = "K1",
                        .columns = {{1, 1, 6}, {2, 2, 4}, {3, 9, 8}, {10, 10, 16}},
                        .textRuns = {"E8:J8", "F11:J12", "E15:J19", "E22:J24", "E42:J44"}});
    writeTitle(chapter);

    writeTexts(sheet, {
        {"C8", "   【適用範囲】"},
        {"E8", "本計画書は、" + chapter.text("Edit55") + "における、"},
        {"E9", "電気設備工事の基本的な構成について適用する。"},
        {"E11", "工事種別"},
        {"F11", ": " + chapter.text("Edit122")},
        {"E12", "工事期間"},
        {"F12", ": " + chapter.text("Edit84") + "～" + chapter.text("Edit85")},
    });
    writeTexts(sheet, {
        {"C14", "   【適用図書】"},
        {"E14", "本工事の適用図書および優先順位は、次の通りとする。"},
        {"E15", chapter.text("Edit123")},
        {"E16", chapter.text("Edit124")},
        {"E17", chapter.text("Edit125")},
        {"E18", chapter.text("Edit126")},
        {"E19", chapter.text("Edit127")},
    });
    // The form's third reference line goes into the free row under the
    // other two, so that no input is lost.
    writeTexts(sheet, {
        {"C21", "   【参考図書】"},
        {"E21", "本工事の参考図書は、次の通りとする。"},
        {"E22", chapter.text("Edit128")},
        {"E23", chapter.text("Edit129")},
        {"E24", chapter.text("Edit130")},
    });
    writeTexts(sheet, {
        {"C26", "   【変更及び追加】"},
        {"E26", "本工事計画書の記載事項中に変更が生じた場合、又は内容に"},
        {"E27", "質疑が生じた場合、並びに記載事項がない場合については、"},
        {"E28", "監督員及び監理者と協議のうえ、承諾を受け変更あるいは追加を行う。"},
        {"C31", "   【見本・その他】"},
        {"E31", "本工事に使用する各材料については、"},
        {"E32", "事前に見本・カタログ・資料などを提出し、監督員及び監理者の"},
        {"E33", "承諾を受ける。"},
        {"C36", "   【工事関係者の"},
        {"C37", "          連絡方法】"},
        {"E36", "本工事計画書は工事開始日までに担当者・作業員に周知徹底を図る。"},
        {"E37", "また計画された作業方法・使用材料・管理目標値の徹底を図り、"},
        {"E38", "朝礼・日々の工程打合せにて、随時作業員全員に計画書の"},
        {"E39", "内容を周知徹底する。"},
    });
    writeTexts(sheet, {
        {"C42", "   【現場施工方針】"},
        {"E42", chapter.text("Edit131")},
        {"E43", chapter.text("Edit132")},
        {"E44", chapter.text("Edit133")},
    });

}

}  // namespace krb::chapters
