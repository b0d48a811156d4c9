// 仮設計画: the site's temporary works on two pages. The first holds the site
// lines and two empty frames for drawings the user pastes in afterwards (the
// access map and the site office layout), each with a red note saying so; the
// second holds fixed rules on material areas, scaffolding, temporary power and
// industrial waste.
#include "chapters/chapters.h"
#include "chapters/kit.h"

namespace krb::chapters {
namespace {

void writeSiteLines(const Chapter& chapter) {
    writeSiteLine(chapter, "D5");
    chapter.sheet.range("D6").setValue("住　所 【 " + chapter.text("Edit59") + " 】");
    chapter.sheet.range("D7").setValue("電　話 【 " + chapter.text("Edit179") + " 】");
}

// The second page: material areas, scaffolding, temporary power, waste.
void writeRules(sheet::Worksheet& sheet) {
    writeTexts(sheet, {
        {"B54", "【作業場、材料置場】"},
        {"B55", "　・基本的には必要材料を必要な時期に搬入する事とする。"},
        {"B56", "　・高価な材料については、現場事務所又は施錠出来る倉庫に保管する。"},
        {"B57", "　・一般材料は現場内の適切な場所を協議し、資材置場として一箇所で管理する。"},
        {"B58", "　・工事の進捗に伴って移動しなくて良い場所を考慮する。"},
        {"B59", "　・当初から材料棚等は移動を考慮しキャスター付なども検討する。"},
        {"B60", "　・機器を仮置きする必要がある場合は、ブルーシート等で養生を行い表示を行う。"},
        {"B63", "【工事用足場】"},
        {"B64", "　・現場内の仮設足場を適正に利用します。"},
        {"B65", "　・高所での作業は、基本的に高所作業車により作業を行います。"},
        {"B66", "　・足場や高所作業においては、適正な資格者を配置して作業します。"},
        {"B69", "【仮設電力等】"},
        {"B70", "　・工事用電力、水道などについては、工事専用仮設設備を利用する。"},
        {"B71", "　・既設設備がある場合は、御迷惑をかけないように別回路を用意する。。"},
        {"B74", "【産業廃棄物】"},
        {"B75", "　・基本的に元請施工業者での処分なので、指定された場所への集積を行います。"},
        {"B77", "　※特別に当社で処分が必要な場合"},
        {"B78", "　・引渡しを要しないものは［廃棄物の処理及び清掃に関する法律」に基づき、"},
        {"B79", "　　廃棄物として処理する。"},
        {"B80", "　・特別管理産業廃棄物(PCBは除く)が発生する場合には事業者(一般に請負者)は、"},
        {"B81", "　　処理に当たっては、廃棄物の性状等を十分把握し、処分の確認を図るために"},
        {"B82", "　　運搬受託者に「産業廃棄物管理票(マニフェスト)」を交付する。"},
        {"B83", "　　※この管理票は、Ａ，Ｂ１，Ｂ２，Ｃ１，Ｃ２，Ｄ票の６枚複写である"},
        {"B84", "　　※この場合、基本的には電子マニフェストで処理を行う。"},
    });
}

}  // namespace

void writeTemporaryWorksPlan(Chapter& chapter) {
    sheet::Worksheet& sheet = chapter.sheet;
    PageLayout layout = kDrawingSheet;
    layout.widthsBeforeBreaks = true;
    layout.fitOnePageWide = true;
    layout.textRuns = {"D5:J7"};  // the site lines
    setUpPage(chapter, layout);
    writeTitle(chapter);
    writeSiteLines(chapter);

    // Two frames the user fills with drawings, then the office rules.
    sheet.range("B8").setValue("【現場案内地図】");
    drawFrame(sheet, "B9:J25");
    sheet.range("B27").setValue("【現場事務所案内図】");
    drawFrame(sheet, "B28:J44");
    writeTexts(sheet, {{"B46", "【現場事務所、倉庫には消火器を常備する】"},
                       {"B47", "【重要な書類等もあるので施錠管理をする】"}});
    writeInRed(sheet, "D17", "※地図はネットから貼り付けて自分で作成願います。");

    writeRules(sheet);
    writeInRed(sheet, "D35", "※現場事務所の配置図を貼り付けて作成願います。");

}

}  // namespace krb::chapters
