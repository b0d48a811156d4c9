// Builds the screens of the main window from the registry: every group as a
// frame with its heading and notes, every input as a row of label, field and
// unit, rows and frames side by side where the registry says so.
#pragma once

#include <QWidget>
#include <functional>
#include <string_view>

#include "app/window/form_binding.h"
#include "inputs/registry.h"

namespace krb::window {

// Widgets of the window that are not inputs but stand among them (buttons,
// the company heading); each hook returns nullptr where it adds nothing.
struct ScreenExtras {
    std::function<QWidget*(std::string_view control, QWidget* parent)> afterControl;
    std::function<QWidget*(const Group& group, QWidget* parent)> heading;  // in place of the heading text
    std::function<QWidget*(const Group& group, QWidget* parent)> top;      // first row of the frame
};

class ScreenBuilder {
public:
    ScreenBuilder(FormBinding& binding, ScreenExtras extras);
    // The screen's frames and inputs; the trade blocks are left to their panels.
    QWidget* build(Screen screen, QWidget* parent);

private:
    struct Item;
    std::vector<Item> itemsOf(Screen screen, std::string_view container) const;
    void addRows(std::vector<Item> items, QWidget* container, QWidget* lead = nullptr);
    QWidget* frame(const Group& group, QWidget* parent);
    void addControl(const Control& control, QWidget* row, bool firstInRow, bool& stretchy);

    FormBinding& binding_;
    ScreenExtras extras_;
};

}  // namespace krb::window
