// 引渡計画: what is handed to the client when the work is finished. All text
// is fixed but the list of keys, which follows the equipment of the job.
#include <string>
#include <string_view>

#include "chapters/chapters.h"
#include "chapters/kit.h"

namespace krb::chapters {
namespace {

struct HandoverText {
    std::string_view cell, text;
    bool red = false;  // the font made red right after the value
};

void writeText(sheet::Worksheet& sheet, std::string_view cell, std::string_view text, bool red) {
    if (red)
        writeInRed(sheet, cell, text);
    else
        sheet.range(cell).setValue(text);
}

constexpr HandoverText kDocuments[] = {
    {"C8", "【完成届】"},
    {"C9", "　・工事が完了したら完成届を速やかに作成し提出します。"},
    {"C13", "【機器完成図】"},
    {"C14", "　■本工事で納入した機器の完成書類を纏めて提出します。"},
    {"I14", "   【提出部数 4 部】", true},
    {"C15", "　・機器納入業者一覧表(メーカーリスト)"},
    {"C16", "　・機器完成図"},
    {"C17", "　・機器取扱説明書"},
    {"C18", "　・試験結果報告書"},
    {"C19", "　・備品明細書"},
    {"C20", "　・保証書"},
    {"C24", "【竣工図】"},
    {"C25", "　■本工事の完成状態に合わせて修正した図面を作成し提出します。"},
    {"C26", "　・竣工図"},
    {"E26", "　※図面サイズ【 A2 】", true},
    {"I26", "   【提出部数 1 部】", true},
    {"C27", "　・施工図"},
    {"E27", "　※図面サイズ【 A2 】", true},
    {"I27", "   【提出部数 1 部】", true},
    {"C28", "　・ＣＡＤデーター納入   ※メディア提出"},
    {"C32", "【工事写真】"},
    {"C33", "　・機器完成図と共にファイリング"},
    {"C34", "　・特に施工中しか見えない場所、埋設配管工事などを重点的に写真に記録する。"},
    {"C38", "【部品類】　(予備品含む)"},
    {"C39", "　・各設備の付属品"},
    {"C40", "　・照明器具の予備ランプ"},
    {"F40", "　※設計図に必要と記載がある場合", true},
    {"C41", "　・鍵類"},
};

// The keys handed over: a tag for each piece of equipment of the job, in
// this order and without separators.
struct Key {
    Condition when;
    std::string_view tag;
};

const Key kKeys[] = {
    {ticked("CheckBox4") && ticked("RadioButton24"), "   【気中開閉器】"},
    {ticked("CheckBox5"), "【ｷｭｰﾋﾞｸﾙ】"},
    {ticked("CheckBox11"), "【発電機】"},
    {ticked("CheckBox12"), "【蓄電池】"},
    {ticked("CheckBox21"), "【自火報設備】"},
    {ticked("CheckBox34"), "【放送設備】"},
};

std::string keyList(const Form& form) {
    std::string keys;
    for (const Key& key : kKeys)
        if (key.when(form)) keys += key.tag;
    return keys;
}

}  // namespace

void writeHandoverPlan(Chapter& chapter) {
    setUpPage(chapter, kTextSheet);
    writeTitle(chapter, "B5");
    for (const HandoverText& t : kDocuments) writeText(chapter.sheet, t.cell, t.text, t.red);
    writeText(chapter.sheet, "C42", keyList(chapter.form), true);  // written even when empty
}

}  // namespace krb::chapters
