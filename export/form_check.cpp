#include "export/form_check.h"

#include <algorithm>
#include <map>

#include "export/export_run.h"

namespace krb {

namespace {

// Sets a refused value aside on the trial copy. A text takes its default the
// first time and is emptied the second (its default refused too); false
// when nothing is left to try.
bool setAside(Form& trial, const FailureCause& refused, int timesBefore) {
    const Control* control = findControl(refused.input);
    if (!control) return false;
    if (control->kind == Kind::Lines) {
        std::vector<std::string> lines = trial.lines(control->name);
        const auto kept = std::remove(lines.begin(), lines.end(), refused.value);
        if (kept == lines.end()) return false;
        lines.erase(kept, lines.end());
        trial.setLines(control->name, std::move(lines));
        return true;
    }
    if (control->kind != Kind::Text && control->kind != Kind::List) return false;
    if (timesBefore >= 2) return false;
    trial.setText(control->name, timesBefore == 0 ? control->defaultValue : std::string());
    return true;
}

}  // namespace

std::vector<FailureCause> checkForm(const Form& form, const sheet::ApplicationFactory& factory) {
    Form trial = form;
    trial.setObserver({});  // the window follows the job, not this copy
    std::vector<FailureCause> refused;
    std::map<std::string, int, std::less<>> setAsideBefore;
    for (;;) {
        ExportedWorkbook run = Button128Click(trial, factory);
        if (run.workbook) break;
        FailureCause& cause = run.failure;
        int& times = setAsideBefore[cause.input];
        // A text's stand-in refused in turn is no fault of the user's.
        const Control* control = findControl(cause.input);
        if (times == 0 || (control && control->kind == Kind::Lines)) refused.push_back(cause);
        if (!setAside(trial, cause, times++)) break;
    }
    // As the user finds them: screen by screen, in the order of the inputs.
    auto place = [](const FailureCause& cause) {
        const Control* control = findControl(cause.input);
        return control ? std::size_t(control - controls().data()) : controls().size();
    };
    std::stable_sort(refused.begin(), refused.end(), [&](const auto& a, const auto& b) { return place(a) < place(b); });
    return refused;
}

}  // namespace krb
