// 設備概要: the outline of the building's installations, one block of lines
// per installation (electrical mode) or per trade block (other-equipment
// mode), on one long portrait sheet of 48-row pages.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "chapters/chapters.h"
#include "chapters/outline_rows.h"

namespace krb::chapters {
namespace {

using namespace outline;

// A box and the text it adds to a line when ticked.
struct Marked {
    std::string_view box, text;
};

std::string tickedTexts(const OutlineSheet& o, std::span<const Marked> marks) {
    std::string joined;
    for (const Marked& mark : marks)
        if (o.ticked(mark.box)) joined += mark.text;
    return joined;
}

// ---- Installation 1, service entrance

constexpr std::string_view kHighVoltages[] = {"3φ3W  3,300V", "3φ3W  6,600V"};
constexpr std::string_view kExtraHighVoltages[] = {"3φ3W  22,000V", "3φ3W  33,000V", "3φ3W  66,000V"};

// The receiving line's label for a high-voltage service; none for a voltage
// the list does not offer.
std::string_view highVoltageLabel(std::string_view voltage) {
    auto among = [voltage](std::span<const std::string_view> list) {
        return std::find(list.begin(), list.end(), voltage) != list.end();
    };
    if (among(kHighVoltages)) return "高圧受電 : ";
    if (among(kExtraHighVoltages)) return "特別高圧受電 : ";
    return {};
}

void serviceEntrance(OutlineSheet& o) {
    if (!o.ticked("CheckBox4")) return;
    o.write({C("【引込工事】")});
    if (o.ticked("RadioButton24")) {
        if (std::string_view label = highVoltageLabel(o.text("ComboBox17")); !label.empty())
            o.write({E(std::string(label) + o.text("ComboBox17"))});
        o.write({I(o.text("ComboBox18") + "   " + o.text("ComboBox20"))});
        o.nextRow({E("開  閉  器: " + o.text("ComboBox22"))});
    }
    if (o.ticked("RadioButton25") && o.text("ComboBox17") != kNone) {
        o.write({E("低圧受電(電灯) : " + o.text("ComboBox17")), I(o.text("ComboBox18") + "   1回線")});
        o.skipRows(1);  // left empty: the next line advances once more
    }
    o.nextRow({E("引込方式 : " + o.text("ComboBox21"))});
    o.endBlock();
}

// ---- Installation 2, substation

constexpr Marked kRelays[] = {
    {"CheckBox6", "【OCR】"}, {"CheckBox7", "【GR】"}, {"CheckBox8", "【UVR】"}, {"CheckBox9", "【OVR】"}};

void substation(OutlineSheet& o) {
    if (!o.ticked("CheckBox5")) return;
    o.write({C("【受変電設備】"), E("設置場所 : " + o.text("ComboBox23") + " 設置")});
    o.nextRow({E("形  　　式 : " + o.text("ComboBox24"))});
    o.nextRow({E("遮 断 機  : " + o.text("ComboBox31"))});
    o.nextRow();
    if (std::string relays = tickedTexts(o, kRelays); !relays.empty()) {
        if (o.ticked("CheckBox10")) relays += " 他 ";
        o.write({E("保護装置 : " + relays)});
    }
    o.nextRow({E("変 圧 器  : 【電灯】 " + o.text("ComboBox25"))});
    o.nextRow({E("変 圧 器  : 【動力】 " + o.text("ComboBox26"))});
    o.nextRow({E("進相ｺﾝﾃﾞﾝｻ :  " + o.text("ComboBox29") + " [ ﾘｱｸﾄﾙ : " + " " + o.text("ComboBox30") + " ]")});
    o.endBlock();
}

// ---- Installation 3, generator

void generator(OutlineSheet& o) {
    if (!o.ticked("CheckBox11")) return;
    if (o.ticked("RadioButton26")) o.write({C("【発電機設備】")});
    if (o.ticked("RadioButton27")) o.write({C("【非常用発電機設備】")});
    o.write({E("定格出力 : 【" + o.text("ComboBox33") + "】 KVA")});
    o.nextRow({E("電　　　圧 : " + o.text("ComboBox34") + "  , 周波数 : " + o.text("ComboBox32") +
                 "  , 極数 : " + o.text("ComboBox35"))});
    o.nextRow({E("型　　　式 : " + o.text("ComboBox36") + " , 冷却方式 : " + o.text("ComboBox37") +
                 "  , 燃料 : " + o.text("ComboBox38"))});
    o.nextRow({E("   　　  　    回転数 : " + o.text("Edit139") + "rpm")});
    if (!o.text("Edit140").empty()) o.write({H(", タンク容量 : " + o.text("Edit140") + "ﾘｯﾄﾙ")});
    o.nextRow({E("騒 音 値  : " + o.text("ComboBox39"))});
    o.endBlock();
}

// ---- Installation 4, storage battery

void storageBattery(OutlineSheet& o) {
    if (!o.ticked("CheckBox12")) return;
    o.write({C("【蓄電池設備】"), E("種　　　別 : " + o.text("ComboBox40"))});
    o.nextRow({E("型　　　式 : " + o.text("ComboBox42"))});
    o.nextRow({E("容　　　量 : " + o.text("ComboBox41"))});
    o.nextRow({E("数　　　量 : " + o.text("ComboBox43"))});
    o.endBlock();
}

// ---- Installation 5, trunk lines

void trunkLines(OutlineSheet& o) {
    if (!o.ticked("CheckBox13")) return;
    o.write({C("【幹線設備】"), E("電　　　灯 : " + o.text("ComboBox44") + "   " + o.text("ComboBox45"))});
    o.nextRow({E("動　　　力 : " + o.text("ComboBox46") + "   " + o.text("ComboBox47"))});
    o.nextRow({E("配線方式 : " + o.text("ComboBox48"))});
    o.endBlock();
}

// ---- Installations 6 and 7: numbered sub-items of three lines each

struct SubItemLine {
    std::string_view label, value, capacity;  // label text; value and capacity fields
};
struct SubItem {
    std::string_view box, heading;
    std::array<SubItemLine, 3> lines;
};

// Each ticked sub-item: "r+1:", its numbered heading, then its lines, the
// first on the heading's row.
template <class WriteLine>
void writeSubItems(OutlineSheet& o, std::span<const SubItem> items, WriteLine writeLine) {
    int k = 0;
    for (const SubItem& item : items) {
        if (!o.ticked(item.box)) continue;
        o.nextRow({C("        " + std::to_string(++k) + std::string(item.heading))});
        for (std::size_t i = 0; i < item.lines.size(); ++i) {
            if (i > 0) o.nextRow();
            writeLine(item.lines[i]);
        }
    }
}

constexpr SubItem kPowerItems[] = {
    {"CheckBox15", ") 一般動力",
     {{{"空調動力 :", "ComboBox49", "Edit141"}, {"衛生動力 :", "ComboBox51", "Edit142"},
       {"そ の 他 :", "ComboBox53", "Edit143"}}}},
    {"CheckBox16", ") 非常動力",
     {{{"空調動力 :", "ComboBox50", "Edit144"}, {"衛生動力 :", "ComboBox52", "Edit145"},
       {"そ の 他 :", "ComboBox54", "Edit146"}}}},
};

void power(OutlineSheet& o) {
    if (!o.ticked("CheckBox14")) return;
    o.write({C("【動力設備】")});
    writeSubItems(o, kPowerItems, [&o](const SubItemLine& line) {
        o.write({minchoE(std::string(line.label)),
                 F(" 電圧 " + o.text(line.value) + " " + whenFilled(" : 容量 【", o.text(line.capacity), "Kw】"))});
    });
    o.endBlock();
}

constexpr SubItem kLightingItems[] = {
    {"CheckBox18", ") 屋内照明",
     {{{"LED照明  :", "Edit150", "Edit147"}, {"水 銀 灯 :", "Edit151", "Edit148"},
       {"そ の 他 :", "Edit152", "Edit149"}}}},
    {"CheckBox19", ") 屋外照明",
     {{{"LED照明  :", "Edit156", "Edit153"}, {"水 銀 灯 :", "Edit157", "Edit154"},
       {"そ の 他 :", "Edit158", "Edit155"}}}},
    {"CheckBox20", ") コンセント",
     {{{"壁ｺﾝｾﾝﾄ  :", "Edit162", "Edit159"}, {"床ｺﾝｾﾝﾄ  :", "Edit163", "Edit160"},
       {"屋外ｺﾝｾﾝﾄ:", "Edit164", "Edit161"}}}},
};

void lightingAndOutlets(OutlineSheet& o) {
    if (!o.ticked("CheckBox17")) return;
    o.write({C("【電灯コンセント設備】")});
    writeSubItems(o, kLightingItems, [&o](const SubItemLine& line) {
        o.write({minchoE(std::string(line.label)), F(o.text(line.value)),
                 G("台" + whenFilled("   : 容量 【", o.text(line.capacity), "Kw】"))});
    });
    o.endBlock();
}

// ---- Installation 8, fire alarm

constexpr Marked kSmokeControl[] = {{"CheckBox23", " /防火戸"},
                                    {"CheckBox24", " /防火シャッター"},
                                    {"CheckBox25", " /防火ダンパ"},
                                    {"CheckBox26", " /防炎垂れ壁"},
                                    {"CheckBox27", " /排煙口"}};

void fireAlarm(OutlineSheet& o) {
    if (!o.ticked("CheckBox21")) return;
    o.write({C("【自火報設備】"), E("受  信  機  : " + o.text("ComboBox55") + "   " + o.text("ComboBox56"))});
    if (!isEmptyChoice(o.text("ComboBox57"))) o.nextRow({E("副受信機　 : " + o.text("ComboBox57"))});
    // 排煙口 prints itself; the free text belongs to the box 他 beside it.
    std::string items = tickedTexts(o, kSmokeControl);
    if (o.ticked("CheckBox28")) items += whenFilled(" /", o.text("Edit165"), "");
    if (!items.empty()) o.nextRow({E("防排煙設備: " + items)});
    o.endBlock();
}

// ---- Installations 9 and 10: one line each

void gasLeakAlarm(OutlineSheet& o) {
    if (!o.present("CheckBox22", "ComboBox58")) return;
    o.write({C("【ガス漏れ警報機】"), E("検  知  器  : " + o.text("ComboBox58"))});
    o.endBlock();
}

void emergencyAlarm(OutlineSheet& o) {
    if (!o.present("CheckBox29", "ComboBox59")) return;
    o.write({C("【非常警報】"), E("警  報  器  : " + o.text("ComboBox59"))});
    o.endBlock();
}

// ---- Installations 11 and 12: a type and its count of fittings

Cell fittingsLine(const OutlineSheet& o, std::string_view type, std::string_view count) {
    return E("仕　　　 様  : " + o.text(type) + whenFilled("   : 台数 ", o.text(count), "台"));
}

void emergencyLighting(OutlineSheet& o) {
    if (!o.ticked("CheckBox30")) return;
    const bool firstType = !isEmptyChoice(o.text("ComboBox60"));
    if (firstType) o.write({C("【非常照明】"), fittingsLine(o, "ComboBox60", "Edit166")});
    if (!isEmptyChoice(o.text("ComboBox61"))) {
        if (!firstType) o.write({C("【非常照明】")});
        o.nextRow({fittingsLine(o, "ComboBox61", "Edit167")});
    }
    o.endBlock();  // also when neither type was written
}

void exitSigns(OutlineSheet& o) {
    if (!o.present("CheckBox31", "ComboBox62")) return;
    o.write({C("【誘導灯】"), fittingsLine(o, "ComboBox62", "Edit168")});
    o.endBlock();
}

// ---- Installation 13, emergency outlets

void emergencyOutlets(OutlineSheet& o) {
    if (!o.present("CheckBox32", "ComboBox63")) return;
    o.write({C("【非常コンセント】"), E("設置方式   : " + o.text("ComboBox63"))});
    o.nextRow({E("設  置  階  :  " + o.text("ComboBox64") + whenFilled("      ", o.text("Edit169"), "組"))});
    o.endBlock();
}

void writeInstallations(OutlineSheet& o) {
    for (auto installation : {serviceEntrance, substation, generator, storageBattery, trunkLines, power,
                              lightingAndOutlets, fireAlarm, gasLeakAlarm, emergencyAlarm, emergencyLighting,
                              exitSigns, emergencyOutlets})
        installation(o);
    writeSecondScreenInstallations(o);
}

// ---- Other-equipment mode: the ticked trade blocks

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (&line != &lines.front()) text += '\n';
        text += line;
    }
    return text;
}

// Each block: its name in 【】 on its first row, its lines in one top-aligned
// cell over E to I that shrinks a line too long for it, then one empty row.
// An empty lines field is laid out as one empty line, so no two blocks' cells
// ever overlap.
void writeTradeBlocks(OutlineSheet& o) {
    for (const TradeBlock& block : tradeBlocks()) {
        if (!o.ticked(block.box)) continue;
        const std::vector<std::string>& lines = o.lines(block.lines);
        const int height = std::max(int(lines.size()), 1);
        o.write({C("【" + o.text(block.name) + "】")});
        o.mergeDown("E", "I", height);
        o.sheet().range(o.cell("E"), o.cell("I", height - 1)).setShrinkToFit(true);
        o.write({E(joinLines(lines))});
        o.skipRows(height + 1);
    }
}

}  // namespace

// Where the user's texts stand: in the installation list each line's text
// from E, F, G, H or I to the edge (column C holds the fixed headings); in
// the trade blocks the name over C and D, its lines having their merged cell
// over E to I already.
const std::vector<std::string> kInstallationTextRuns = {"E8:J529", "F8:J529", "G8:J529", "H8:J529", "I8:J529"};
const std::vector<std::string> kTradeBlockTextRuns = {"C8:D529"};

void writeEquipmentOutline(Chapter& chapter) {
    const bool installationList = !chapter.form.otherEquipmentMode();
    // Only the installation list moves the progress bar; the trade-block list
    // leaves it where the previous chapter put it.
    chapter.movesProgress = installationList;
    // 529 rows prepared: eleven pages, and the first row of a twelfth.
    setUpPage(chapter, {.body = "A1:J529",
                        .rowHeights = {{"A1:A529", 16.5}},
                        .centring = Centring::AfterMargins,
                        .columnBreak = "K1",
                        .pages = 12,
                        .columns = {{1, 1, 6}, {2, 2, 8}, {3, 3, 7}, {4, 4, 9}, {5, 5, 10}, {6, 6, 6}, {7, 9, 8},
                                    {10, 10, 16}},
                        .textRuns = installationList ? kInstallationTextRuns : kTradeBlockTextRuns});
    writeTitle(chapter);
    OutlineSheet outline(chapter);
    if (installationList)
        writeInstallations(outline);
    else
        writeTradeBlocks(outline);
}

}  // namespace krb::chapters
