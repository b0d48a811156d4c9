#include "files/saved_copy.h"

#include "files/project_file.h"

namespace krb::files {

std::string_view SavedCopy::Lines::operator[](std::size_t index) const {
    return std::string_view(text_).substr(start(index), ends_[index] - start(index));
}

void SavedCopy::Lines::replace(std::size_t first, std::size_t count, std::span<const std::string> replacement) {
    const std::size_t keptFrom = start(first + count);
    std::size_t length = text_.size() - (keptFrom - start(first));
    for (const std::string& line : replacement) length += line.size();
    std::string text;
    text.reserve(length);
    text.append(text_, 0, start(first));
    std::vector<std::size_t> ends(ends_.begin(), ends_.begin() + std::ptrdiff_t(first));
    ends.reserve(size() - count + replacement.size());
    for (const std::string& line : replacement) {
        text += line;
        ends.push_back(text.size());
    }
    const std::size_t shifted = text.size();
    text.append(text_, keptFrom);
    for (std::size_t i = first + count; i < size(); ++i) ends.push_back(ends_[i] - keptFrom + shifted);
    text_ = std::move(text);
    ends_ = std::move(ends);
}

SavedCopy::SavedCopy(Form& form) : form_(form) {
    for (const std::string& name : projectInputs()) {
        switch (findControl(name)->kind) {
        case Kind::Text:
        case Kind::List: texts_[name] = form_.text(name); break;
        case Kind::Box:
        case Kind::Option: states_[name] = form_.checked(name); break;
        case Kind::Lines: lines_[name].replace(0, 0, form_.lines(name)); break;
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
            // The lines before the head and after the tail are the saved ones.
            for (std::size_t i = untouched.head; i < now.size() - untouched.tail; ++i)
                if (now[i] != saved->second[i]) return true;
        }
    }
    return false;
}

void SavedCopy::take() {
    for (const auto& [name, untouched] : form_.changedSinceMark()) {
        if (auto text = texts_.find(name); text != texts_.end()) text->second = form_.text(name);
        if (auto state = states_.find(name); state != states_.end()) state->second = form_.checked(name);
        if (auto saved = lines_.find(name); saved != lines_.end()) {
            const std::vector<std::string>& now = form_.lines(name);
            const std::size_t count = saved->second.size() - untouched.head - untouched.tail;
            saved->second.replace(untouched.head, count,
                                  std::span(now).subspan(untouched.head, now.size() - untouched.head - untouched.tail));
        }
    }
    form_.markUnchanged();
}

}  // namespace krb::files
