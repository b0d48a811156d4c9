// Keeps the widgets in step with the Form: the Form reports every change by
// name, and each view registers what to refresh for the names it shows.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "inputs/form.h"

namespace krb::window {

class FormBinding {
public:
    explicit FormBinding(Form& form);
    ~FormBinding();
    FormBinding(const FormBinding&) = delete;
    FormBinding& operator=(const FormBinding&) = delete;

    Form& form() { return form_; }

    // Runs refresh whenever the Form reports a change of name.
    void onChange(std::string_view name, std::function<void()> refresh);
    // Runs refresh whenever the Form reports a change of any of the names.
    void onChange(std::initializer_list<std::string_view> names, const std::function<void()>& refresh);

    // Runs refresh after every change the Form reports, whatever its name.
    void onEveryChange(std::function<void(std::string_view name)> refresh) { everyChange_.push_back(std::move(refresh)); }

    // Refreshes every view from the Form, e.g. after the Form was set up.
    void refreshAll();
    // Refreshes the views registered since the last refresh, e.g. those of a
    // screen built when it is first shown.
    void refreshNew();

private:
    void changed(std::string_view name);

    Form& form_;
    std::map<std::string, std::vector<std::function<void()>>, std::less<>> views_;
    std::vector<std::function<void(std::string_view)>> everyChange_;
    std::vector<std::function<void()>> unrefreshed_;
};

}  // namespace krb::window
