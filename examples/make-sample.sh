#!/bin/sh
# Regenerates the sample job (sample.kpl) and the sample company's standing
# data (krb.ini) in this folder with Kanrobe's own writers, from the design
# defaults plus the values below.
#   usage: examples/make-sample.sh BUILD_DIR
set -eu
here=$(cd "$(dirname "$0")" && pwd)
kanrobe="${1:?usage: $0 BUILD_DIR}/bin/kanrobe"

# The 基本情報 screen fills its parties from the job's on a visit, which a
# run without the window never makes: the sample gets the same values here.
own_company=北斗電設株式会社 own_agent="佐藤　一郎" own_tel=011-555-0123
builder=北海建設株式会社 builder_agent="鈴木　誠" builder_tel=011-555-0403
designer_agent="田中　修" designer_tel=011-555-0302

"$kanrobe" --settings-dir "$here" --today 2024/7/15 \
    --set "Edit1=$own_company" \
    --set "Edit2=札幌営業所" \
    --set "Edit3=$own_tel" \
    --set "Edit12=$own_agent" \
    --set "ComboBox10=41" \
    --set "Edit29=北海道電力株式会社" \
    --set "Edit55=北斗ビル新築電気設備工事" \
    --set "Edit59=北海道札幌市中央区北一条西五丁目2番地" \
    --set "Edit84=2024/8/1" \
    --set "Edit85=2025/3/31" \
    --set "Edit63=北斗不動産株式会社" \
    --set "Edit177=山本　健二" \
    --set "Edit179=011-555-0201" \
    --set "Edit65=株式会社大通設計事務所" \
    --set "Edit178=$designer_agent" \
    --set "Edit181=$designer_tel" \
    --set "Edit61=$builder" \
    --set "Edit176=$builder_agent" \
    --set "Edit180=$builder_tel" \
    --set "Edit108=事務所" \
    --set "Edit109=1" \
    --set "Edit110=7" \
    --set "Edit111=4,850" \
    --set "Edit210=011-555-0999" \
    --set "Edit182=高橋　浩" \
    --set "Edit183=伊藤　聡" \
    --set "Edit184=$own_agent" \
    --set "Edit185=渡辺　亮" \
    --set "Edit186=株式会社北光電工" \
    --set "Edit187=中村　大輔" \
    --set "Edit188=小林　翔" \
    --set "Edit189=有限会社札幌弱電" \
    --set "Edit190=加藤　優" \
    --set "Edit191=吉田　拓也" \
    --set "Edit214=2024/8/1" \
    --set "ComboBox96=3" \
    --set "Edit134=$builder" \
    --set "Edit135=$own_company" \
    --set "Edit136=$designer_agent" \
    --set "Edit211=$designer_tel" \
    --set "Edit137=$builder_agent" \
    --set "Edit212=$builder_tel" \
    --set "Edit138=$own_agent" \
    --set "Edit213=$own_tel" \
    --save-as "$here/sample.kpl" --save-settings
rm -f "$here/sample[2024715].bak"
