// The installations of the second equipment screen, 14 to 22: weak current
// and lightning protection. Each is written only when its box is ticked and
// its main field holds a choice, and continues the running row of the sheet.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "chapters/outline_rows.h"

namespace krb::chapters::outline {
namespace {

// ---- Installation 14, telephone

void telephone(OutlineSheet& o) {
    // Leaving before the first write keeps the running row where it was, so a skipped installation
    // leaves no heading and no gap. The other installations here start the same way.
    if (!o.present("CheckBox33", "ComboBox65")) return;
    o.write({C("【電話設備】"), E("引込管路   : " + o.text("ComboBox65"))});
    // The row advances before the exchange is tested, so a choice of kNone leaves this row blank
    // instead of closing it up. Only kNone suppresses the line: a blank ComboBox66 still prints
    // its label.
    o.nextRow();
    if (o.text("ComboBox66") != kNone) o.write({E("交  換  機  :  " + o.text("ComboBox66"))});
    o.endBlock();
}

// ---- Installation 15, public address

struct Speaker {
    // Names of form fields, not their values; the texts are looked up when the line is written.
    std::string_view type, output, count;
};
// Table order is print order.
constexpr std::array<Speaker, 3> kSpeakers = {{
    {"ComboBox69", "ComboBox70", "Edit171"},
    {"ComboBox71", "ComboBox72", "Edit172"},
    {"ComboBox73", "ComboBox74", "Edit173"},
}};

// A speaker line is there when its type holds anything but "無し"; a blank
// type counts.
bool speakerPresent(const OutlineSheet& o, const Speaker& speaker) { return !isNoneOrEmpty(o.text(speaker.type)); }

void publicAddress(OutlineSheet& o) {
    if (!o.present("CheckBox34", "ComboBox67")) return;
    o.write({C("【放送設備】")});
    // Built once and appended to both the amplifier and the type line, with no space of its own:
    // an Edit170 of 60 puts "60 W" straight after each choice.
    const std::string output = whenFilled("", o.text("Edit170"), " W");
    o.write({minchoE("ア ン プ : "), F(o.text("ComboBox67") + output)});
    o.nextRow({minchoE("形    式 :  "), F(o.text("ComboBox68") + output)});

    // Uses the same test as the loop below, so the heading never stands without at least one
    // speaker line under it.
    const bool anySpeaker = std::any_of(kSpeakers.begin(), kSpeakers.end(),
                                        [&o](const Speaker& speaker) { return speakerPresent(o, speaker); });
    if (anySpeaker) {
        o.nextRow({minchoE("スピーカー")});
        for (const Speaker& speaker : kSpeakers) {
            // Skipped before nextRow, so an absent speaker leaves no gap: with only the second one
            // present, its line directly follows the heading.
            if (!speakerPresent(o, speaker)) continue;
            o.nextRow({E("     ・" + o.text(speaker.type) + "    " + o.text(speaker.output) + "    " +
                         whenFilled("", o.text(speaker.count), " 台"))});
        }
    }
    o.endBlock();
}

// ---- Installation 16, clocks

void clocks(OutlineSheet& o) {
    if (!o.present("CheckBox35", "ComboBox75")) return;
    o.write({C("【時計設備】"), minchoE("種    別 :  "), F(o.text("ComboBox75"))});
    o.nextRow({E("親  時  計  :  " + o.text("ComboBox76") + "    " + whenFilled("", o.text("Edit174"), " 台"))});
    o.nextRow({E("子  時  計  :  " + o.text("ComboBox77") + "    " + whenFilled("", o.text("Edit175"), " 台"))});
    o.endBlock();
}

// ---- Installations 17 to 19: reception and display

void televisionReception(OutlineSheet& o) {
    if (!o.present("CheckBox36", "ComboBox78")) return;
    o.write({C("【ＴＶ共聴設備】"), minchoE("アンテナ :  "), F(o.text("ComboBox78"))});
    // Continues the aerial line in column F without a label of its own.
    o.nextRow({F(o.text("ComboBox79") + "    " + o.text("ComboBox80"))});
    o.endBlock();
}

void cableTelevision(OutlineSheet& o) {
    if (!o.present("CheckBox37", "ComboBox81")) return;
    o.write({C("【ＣＡＴＶ設備】"), minchoE("受信方式 :  "), F(o.text("ComboBox81"))});
    o.endBlock();
}

void displayAndCall(OutlineSheet& o) {
    if (!o.present("CheckBox38", "ComboBox82")) return;
    o.write({C("【表示設備】"), minchoE("受信方式 :  "), F(o.text("ComboBox82") + "   " + o.text("ComboBox83"))});
    o.endBlock();
}

// ---- Installation 20, security

void security(OutlineSheet& o) {
    if (!o.present("CheckBox39", "ComboBox84")) return;
    o.write({C("【防犯設備】"), minchoE("侵入防止 :  "), F(o.text("ComboBox84"))});
    // The row advances only inside each condition, so the lines close up: without a detection
    // line, the alarm line comes directly under the prevention line.
    if (!isNoneOrEmpty(o.text("ComboBox85"))) o.nextRow({minchoE("侵入発見 :  "), F(o.text("ComboBox85"))});
    if (!isNoneOrEmpty(o.text("ComboBox86"))) o.nextRow({minchoE("警　　報 :  "), F(o.text("ComboBox86"))});
    o.endBlock();
}

// ---- Installation 21, intercom

void intercom(OutlineSheet& o) {
    if (!o.present("CheckBox40", "ComboBox87")) return;
    o.write({C("【インターホン設備】"), minchoE("種　　別 :  "), F(o.text("ComboBox87"))});
    o.nextRow({minchoE("規　　格 :  "), F(o.text("ComboBox88"))});
    o.endBlock();
}

// ---- Installation 22, lightning protection

void lightningProtection(OutlineSheet& o) {
    if (!o.present("CheckBox41", "ComboBox89")) return;
    o.write({C("【避雷針設備】"), minchoE("規　　格 :  "), F(o.text("ComboBox89")), H(o.text("ComboBox90"))});
    // A second standard and its protection level, unlabelled.
    if (!isEmptyChoice(o.text("ComboBox91"))) o.nextRow({F(o.text("ComboBox91")), H(o.text("ComboBox92"))});
    // Follows whichever row was written last: the three parts take the second to fourth rows of
    // the block, or the third to fifth when a second standard is present.
    o.nextRow({minchoE("突　　針 :  "), F(o.text("ComboBox93"))});
    o.nextRow({minchoE("棟上導体 :  "), F(o.text("ComboBox94"))});
    o.nextRow({minchoE("接　　地 :  "), F(o.text("ComboBox95"))});
    o.endBlock();
}

}  // namespace

// List order is the order on the sheet, since each block starts at the running row the previous
// one left. The entries must share one signature, or the type of the braced list cannot be
// deduced.
void writeSecondScreenInstallations(OutlineSheet& o) {
    for (auto installation : {telephone, publicAddress, clocks, televisionReception, cableTelevision, displayAndCall,
                              security, intercom, lightningProtection})
        installation(o);
}

}  // namespace krb::chapters::outline
