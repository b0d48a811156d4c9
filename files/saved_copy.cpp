#include "files/saved_copy.h"

#include <algorithm>

#include "files/project_file.h"

namespace krb::files {
namespace {

// The lines between the untouched head and tail: those a change may have altered.
template <class Lines>
auto changedRun(Lines& lines, const Form::Untouched& untouched) {
    return std::pair{lines.begin() + std::ptrdiff_t(untouched.head), lines.end() - std::ptrdiff_t(untouched.tail)};
}

}  // namespace

SavedCopy::SavedCopy(Form& form) : form_(form) {
    for (const std::string& name : projectInputs()) {
        switch (findControl(name)->kind) {
        case Kind::Text:
        case Kind::List: texts_[name] = form_.text(name); break;
        case Kind::Box:
        case Kind::Option: states_[name] = form_.checked(name); break;
        case Kind::Lines: lines_[name] = form_.lines(name); break;
        }
    }
    form_.markUnchanged();
}

bool SavedCopy::differs() const {
    for (const auto& [name, untouched] : form_.changedSinceMark()) {
        if (auto text = texts_.find(name); text != texts_.end() && text->second != form_.text(name)) return true;
        if (auto state = states_.find(name); state != states_.end() && state->second != form_.checked(name))
            return true;
        if (auto saved = lines_.find(name); saved != lines_.end()) {
            const std::vector<std::string>& now = form_.lines(name);
            if (now.size() != saved->second.size()) return true;
            const auto [from, to] = changedRun(now, untouched);
            if (!std::equal(from, to, changedRun(saved->second, untouched).first)) return true;
        }
    }
    return false;
}

void SavedCopy::take() {
    for (const auto& [name, untouched] : form_.changedSinceMark()) {
        if (auto text = texts_.find(name); text != texts_.end()) text->second = form_.text(name);
        if (auto state = states_.find(name); state != states_.end()) state->second = form_.checked(name);
        if (auto saved = lines_.find(name); saved != lines_.end()) {
            const auto [from, to] = changedRun(form_.lines(name), untouched);
            const auto [savedFrom, savedTo] = changedRun(saved->second, untouched);
            saved->second.insert(saved->second.erase(savedFrom, savedTo), from, to);
        }
    }
    form_.markUnchanged();
}

}  // namespace krb::files
