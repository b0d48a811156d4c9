#include "app/window/save_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

#include "app/window/messages.h"
#include "app/window/window_texts.h"

namespace krb::window {

SaveAnswer askWhereToSave(QWidget* parent, const SaveQuestion& question) {
    // The dialog would ask about the name as typed, which is not always the
    // file written; the question below asks about the right one.
    const QString chosen = QFileDialog::getSaveFileName(parent, QString(), question.startPath, question.filter,
                                                        nullptr, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty()) return {};
    const QString written = question.writtenPath ? question.writtenPath(chosen) : chosen;
    if (QFileInfo::exists(written) &&
        !askYesNo(parent, QString(text::kReplaceFile).arg(QFileInfo(written).fileName())))
        return {};
    return {chosen, written};
}

}  // namespace krb::window
