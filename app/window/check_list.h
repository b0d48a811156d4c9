// 入力チェック: the list of every value the export would refuse, one line
// each in the words of the export's message. A double-click on a line asks
// the window to show that input; the list stays open beside the window
// while the user puts the values right, and checks again on request.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "export/failure_cause.h"

class QLabel;
class QListWidget;

namespace krb::window {

class CheckList : public QDialog {
    Q_OBJECT
public:
    // `check` lists the refused values of the job as it stands now.
    CheckList(std::function<std::vector<FailureCause>()> check, QWidget* parent);

    // Checks again and shows the list.
    void refresh();

signals:
    // A line was double-clicked: the input it names ("ComboBox10").
    void inputChosen(const QString& name);

private:
    std::function<std::vector<FailureCause>()> check_;
    QLabel* heading_;
    QListWidget* list_;
};

}  // namespace krb::window
