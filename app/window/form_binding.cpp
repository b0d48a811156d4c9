/*
 * Routes the Form's change reports to refreshes kept by name, and also lists new ones until
 * refreshAll or refreshNew runs.
 */
#include "app/window/form_binding.h"

#include <utility>

namespace krb::window {

FormBinding::FormBinding(Form& form) : form_(form) {
    form_.setObserver([this](std::string_view name) { changed(name); });
}

// The observer captures this, so it must not outlive the binding.
FormBinding::~FormBinding() { form_.setObserver({}); }

void FormBinding::onChange(std::string_view name, std::function<void()> refresh) {
    auto it = views_.find(name);
    if (it == views_.end()) it = views_.emplace(std::string(name), std::vector<std::function<void()>>{}).first;
    it->second.push_back(refresh);
    unrefreshed_.push_back(std::move(refresh));
}

// Each name stores its own copy: given five names, refreshAll runs the refresh five times.
void FormBinding::onChange(std::initializer_list<std::string_view> names, const std::function<void()>& refresh) {
    for (std::string_view name : names) onChange(name, refresh);
}

void FormBinding::changed(std::string_view name) {
    if (auto it = views_.find(name); it != views_.end())
        for (auto& refresh : it->second) refresh();
    for (auto& refresh : everyChange_) refresh(name);
}

void FormBinding::refreshAll() {
    unrefreshed_.clear();
    for (auto& [name, refreshes] : views_)
        for (auto& refresh : refreshes) refresh();
}

void FormBinding::refreshNew() {
    // The list is emptied before the loop, so views registered by a refresh wait for the next
    // call.
    for (auto& refresh : std::exchange(unrefreshed_, {})) refresh();
}

}  // namespace krb::window
