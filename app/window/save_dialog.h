// The save dialog of the window's commands: the path the file will really
// get, and a question before an existing file there is replaced.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace krb::window {

struct SaveQuestion {
    QString startPath;  // folder and proposed name; a bare name starts in the dialog's own folder
    QString filter;
    // The file written for the name chosen (a project adds ".kpl", a workbook ".xlsx").
    std::function<QString(const QString& chosen)> writtenPath;
};

struct SaveAnswer {
    QString chosen;   // as chosen in the dialog
    QString written;  // the file that will be written
    bool cancelled() const { return chosen.isEmpty(); }
};

// Shows the save dialog; when the file to be written exists, asks before it
// is replaced. Cancelled when the user cancels either.
SaveAnswer askWhereToSave(QWidget* parent, const SaveQuestion& question);

}  // namespace krb::window
