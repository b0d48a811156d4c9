/*
 * Turns the parts of a FailureCause into one Japanese sentence. Both public functions share the
 * words for the value at fault and differ in what goes before them: the sheet and cell, or the
 * input's screen.
 */
#include "export/refusal_words.h"

#include "inputs/input_caption.h"

namespace krb {

namespace {

std::string valueAtFault(const FailureCause& cause) {
    std::string value = "「" + cause.shownValue + "」";
    // The full length is given just for a value cut short, whose shown text no longer tells it.
    if (cause.valueCut) value += " (" + std::to_string(cause.valueLength) + " 文字)";
    if (!cause.input.empty())
        value = (cause.caption.empty() ? "" : cause.caption + " ") + "(" + cause.input + ") の" + value;
    switch (cause.fault) {
    case sheet::Fault::NotWholeNumber: return value + "は整数ではありません。";
    case sheet::Fault::NotDate: return value + "は日付 (年/月/日) ではありません。";
    case sheet::Fault::TooLong: return value + "は長すぎて、セルに入りません。";
    case sheet::Fault::Other: break;
    }
    return value + "は使えません。";
}

// A cell is enough without an input: the value is then quoted with no caption or name.
bool blamesValue(const FailureCause& cause) { return !cause.input.empty() || !cause.cell.empty(); }

}  // namespace

std::string failureInJapanese(const FailureCause& cause) {
    std::string where;
    if (cause.sheetIndex) where = "シート " + std::to_string(cause.sheetIndex) + "「" + cause.sheetName + "」";
    if (!cause.cell.empty()) where += (where.empty() ? "" : "、") + std::string("セル ") + cause.cell;
    if (!where.empty()) where += ": ";
    return where + (blamesValue(cause) ? valueAtFault(cause) : "ブックを作る途中でエラーがありました。");
}

std::string refusalInJapanese(const FailureCause& cause) {
    const Control* control = findControl(cause.input);
    if (!control) return failureInJapanese(cause);  // no input to point at: where the run stopped
    return std::string(screenName(control->screen)) + ": " + valueAtFault(cause);
}

}  // namespace krb
