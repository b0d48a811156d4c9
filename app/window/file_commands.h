// The file commands of the menu: Open (開く) and Save (保存) of the project
// file with their dialogs, and 基本情報保存, which writes the settings file.
#pragma once

#include <string>

#include "inputs/form.h"

class QWidget;

namespace krb::window {

class FileCommands {
public:
    FileCommands(Form& form, QWidget* window) : form_(form), window_(window) {}

    void open();          // N2Click
    void save();          // N3Click
    void saveSettings();  // Button4Click

    // The readers as the window runs them. A project file that cannot be read
    // to its end shows a warning naming the file and line; what was read
    // stays. A settings file error shows in the error box, once, and a later
    // saveSettings asks before it replaces the file.
    void readProjectFile();  // form.FileName
    void readSettings();

private:
    Form& form_;
    QWidget* window_;
    bool settingsUnread_ = false;    // the settings file holds what the inputs do not
    std::string settingsErrorShown_;
    // The open dialog's current file name: the file last chosen in it, or the
    // name it last suggested; Save starts from it.
    std::string openDialogFileName_;
};

}  // namespace krb::window
