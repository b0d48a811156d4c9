// The menu's Open and Save with their dialogs answered as a user would:
// the confirmation while the job is modified, where each dialog starts and
// what it suggests, Save doing nothing without a job name, a damaged project
// file and a settings file that could not be read.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <vector>

#include "app/window/file_commands.h"
#include "files/project_file.h"
#include "files/settings_file.h"
#include "files/text_codec.h"
#include "files/whole_file.h"

using krb::Form;
using krb::window::FileCommands;

namespace {

QString qt(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Answers the modal dialogs a command shows, in order; any dialog beyond the
// answers given is cancelled.
class DialogScript {
public:
    using Answer = std::function<void(QWidget*)>;
    explicit DialogScript(std::vector<Answer> answers) : answers_(std::move(answers)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == current_ || !modal->isVisible()) return;
            current_ = modal;
            if (shown_ < answers_.size()) answers_[shown_](modal);
            else if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            ++shown_;
        });
        timer_.start(10);
    }
    std::size_t shown() const { return shown_; }

private:
    std::vector<Answer> answers_;
    QTimer timer_;
    QPointer<QWidget> current_;
    std::size_t shown_ = 0;
};

// Closes a dialog other than the one expected, so the command returns.
void refuse(QWidget* modal, const char* expected) {
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    QFAIL(qPrintable(QString("expected %1, got %2").arg(expected, modal->metaObject()->className())));
}

struct SeenDialog {
    QString folder, selected;  // where the file dialog started, and the name it offered
};

DialogScript::Answer choose(const QString& path, SeenDialog& seen) {
    return [path, &seen](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) return refuse(modal, "a file dialog");
        seen = {dialog->directory().absolutePath(), dialog->selectedFiles().value(0)};
        // Typed into the name field, as a user would: selectFile() alone may
        // lose to the dialog's folder model when it loads late.
        dialog->selectFile(path);
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        name->setText(path);
        static_cast<QDialog*>(dialog)->accept();  // protected in QFileDialog
    };
}

DialogScript::Answer answer(QMessageBox::StandardButton button, QString& text) {
    return [button, &text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return refuse(modal, "a message box");
        text = box->text();
        box->button(button)->click();
    };
}

void setDocumentDate(Form& form) {
    form.setText("Edit90", "2024");
    form.setText("Edit91", "7");
    form.setText("Edit92", "15");
}

}  // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QWidget window_;

    std::string path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)).toStdString(); }
    QStringList entries() const { return QDir(dir_.path()).entryList(QDir::Files, QDir::Name); }

private slots:
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    void saveWithoutJobNameShowsNothing() {
        Form form;
        form.setText("Edit55", "");
        form.FileName = path("job");
        FileCommands files(form, &window_);
        DialogScript script({});
        files.save();
        QCOMPARE(script.shown(), 0u);
        QCOMPARE(form.FileName, path("job"));
    }

    void saveStartsFromTheOpenDialogsName() {
        // Never opened: the name set by the command line is dropped, and a
        // cancelled dialog writes nothing.
        Form form;
        form.setText("Edit55", "本社");
        form.FileName = path("job");
        FileCommands files(form, &window_);
        DialogScript script({});
        files.save();
        QCOMPARE(script.shown(), 1u);
        QCOMPARE(form.FileName, std::string());
        QVERIFY(entries().isEmpty());
    }

    void answeringNoLeavesEverythingAsItWas() {
        Form form;
        form.kidou = 1;
        form.FileName = path("job");
        const std::string job = form.text("Edit55");
        FileCommands files(form, &window_);
        QString asked;
        DialogScript script({answer(QMessageBox::No, asked)});
        files.open();
        QCOMPARE(script.shown(), 1u);  // the question only, no file dialog
        QCOMPARE(asked, qt(krb::files::kOpenConfirmation));
        QCOMPARE(form.FileName, path("job"));
        QCOMPARE(form.text("Edit55"), job);
    }

    void openThenSaveWritesBesideTheOpenedFile() {
        Form saved;
        saved.setText("Edit55", "本社ビル");
        krb::files::replaceWholeFile(path("old.kpl"), krb::files::encodeLines(krb::files::projectLines(saved)));

        Form form;
        setDocumentDate(form);
        form.kidou = 1;
        FileCommands files(form, &window_);
        QString asked;
        SeenDialog openSeen, saveSeen;
        {
            DialogScript openScript({answer(QMessageBox::Yes, asked), choose(qt(path("old.kpl")), openSeen)});
            files.open();
            QCOMPARE(openScript.shown(), 2u);
        }
        QTRY_VERIFY(!QApplication::activeModalWidget());  // the open dialog is gone before Save starts
        QCOMPARE(form.FileName, path("old.kpl"));
        QCOMPARE(form.text("Edit55"), std::string("本社ビル"));

        DialogScript saveScript({choose(qt(path("abc")), saveSeen)});
        files.save();
        QCOMPARE(saveSeen.folder, dir_.path());
        QCOMPARE(QFileInfo(saveSeen.selected).fileName(), qt("施工計画書【本社ビル】"));
        QCOMPARE(qt(form.FileName), qt(path("abc")));
        QCOMPARE(entries(), (QStringList{"abc.kpl", "abc[2024715].bak", "old.kpl"}));
    }

    // The user is told where the file went wrong and can see and repair what
    // was read.
    void openingADamagedFileWarnsAndKeepsWhatWasRead() {
        Form saved;
        saved.setText("Edit55", "本社ビル");
        saved.setText("Edit204", "百行目");
        std::vector<std::string> lines = krb::files::projectLines(saved);
        lines.resize(100);
        krb::files::replaceWholeFile(path("damaged.kpl"), krb::files::encodeLines(lines));

        Form form;
        FileCommands files(form, &window_);
        SeenDialog seen;
        QString warning;
        DialogScript script({choose(qt(path("damaged.kpl")), seen), answer(QMessageBox::Ok, warning)});
        files.open();
        QCOMPARE(script.shown(), 2u);
        QVERIFY2(warning.contains(qt(path("damaged.kpl") + ": the file ends after line 100")), qPrintable(warning));
        QCOMPARE(form.text("Edit55"), std::string("本社ビル"));
        QCOMPARE(form.text("Edit204"), std::string("百行目"));
        QCOMPARE(form.text("Edit205"), Form().text("Edit205"));
    }

    // The error is shown once, however often the file is read; saving then
    // asks first, since the file holds what the inputs do not.
    void savingSettingsAfterAFailedReadAsksFirst() {
        Form form;
        form.strFilePath = dir_.path().toStdString() + "/";
        const std::string settings = krb::files::settingsPath(form);
        const std::string broken = krb::files::encodeLines({"会社", "支店"});  // ends after line 2
        krb::files::replaceWholeFile(settings, broken);
        FileCommands files(form, &window_);
        QString error, asked;
        {
            DialogScript script({answer(QMessageBox::Ok, error)});
            files.readSettings();
            files.readSettings();  // after a command-line open
            QCOMPARE(script.shown(), 1u);
        }
        QVERIFY2(error.contains(qt(settings)), qPrintable(error));
        {
            DialogScript script({answer(QMessageBox::No, asked)});
            files.saveSettings();
            QCOMPARE(script.shown(), 1u);
        }
        QVERIFY(asked.contains(qt(settings)));
        std::string kept = krb::files::readWholeFile(settings);
        QCOMPARE(kept, broken);
        {
            DialogScript script({answer(QMessageBox::Yes, asked)});
            files.saveSettings();
            files.saveSettings();  // saved once: no question now
            QCOMPARE(script.shown(), 1u);
        }
        Form reread;
        reread.strFilePath = form.strFilePath;
        krb::files::Button3Click(reread);
        QCOMPARE(reread.text("Edit1"), std::string("会社"));
    }
};

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
