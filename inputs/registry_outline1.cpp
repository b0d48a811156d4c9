// Equipment outline screen (1): the outline type switch and the power-side
// installations in three columns (supply, distribution, fire safety). Each
// section starts with its section box; a frame lists its own inputs first,
// then the frames inside it.
#include <string>
#include <vector>

#include "inputs/registry.h"
#include "inputs/registry_rows.h"

namespace krb {

namespace {

using Entries = std::vector<std::string>;

// "10kVA x 1" … "2000kVA x 4" after "無し".
Entries transformerSizes() {
    Entries entries{"無し"};
    for (int multiplier = 1; multiplier <= 4; ++multiplier)
        for (int size : {10, 20, 30, 50, 75, 100, 150, 200, 300, 500, 750, 1000, 2000})
            entries.push_back(std::to_string(size) + "kVA x " + std::to_string(multiplier));
    return entries;
}

// The ratings stand in text order, so 10.95 to 14.60 come before 2.19.
Entries capacitorRatings() {
    Entries entries;
    for (int multiplier = 1; multiplier <= 2; ++multiplier)
        for (const char* rating : {"0.15", "0.19", "0.23", "0.28", "0.30", "0.36", "0.38", "0.45",
                                   "0.55", "0.60", "0.73", "0.75", "1.09", "1.13", "1.46", "1.51",
                                   "10.95", "11.31", "14.60", "2.19", "2.26", "2.92", "3.02",
                                   "3.65", "3.77", "4.52", "5.47", "6.03", "7.30", "7.54", "9.05"})
            entries.push_back(std::string(rating) + "Kvar x " + std::to_string(multiplier));
    return entries;
}

// Four groups of generator ratings in kVA, each after an empty separator entry.
Entries generatorRatings() {
    const std::vector<std::vector<int>> groups{
        {25, 35, 47, 66, 95, 115, 152, 228, 280, 300, 375, 400, 460, 500},
        {15, 20, 30, 40, 55, 60, 76, 115, 120, 168},
        {22, 30, 43, 55, 85, 100, 138, 207, 240, 250, 330, 345, 385, 440},
        {13, 20, 27, 35, 45, 60, 76, 109, 120, 159},
    };
    Entries entries;
    for (const auto& group : groups) {
        if (!entries.empty()) entries.emplace_back();
        for (int rating : group) entries.push_back(std::to_string(rating));
    }
    return entries;
}

// "1回線" … "50回線".
Entries circuitCounts() {
    Entries entries;
    for (int count = 1; count <= 50; ++count) entries.push_back(std::to_string(count) + "回線");
    return entries;
}

// Floor ranges of five storeys, like the default "11階～15階".
Entries floorRanges() {
    Entries entries;
    for (int first = 1; first <= 26; first += 5)
        entries.push_back(std::to_string(first) + "階～" + std::to_string(first + 4) + "階");
    return entries;
}

// Every control panel entry ends with a tab; an empty entry becomes the lone-tab separator.
Entries withTrailingTab(Entries entries) {
    for (std::string& entry : entries) entry += '\t';
    return entries;
}

// A kilowatt field after the voltage or count of its row.
rows::Row kilowatts(std::string name) {
    return rows::text(std::move(name), "", "", reaction::kFlag).unit("Kw").rightAligned().sameRow();
}

// A count of fittings or devices.
rows::Row fittings(std::string name, std::string label) {
    return rows::text(std::move(name), std::move(label), "", reaction::kFlag)
        .unit("台")
        .rightAligned();
}

}  // namespace

std::vector<Control> outline1Controls() {
    using namespace reaction;
    using namespace rows;

    const Entries frequencies = {"50Hz", "60Hz"};
    const Entries serviceMethods = {
        "架空引込(8m電柱)", "架空引込(10m電柱)", "架空引込(12m電柱)", "架空引込(建屋)",
        "地中引込",
    };
    const Entries receivingVoltages = {
        "3φ3W  3,300V", "3φ3W  6,600V", "3φ3W  22,000V", "3φ3W  33,000V", "3φ3W  66,000V",
    };
    const Entries incomingSwitches = {
        "高圧気中開閉器 7.2KV 200A 無方向性 ", "高圧気中開閉器 7.2KV 300A 無方向性 ",
        "高圧気中開閉器 7.2KV 400A 無方向性 ", "高圧気中開閉器 7.2KV 200A 無方向性 LA内蔵 ",
        "高圧気中開閉器 7.2KV 300A 無方向性 LA内蔵 ",
        "高圧気中開閉器 7.2KV 400A 無方向性 LA内蔵 ", "高圧気中開閉器 7.2KV 200A 方向性 ",
        "高圧気中開閉器 7.2KV 300A 方向性 ", "高圧気中開閉器 7.2KV 400A 方向性 ",
        "高圧気中開閉器 7.2KV 200A 方向性 LA内蔵 ", "高圧気中開閉器 7.2KV 300A 方向性 LA内蔵 ",
        "高圧気中開閉器 7.2KV 400A 方向性 LA内蔵 ",
        "高圧気中開閉器 7.2KV 200A 方向性 LAVT内蔵 ",
        "高圧気中開閉器 7.2KV 300A 方向性 LAVT内蔵 ",
        "高圧気中開閉器 7.2KV 400A 方向性 LAVT内蔵 ",
        "高圧気中開閉器(省庁仕様) 7.2KV 200A 方向性 LA内蔵 ",
        "高圧気中開閉器(省庁仕様) 7.2KV 300A 方向性 LA内蔵 ",
        "高圧気中開閉器(省庁仕様) 7.2KV 400A 方向性 LA内蔵 ",
        "高圧気中開閉器(省庁仕様) 7.2KV 200A 方向性 LAVT内蔵 ",
        "高圧気中開閉器(省庁仕様) 7.2KV 300A 方向性 LAVT内蔵 ",
        "高圧気中開閉器(省庁仕様) 7.2KV 400A 方向性 LAVT内蔵 ",
    };
    const Entries substationTypes = {
        "キュービクル式高圧受電設備", "キュービクル式高圧受電設備(消防認定品)",
        "キュービクル式高圧受電設備(推奨品)", "キュービクル式特別高圧受電設備",
        "オープンフレーム式高圧受電設備",
    };
    const Entries outputVoltages = {"100V", "105V", "200V", "210V", "415V", "440V", "3,300V", "6,600V"};
    const Entries breakers = {
        "高圧気中負荷開閉器 LBS 7.2Kv 200A x 1", "高圧気中負荷開閉器 LBS 7.2Kv 400A x 1",
        "高圧気中負荷開閉器 LBS 7.2Kv 600A x 1", "高圧真空遮断機　VCB 7.2Kv 8kA 400A x 1",
        "高圧真空遮断機　VCB 7.2Kv 12.5kA 600A x 1",
    };
    const Entries reactors{"無し", "6%", "8%", "13%"};
    const Entries generatorSystems = {
        "1φ2W 100V", "1φ2W 200V", "1φ3W 200/100V", "1φ3W 210/105V", "1φ3W 220/110V",
        "3φ3W 200V", "3φ3W 220V", "3φ3W 400V", "3φ3W 415V", "3φ3W 440V",
    };
    const Entries poleCounts{"2", "4", "6", "8", "10", "12"};
    const Entries noiseClasses = {
        "低騒音仕様【85dB】", "超低騒音仕様【75dB】", "標準騒音仕様【105db】",
    };
    const Entries batteryKinds = {"鉛蓄電池", "ニッケル水素電池", "リチウムイオン電池", "NAS電池"};
    const Entries wiringMethods = {
        "埋設配管", "ケーブルラック配線", "埋設配管、ケーブルラック配線", "金属配管",
        "樹脂配管", "天井ころがし配線", "天井内隠蔽配線", "露出配線",
    };
    const Entries loadVoltages = {"200V", "210v", "415v", "440v"};
    const Entries controlPanels = withTrailingTab({
        "複合型受信機  P型1級 火報5回線 排煙5回線", "複合型受信機  P型1級 火報10回線 排煙5回線",
        "複合型受信機  P型1級 火報10回線 排煙10回線",
        "複合型受信機  P型1級 火報15回線 排煙5回線",
        "複合型受信機  P型1級 火報15回線 排煙10回線",
        "複合型受信機  P型1級 火報20回線 排煙10回線",
        "複合型受信機  P型1級 火報20回線 排煙15回線",
        "複合型受信機  P型1級 火報30回線 排煙10回線", "",
        "複合型受信機  P型2級 火報4回線 排煙1回線", "複合型受信機  P型2級 火報5回線 排煙5回線",
        "", "自火報受信機  P型1級 火報10回線", "自火報受信機  P型1級 火報15回線",
        "自火報受信機  P型1級 火報20回線", "自火報受信機  P型1級 火報25回線",
        "自火報受信機  P型1級 火報30回線", "", "自火報受信機  P型2級 火報1回線",
        "自火報受信機  P型2級 火報3回線", "自火報受信機  P型2級 火報5回線", "", "Ｒ型受信機",
        "複合Ｒ型受信機", "複合ＧＲ型受信機",
    });
    const Entries subPanels = {
        "無し", "副受信機  10回線", "副受信機  15回線", "副受信機  20回線", "副受信機  25回線",
        "副受信機  30回線",
    };
    const Entries gasDetectors = {
        "無し", "都市ガス型検知器", "LPG型検知器", "接触燃焼式検知器", "気体熱伝導度式検知器",
    };
    const Entries alarmDevices = {
        "無し", "操作装置　【1回線】　/ 音響装置  【ベル】",
        "操作装置　【1回線】　/ 音響装置  【サイレン】",
        "操作装置　【多回線】　/ 音響装置  【ベル】",
        "操作装置　【多回線】　/ 音響装置  【サイレン】",
    };
    const Entries emergencyLights = {
        "無し", "電池内蔵型 LEDランプ ", "電池別置型 LEDランプ ", "電池内蔵型 ハロゲンランプ ",
        "電池別置型 ハロゲンランプ ",
    };
    const Entries exitLights = {
        "無し", "電池内蔵型 LEDランプ (一般型)", "電池別置型 LEDランプ (一般型) ",
        "電池内蔵型 ハロゲンランプ  (一般型)", "電池別置型 ハロゲンランプ  (一般型)",
        "電池内蔵型 LEDランプ (高輝度型)", "電池別置型 LEDランプ (高輝度型) ",
        "電池内蔵型 ハロゲンランプ  (高輝度型)", "電池別置型 ハロゲンランプ  (高輝度型)",
    };
    const Entries outletMountings = {"無し", "単独設置", "消火栓組込"};

    Table table(Screen::Outline1, kept_in::kProjectFile);
    table.add("Panel17", {
        // The switch itself sets no flag; the form shows or hides the trade blocks.
        option("RadioButton1", "電気設備用", true, kNone).alsoInSettings(),
        option("RadioButton2", "その他設備用", false, kNone).alsoInSettings().sameRow(),
    });

    // Supply column.
    table.add("ServiceEntrance", {
        box("CheckBox4", "引込工事", true, kFlag),
        option("RadioButton24", "高圧引込", true, kNone).sameRow(),
        option("RadioButton25", "低圧引込", false, kNone).sameRow(),
        list("ComboBox18", "", "60Hz", frequencies, kFlag).sameRow(),
        text("Edit29", "", "〇〇電力", kNone).alsoInSettings(),
        list("ComboBox21", "", "架空引込(12m電柱)", serviceMethods, kFlag),
        list("ComboBox20", "", "1回線", {"1回線", "2回線", "3回線", "4回線"}, kFlag).sameRow(),
    });
    table.add("ServiceSwitch", {
        list("ComboBox17", "高圧", "3φ3W  6,600V", receivingVoltages, kFlag),
        // Never shown; its text only travels through the project file.
        list("ComboBox19", "動力", "ComboBox19", {}, kNone).hidden().sameRow(),
        list("ComboBox22", "", "高圧気中開閉器 7.2KV 200A 方向性 LAVT内蔵 ", incomingSwitches,
             kFlag),
    });
    table.add("Substation", {
        box("CheckBox5", "受変電設備", true, kFlag),
        text("Edit121", "Tr総容量", "", kFlag).unit("KVA").tile("darkgreen").centred(),
        list("ComboBox23", "設 置 場 所", "屋外", {"屋内", "屋外", "屋上"}, kFlag),
        list("ComboBox24", "形式", "キュービクル式高圧受電設備", substationTypes, kFlag),
        list("ComboBox25", "変圧器(電灯)", "100kVA x 1", transformerSizes(), kFlag),
        list("ComboBox27", "出力電圧", "105V", outputVoltages, kFlag).sameRow(),
        list("ComboBox26", "変圧器(動力)", "100kVA x 1", transformerSizes(), kFlag),
        list("ComboBox28", "出力電圧", "210V", outputVoltages, kFlag).sameRow(),
        list("ComboBox29", "進相コンデンサ", "2.26Kvar x 1", capacitorRatings(), kFlag),
        list("ComboBox30", "ﾘｱｸﾄﾙ", "6%", reactors, kFlag).sameRow(),
        list("ComboBox31", "高圧遮断機", "高圧気中負荷開閉器 LBS 7.2Kv 200A x 1", breakers,
             kFlag),
    });
    table.add("ProtectionRelays", {
        box("CheckBox6", "OCR", true, kFlag),
        box("CheckBox7", "GR", false, kFlag).sameRow(),
        box("CheckBox8", "UVR", false, kFlag).sameRow(),
        box("CheckBox9", "OVR", false, kFlag).sameRow(),
        box("CheckBox10", "他", false, kFlag).sameRow(),
    });
    table.add("Generator", {
        box("CheckBox11", "発電機設備", true, kFlag),
        option("RadioButton26", "一般用", true, kFlag).sameRow(),
        option("RadioButton27", "非常用", false, kFlag).sameRow(),
        list("ComboBox33", "定格出力", "228", generatorRatings(), kFlag).unit("KVA"),
        list("ComboBox32", "", "60Hz", frequencies, kFlag).sameRow(),
        list("ComboBox34", "", "220V", generatorSystems, kFlag),
        list("ComboBox35", "極数", "2", poleCounts, kFlag).sameRow(),
        list("ComboBox36", "エンジン", "ディーゼル", {"ディーゼル", "ガスタービン"}, kFlag),
        list("ComboBox37", "冷却方式", "ラジエータ冷却式",
             {"ラジエータ冷却式", "空冷方式", "水冷方式"}, kFlag),
        list("ComboBox38", "燃料", "軽油", {"軽油", "A重油", "灯油", "ガス"}, kFlag),
        text("Edit139", "回転数", "1,200", kFlag).unit("rpm").centred(),
        text("Edit140", "タンク容量", "1,200", kFlag).unit("ﾘｯﾄﾙ").centred(),
        list("ComboBox39", "騒音値", "標準騒音仕様【105db】", noiseClasses, kFlag),
    });
    table.add("Battery", {
        box("CheckBox12", "蓄電池設備", true, kFlag),
        list("ComboBox40", "種類", "リチウムイオン電池", batteryKinds, kFlag),
        list("ComboBox42", "形式", "UP701-12A", {"UP701-12A"}, kFlag),
        list("ComboBox41", "容量", "250Ah/10時間率", {"250Ah/10時間率"}, kFlag),
        list("ComboBox43", "数量", "42個（252セル）", {"42個（252セル）"}, kFlag),
    });

    // Distribution column.
    table.add("TrunkLines", {
        box("CheckBox13", "幹線設備", true, kFlag),
        list("ComboBox44", "電灯", "1φ3W  200/100V",
             {"1φ2W  100V", "1φ2W  200V", "1φ3W  200/100V"}, kFlag),
        list("ComboBox45", "", "1回線", circuitCounts(), kFlag).sameRow(),
        list("ComboBox46", "動力", "3φ3W  200V",
             {"3φ3W  100V", "3φ3W  200V", "3φ3W  400V", "3φ3W  440V"}, kFlag),
        list("ComboBox47", "", "1回線", circuitCounts(), kFlag).sameRow(),
        list("ComboBox48", "配線方式", "埋設配管、ケーブルラック配線", wiringMethods, kFlag),
    });
    table.add("Power", {box("CheckBox14", "動力設備", true, kFlag)});
    table.add("GeneralPower", {
        box("CheckBox15", "一般動力", true, kNone),
        list("ComboBox49", "空調動力", "200V", loadVoltages, kFlag), kilowatts("Edit141"),
        list("ComboBox51", "衛生動力", "200V", loadVoltages, kFlag), kilowatts("Edit142"),
        list("ComboBox53", "その他", "200V", loadVoltages, kFlag), kilowatts("Edit143"),
    });
    table.add("EmergencyPower", {
        box("CheckBox16", "非常動力", true, kNone),
        list("ComboBox50", "空調動力", "200V", loadVoltages, kFlag), kilowatts("Edit144"),
        list("ComboBox52", "衛生動力", "200V", loadVoltages, kFlag), kilowatts("Edit145"),
        list("ComboBox54", "その他", "200V", loadVoltages, kFlag), kilowatts("Edit146"),
    });
    table.add("Lighting", {box("CheckBox17", "電灯設備", true, kFlag)});
    table.add("IndoorLighting", {
        box("CheckBox18", "屋内照明", true, kNone),
        fittings("Edit150", "ＬＥＤ照明"), kilowatts("Edit147"),
        fittings("Edit151", "水銀灯"), kilowatts("Edit148"),
        fittings("Edit152", "その他"), kilowatts("Edit149"),
    });
    table.add("OutdoorLighting", {
        box("CheckBox19", "屋外照明", true, kNone),
        fittings("Edit156", "ＬＥＤ照明"), kilowatts("Edit153"),
        fittings("Edit157", "水銀灯"), kilowatts("Edit154"),
        fittings("Edit158", "その他"), kilowatts("Edit155"),
    });
    table.add("Outlets", {
        box("CheckBox20", "コンセント", true, kNone),
        fittings("Edit162", "壁コンセント"), kilowatts("Edit159"),
        fittings("Edit163", "床コンセント"), kilowatts("Edit160"),
        fittings("Edit164", "屋外コンセント"), kilowatts("Edit161"),
    });

    // Fire-safety column.
    table.add("FireAlarm", {
        box("CheckBox21", "自動火災報知設備", true, kFlag),
        list("ComboBox55", "受 信 機", "複合型受信機  P型1級 火報10回線 排煙5回線\t",
             controlPanels, kFlag),
        list("ComboBox56", "", "壁掛型", {"", "壁掛型", "自立型", "埋込型"}, kFlag),
        list("ComboBox57", "副受信機", "無し", subPanels, kFlag),
    });
    table.add("SmokeControlTargets", {
        box("CheckBox23", "防火戸", true, kFlag),
        box("CheckBox24", "防火シャッター", false, kFlag).sameRow(),
        box("CheckBox26", "防炎垂れ壁", false, kFlag).sameRow(),
        box("CheckBox25", "防火ダンパ", false, kFlag),
        box("CheckBox27", "排煙口", false, kFlag).sameRow(),
        box("CheckBox28", "他", false, kFlag).sameRow(),
        text("Edit165", "", "", kFlag).sameRow(),
    });
    table.add("GasLeakAlarm", {
        box("CheckBox22", "ガス漏れ警報器", false, kFlag),
        list("ComboBox58", "", "無し", gasDetectors, kFlag),
    });
    table.add("EmergencyAlarm", {
        box("CheckBox29", "非常警報", false, kFlag),
        list("ComboBox59", "", "無し", alarmDevices, kFlag),
    });
    table.add("EmergencyLighting", {
        box("CheckBox30", "非常照明", true, kFlag),
        list("ComboBox60", "仕　様", "電池内蔵型 LEDランプ ", emergencyLights, kFlag),
        fittings("Edit166", "").sameRow(),
        list("ComboBox61", "仕　様", "電池内蔵型 LEDランプ ", emergencyLights, kFlag),
        fittings("Edit167", "").sameRow(),
    });
    table.add("ExitLights", {
        box("CheckBox31", "誘導灯", true, kFlag),
        list("ComboBox62", "仕　様", "電池内蔵型 LEDランプ (一般型)", exitLights, kFlag),
        fittings("Edit168", "").sameRow(),
    });
    table.add("EmergencyOutlets", {
        box("CheckBox32", "非常コンセント", true, kFlag),
        list("ComboBox63", "設置方式", "消火栓組込", outletMountings, kFlag),
        list("ComboBox64", "設  置  階", "11階～15階", floorRanges(), kFlag),
        fittings("Edit169", "").sameRow(),
    });
    return table.take();
}

std::vector<Group> outline1Groups() {
    const std::string capacityNote = "※容量は書かなければ表示しません。";
    const std::string countNote = "※台数は書かなければ表示しません。";
    rows::Frames frames(Screen::Outline1);
    frames.add("GroupBox18", "設備概要(1)", "");
    frames.add("Panel17", "設備概要書タイプ　：", "GroupBox18");
    // Shown only in other-equipment mode.
    frames.add("Panel47", "", "GroupBox18")
        .note("※その他設備を選択した場合、基本情報ファイルに  設備概要書(1) と 設備概要書(2) の内容が保存されます。")
        .sameRow();

    frames.add("SupplyColumn", "", "GroupBox18");
    frames.add("ServiceEntrance", "", "SupplyColumn");
    frames.add("ServiceSwitch", "引込用開閉器", "ServiceEntrance");
    frames.add("Substation", "", "SupplyColumn")
        .note("※これ以上のﾄﾗﾝｽ情報はｴｸｾﾙで編集してください。");
    frames.add("ProtectionRelays", "保護装置", "Substation");
    frames.add("Generator", "", "SupplyColumn");
    frames.add("Battery", "", "SupplyColumn");

    frames.add("GroupBox23", "", "GroupBox18").sameRow();
    frames.add("TrunkLines", "", "GroupBox23");
    frames.add("Power", "", "GroupBox23").note(capacityNote);
    frames.add("GeneralPower", "", "Power");
    frames.add("EmergencyPower", "", "Power");
    frames.add("Lighting", "", "GroupBox23").note(capacityNote);
    frames.add("IndoorLighting", "", "Lighting");
    frames.add("OutdoorLighting", "", "Lighting");
    frames.add("Outlets", "", "Lighting");

    frames.add("GroupBox19", "", "GroupBox18").sameRow();
    frames.add("FireAlarm", "", "GroupBox19");
    frames.add("SmokeControlTargets", "防排煙対象", "FireAlarm");
    frames.add("GasLeakAlarm", "", "GroupBox19");
    frames.add("EmergencyAlarm", "", "GroupBox19");
    frames.add("EmergencyLighting", "", "GroupBox19").note(countNote);
    frames.add("ExitLights", "", "GroupBox19").note(countNote);
    frames.add("EmergencyOutlets", "", "GroupBox19");
    return frames.take();
}

}  // namespace krb
