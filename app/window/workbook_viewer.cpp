#include "app/window/workbook_viewer.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QUrl>

#include <stdexcept>

#include "app/window/desktop_opener.h"
#include "app/window/output_name.h"

namespace krb {

namespace {

// The program's private folder, readable by its owner only. It is not removed
// at exit: the spreadsheet program may still have a workbook open from it.
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

const QTemporaryDir& privateFolder() {
    static const QTemporaryDir* folder = [] {
        auto* dir = new QTemporaryDir(QDir::tempPath() + "/kanrobe-XXXXXX");
        dir->setAutoRemove(false);
        if (dir->isValid()) QFile::setPermissions(dir->path(), kOwnerOnly);
        return dir;
    }();
    return *folder;
}

// Each workbook gets a fresh subfolder, so a later export never overwrites one
// the user may still have open.
QString newWorkbookFolder() {
    const QTemporaryDir& parent = privateFolder();
    if (!parent.isValid()) throw std::runtime_error(parent.errorString().toStdString());
    QDir root(parent.path());
    for (int n = 1;; ++n) {
        const QString name = QString::number(n);
        if (!root.exists(name)) {
            if (!root.mkdir(name, kOwnerOnly))
                throw std::runtime_error("cannot create a folder in " + root.path().toStdString());
            return root.filePath(name);
        }
    }
}

}  // namespace

void showWorkbook(sheet::Workbook& workbook, const std::string& jobName, QWidget* parent) {
    QString path;
    try {
        path = QDir(newWorkbookFolder()).filePath(QString::fromStdString(workbookFileName(jobName)));
        workbook.saveCopyAs(QDir::toNativeSeparators(path).toStdString());
    } catch (const std::exception& e) {
        QMessageBox::warning(parent, QString(), QString::fromStdString(e.what()));
        return;
    }
    if (!window::openWithFontMapping(path)) {
        QMessageBox::information(parent, QString(),
                                 QStringLiteral("表計算ソフトで開けませんでした。ブックは次の場所に保存してあります。\n")
                                     + QDir::toNativeSeparators(path));
    }
}

}  // namespace krb
