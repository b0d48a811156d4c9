// Equipment outline screen (2): communication, intercom and lightning
// protection in two columns; then the 24 trade blocks, which cover both
// outline screens in other-equipment mode (blocks 1 to 12 on Panel20 over
// screen (1), 13 to 24 on Panel21 over screen (2)).
#include <string>
#include <vector>

#include "inputs/registry.h"
#include "inputs/registry_rows.h"

namespace krb {

namespace {

using Entries = std::vector<std::string>;

// A count of devices: centred, with its unit after it.
rows::Row deviceCount(std::string name, unsigned reactions) {
    // Built on a text row with an empty label and an empty default. sameRow() sets it beside the
    // input added just before it, so a count has to follow the list whose devices it counts. The
    // chained setters return a reference into a temporary row; returning by value copies the row
    // out before that temporary ends.
    return rows::text(std::move(name), "", "", reactions).unit("台").centred().sameRow();
}

// The trade blocks: no reactions, emptied at creation, kept in both files.
void addTradeBlocks(std::vector<Control>& controls) {
    // These rows bypass Table, which would otherwise fill in the screen, the frame and the files,
    // so the loop below sets the three itself.
    constexpr unsigned bothFiles = kept_in::kProjectFile | kept_in::kSettingsFile;
    const auto blocks = tradeBlocks();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // The position in the list decides the panel: with 24 blocks, indices 0 to 11 go to
        // Panel20 and 12 to 23 to Panel21. Reordering or adding blocks can therefore move some to
        // the other screen.
        const bool firstPanel = i < blocks.size() / 2;
        // Each block gives three rows in screen order: its box, its name beside the box, then its
        // lines. The elements of a braced list are const, so row is taken by value; that lets the
        // body change it and move it away.
        for (rows::Row row : {rows::box(std::string(blocks[i].box), "", false, reaction::kNone),
                              rows::text(std::string(blocks[i].name), "", "", reaction::kNone).sameRow(),
                              rows::lines(std::string(blocks[i].lines))}) {
            // The screen and group chosen here must agree with the two panels that
            // outline2Groups() adds at its end.
            row.control.screen = firstPanel ? Screen::Outline1 : Screen::Outline2;
            row.control.group = firstPanel ? "Panel20" : "Panel21";
            row.control.files = bothFiles;
            controls.push_back(std::move(row.control));
        }
    }
}

}  // namespace

// The choice lists come first because several are used by more than one row; list() takes its
// choices by value, so each row gets its own copy. The defaults on this screen repeat an entry of
// their list exactly, including its full width blanks, so a changed entry needs its default
// changed too.
std::vector<Control> outline2Controls() {
    using namespace reaction;
    using namespace rows;

    const Entries speakerTypes = {
        "無し", "埋込型 (150φ)", "埋込型 (200φ)", "埋込型 (150φ) アッテネーター付",
        "埋込型 (200φ) アッテネーター付", "露出型", "ワイドホーン型", "防水型",
    };
    const Entries speakerRatings = {"無し", "1W", "3W", "6W"};
    const Entries serviceConduits = {
        "無し", "架空引込(電柱)", "架空引込(外壁)", "架空引込(電柱～地中埋設配管)",
        "架空引込(電柱～地中埋設配管～ケーブルラック)", "架空引込(外壁～隠ぺい配管)",
        "架空引込(外壁～露出配管)", "架空引込(外壁～ケーブルラック)",
    };
    const Entries clockSystems = {
        "無し", "電気親時計(電波時計)", "電気親時計(JJY校正)", "電気時計", "電池時計",
    };
    const Entries masterClocks = {
        "タイムサーバー親時計", "ラックマウント型タイムサーバー親時計",
        "タイムサーバー親時計 プログラムタイマー付", "環境配慮屋外時計", "塔時計",
        "塔時計（大時計）", "デジタル時計",
    };
    const Entries slaveClocks = {
        "壁掛　丸型310φ", "壁掛　角型□310", "壁掛　角型 デザインタイプ",
        "半埋込子時計［丸型／角型］", "埋込子時計［丸型］", "スピーカー付子時計", "両面子時計",
        "屋外対応壁掛大型子時計", "屋外対応壁掛大型子時計　内部照明付",
    };
    // Full width and half width letters are mixed, as in "ＶＨＦ" and "UHF". Code that compares these
    // texts has to use the exact spelling found here.
    const Entries antennas = {
        "無し", "ＶＨＦアンテナ　２０素子", "UHFアンテナ　２０素子",
        "VHF+UHFアンテナ　２０素子", "ＶＨＦアンテナ　２０素子　／ FM有り",
        "UHFアンテナ　２０素子　／ ＦＭ有り", "VHF+UHFアンテナ　２０素子　／ ＦＭ有り",
        "ＶＨＦアンテナ　２０素子　／ ＡM有り", "UHFアンテナ　２０素子　／ ＡＭ有り",
        "VHF+UHFアンテナ　２０素子　／ ＡＭ有り", "ＶＨＦアンテナ　２０素子　／ ＦＭ、ＡM有り",
        "UHFアンテナ　２０素子　／ ＦＭ、ＡM有り",
        "VHF+UHFアンテナ　２０素子　／ ＦＭ、ＡM有り",
    };
    const Entries intercomConfigurations = {
        "無し", "親子式　1局用 (親機 1 台 ・子機 1 台)",
        "親子式　1局用 (親機 1 台 ・子機 2 台)", "親子式　1局用 (親機 1 台 ・子機 3 台)",
        "親子式　1局用 (親機 1 台 ・子機 4 台)", "親子式　1局用 (親機 1 台 ・子機 5 台)",
        "親子式　1局用 (親機 1 台 ・子機 6 台)", "親子式　1局用 (親機 1 台 ・子機 10 台)",
        "相互式　1局用 (　2台)", "相互式　1局用 (　3 台)", "相互式　1局用 (　4 台)",
        "相互式　1局用 (　5 台)", "相互式　1局用 (　6 台)",
    };
    const Entries designStandards = {"無し", "JIS A4201:2003", "回転球体法", "メッシュ法"};
    // There is no "無し" here, so ComboBox92 starts at level Ⅰ even though the standard beside it,
    // ComboBox91, starts at "無し".
    const Entries protectionLevels = {"保護レベル　Ⅰ", "保護レベル　Ⅱ", "保護レベル　Ⅲ", "保護レベル　Ⅳ"};
    // The last entry is empty, which allows a blank choice in a list that has no "無し".
    const Entries airTerminals = {
        "中JIS2型 (銅製 ・クロムめっき)", "中JIS型 (銅製 ・クロムめっき)",
        "大JIS型 (銅製 ・クロムめっき)", "国土交通省型 (銅製 ・クロムめっき)",
        "管外配線型 (銅製 ・クロムめっき)", "フランジ型 (黄銅製 ・クロムめっき)",
        "中JIS一体型 (銅製 ・クロムめっき)", "",
    };
    const Entries ridgeConductors = {
        "鬼撚導線 ( 硬銅より線 2.0x13本 40sq )", "鬼撚導線 ( 硬銅より線 2.0x19本 60sq )",
        "鬼撚導線 ( 軟銅より線 2.0x13本 40sq )", "鬼撚導線 ( 軟銅より線 2.0x19本 60sq )",
        "裸銅撚線 ( 硬銅より線 2.6x7本 38sq )", "裸銅撚線 ( 軟銅より線 2.6x7本 38sq )",
        "裸銅撚線 ( 硬銅より線 2.0x19本 60sq )", "裸銅撚線 ( 軟銅より線 2.0x19本 60sq )",
        "裸銅撚線 ( 硬銅より線 2.6x19本 100sq )", "裸銅撚線 ( 軟銅より線 2.6x19本 100sq )",
        "銅帯 ( 厚さ3mm x 幅25mm x 標準長5000mm )", "銅棒 ( 銅棒 10φx 標準長2m )",
        "銅棒 ( 銅棒 10φx 標準長4m )", "アルミ鬼撚線 ( 2.0x19本 60sq )",
        "アルミ鬼撚線 ( 2.0x25本 79sq )", "アルミバー ( 厚さ4mm x 幅25mm x 標準長4000mm )",
    };
    const Entries earthings = {
        "単独接地 ( 50Ω以下 ・ 銅棒14φx長1.5m )", "単独接地 ( 50Ω以下 ・ 銅板600mm角x厚1.4mm )",
        "単独接地 ( 50Ω以下 ・ 銅板900mm角x厚1.4mm )", "総合接地 ( 10Ω以下 ・ 銅棒14φx長1.5m )",
        "総合接地 ( 10Ω以下 ・ 銅板600mm角x厚1.4mm )",
        "総合接地 ( 10Ω以下 ・ 銅板900mm角x厚1.4mm )",
    };

    // The table stamps its screen and the project file on the rows added to it, so the calls below
    // give neither.
    Table table(Screen::Outline2, kept_in::kProjectFile);

    // Communication column.
    table.add("Telephone", {
        box("CheckBox33", "電話設備", true, kFlag),
        list("ComboBox65", "引込管路", "架空引込(電柱～地中埋設配管)", serviceConduits, kFlag),
        list("ComboBox66", "交 換 機", "別途工事", {"無し", "別途工事", "機器収納スペース確保"},
             kFlag),
    });
    // Speakers come in three sets of type, rating and count. The second and third type lists have
    // empty labels and so read on from the first. The reactions of the counts differ, kFlag for
    // Edit171 and kFlagKey for the other two, which is why deviceCount() takes them as an
    // argument.
    table.add("PublicAddress", {
        box("CheckBox34", "放送設備", true, kFlag),
        list("ComboBox67", "アンプ出力", "一般放送", {"無し", "一般放送", "非常放送"}, kFlag),
        text("Edit170", "", "", kFlag).unit("W").sameRow(),
        list("ComboBox68", "形　式", "壁掛型", {"壁掛型", "ロッカー型", "デスク型", "卓上型"},
             kFlag),
        list("ComboBox69", "スピーカー", "埋込型 (150φ)", speakerTypes, kFlag),
        list("ComboBox70", "", "1W", speakerRatings, kFlag).sameRow(),
        deviceCount("Edit171", kFlag),
        list("ComboBox71", "", "埋込型 (150φ) アッテネーター付", speakerTypes, kFlag),
        list("ComboBox72", "", "1W", speakerRatings, kFlag).sameRow(),
        deviceCount("Edit172", kFlagKey),
        list("ComboBox73", "", "無し", speakerTypes, kFlag),
        list("ComboBox74", "", "1W", speakerRatings, kFlag).sameRow(),
        deviceCount("Edit173", kFlagKey),
    });
    table.add("Clocks", {
        box("CheckBox35", "時計設備", true, kFlag),
        list("ComboBox75", "種　別", "電気親時計(JJY校正)", clockSystems, kFlag),
        list("ComboBox76", "親時計", "タイムサーバー親時計 プログラムタイマー付", masterClocks,
             kFlag),
        deviceCount("Edit174", kFlag),
        list("ComboBox77", "子時計", "壁掛　丸型310φ", slaveClocks, kFlag),
        deviceCount("Edit175", kFlag),
    });
    table.add("SharedTv", {
        box("CheckBox36", "ＴＶ共聴設備", true, kFlag),
        list("ComboBox78", "アンテナ", "UHFアンテナ　２０素子", antennas, kFlag),
        list("ComboBox79", "", "ＢＳ，ＣＳアンテナ 110°",
             {"無し", "BSアンテナ 110°", "ＢＳ，ＣＳアンテナ 110°"}, kFlag),
        list("ComboBox80", "", "450φ", {"無し", "450φ", "500φ", "600φ", "750φ", "900φ"}, kFlag).sameRow(),
    });
    table.add("CableTv", {
        box("CheckBox37", "ＣＡＴＶ設備", false, kFlag),
        list("ComboBox81", "受信方式", "無し", {"無し", "ビル共同受信", "ビル影共同受信"},
             kFlag),
    });
    table.add("Indicators", {
        box("CheckBox38", "表示設備", false, kFlag),
        list("ComboBox82", "表示方式", "無し", {"無し", "緊急呼出表示器", "廊下灯(ブザー付)"},
             kFlag),
        list("ComboBox83", "", "2線式", {"無し", "2線式", "多線式"}, kFlag).sameRow(),
    });
    // The order follows the screen and not the numbers: ComboBox86 comes before ComboBox85 because
    // sameRow() ties it to ComboBox84.
    table.add("Security", {
        box("CheckBox39", "防犯設備", false, kFlag),
        list("ComboBox84", "侵入防止", "無し", {"無し", "電気錠", "入退室監理"}, kFlag),
        list("ComboBox86", "警　報", "無し", {"無し", "非常警報", "非常通報"}, kFlag).sameRow(),
        list("ComboBox85", "侵入発見", "無し",
             {"無し", "マグネットスイッチ", "赤外線検知", "レーダー検知"}, kFlag),
    });

    // Intercom and lightning column.
    table.add("Intercom", {
        box("CheckBox40", "インターホン設備", true, kFlag),
        list("ComboBox87", "種　別", "インターホン方式",
             {"無し", "インターホン方式", "ページング方式"}, kFlag),
        list("ComboBox88", "規　格", "親子式　1局用 (親機 1 台 ・子機 2 台)",
             intercomConfigurations, kFlag),
    });
    // Two pairs of standard and protection level share the same two lists. The second pair has no
    // labels of its own and starts with its standard at "無し".
    table.add("LightningProtection", {
        box("CheckBox41", "避雷針設備", true, kFlag),
        list("ComboBox89", "規　格", "JIS A4201:2003", designStandards, kFlag),
        list("ComboBox90", "", "保護レベル　Ⅰ", protectionLevels, kFlag).sameRow(),
        list("ComboBox91", "", "無し", designStandards, kFlag),
        list("ComboBox92", "", "保護レベル　Ⅰ", protectionLevels, kFlag).sameRow(),
        list("ComboBox93", "突　針", "中JIS2型 (銅製 ・クロムめっき)", airTerminals, kFlag),
        list("ComboBox94", "棟上導体", "鬼撚導線 ( 硬銅より線 2.0x13本 40sq )", ridgeConductors,
             kFlag),
        list("ComboBox95", "接　地", "総合接地 ( 10Ω以下 ・ 銅板900mm角x厚1.4mm )", earthings,
             kFlag),
    });

    // take() moves the rows out and leaves the table without them, so it comes after the last add.
    // The trade blocks then follow the rows of the two columns.
    std::vector<Control> controls = table.take();
    addTradeBlocks(controls);
    return controls;
}

// The names given here are the ones the controls carry as their group, so a frame renamed here
// must be renamed there too. Parents are added before the frames inside them.
std::vector<Group> outline2Groups() {
    rows::Frames frames(Screen::Outline2);
    frames.add("GroupBox30", "設備概要(2)", "");
    frames.add("CommunicationColumn", "", "GroupBox30");
    // The order of this list is the order of the sections down the left column.
    for (const char* section :
         {"Telephone", "PublicAddress", "Clocks", "SharedTv", "CableTv", "Indicators", "Security"})
        frames.add(section, "", "CommunicationColumn");
    // sameRow() marks the frame added last, so it has to follow this add directly. It puts the
    // second column beside CommunicationColumn, the preceding frame with the same parent.
    frames.add("GroupBox31", "", "GroupBox30").sameRow();
    frames.add("Intercom", "", "GroupBox31");
    frames.add("LightningProtection", "", "GroupBox31");

    // The trade block panels lie over the outline screens, below their top strips.
    frames.onScreen(Screen::Outline1).add("Panel20", "", "");
    // A screen set by onScreen() stays in force for later frames. Without this second switch
    // Panel21 would belong to Outline1, while its controls are on Outline2.
    frames.onScreen(Screen::Outline2).add("Panel21", "", "");
    return frames.take();
}

}  // namespace krb
