// The file commands with their dialogs answered as a user would: Open's
// question while the job is modified, where each dialog starts and what it
// suggests, Save to the open project file, Save As, the question before a
// file is replaced, a job without a name, what counts as unsaved, the recent
// files, a damaged project file and a settings file that could not be read.
#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "app/window/file_commands.h"
#include "app/window/window_texts.h"
#include "dialog_script.h"
#include "files/project_file.h"
#include "files/settings_file.h"
#include "files/text_codec.h"
#include "files/whole_file.h"

using krb::Form;
using krb::window::FileCommands;
namespace text = krb::window::text;

namespace {

QString qt(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

void setDocumentDate(Form& form) {
    form.setText("Edit90", "2024");
    form.setText("Edit91", "7");
    form.setText("Edit92", "15");
}

}  // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QWidget window_;

    std::string path(const char* name) const { return dir_->filePath(QString::fromUtf8(name)).toStdString(); }
    QStringList entries() const {
        return QDir(dir_->path()).entryList(QDir::Files, QDir::Name).filter(QRegularExpression("\\.(kpl|bak)$"));
    }
    FileCommands commands(Form& form) { return {form, &window_, dir_->filePath("krb-window.ini")}; }
    std::string fileText(const char* name) const {
        return krb::files::decodeLines(krb::files::readWholeFile(path(name))).at(4);  // line 5: the job name
    }
    void writeProject(const char* name, const std::string& job) {
        Form saved;
        saved.setText("Edit55", job);
        krb::files::replaceWholeFile(path(name), krb::files::encodeLines(krb::files::projectLines(saved)));
    }
    // Opens the file through the menu's dialog.
    void openThroughTheDialog(FileCommands& files, const char* name) {
        DialogScript script({choose(qt(path(name)))});
        QVERIFY(files.open());
        QTRY_VERIFY(!QApplication::activeModalWidget());  // gone before the next command
    }

private slots:
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }

    // With 工事名 empty, Save and Save As say a job name is needed and write nothing.
    void savingWithoutJobNameSaysWhatIsMissing() {
        Form form;
        form.setText("Edit55", "");
        form.FileName = path("job");
        auto files = commands(form);
        for (bool saveAs : {false, true}) {
            QString said;
            DialogScript script({answer(QMessageBox::Ok, said)});
            QVERIFY(!(saveAs ? files.saveAs() : files.save()));
            QCOMPARE(script.shown(), 1u);
            QCOMPARE(said, QString(text::kJobNameNeeded));
        }
        QCOMPARE(form.FileName, path("job"));
        QVERIFY(entries().isEmpty());
    }

    void saveOfANewJobStartsFromTheOpenDialogsName() {
        // Never opened: the name set by the command line is dropped, and a
        // cancelled dialog writes nothing.
        Form form;
        form.setText("Edit55", "本社");
        form.FileName = path("job");
        auto files = commands(form);
        DialogScript script({});
        QVERIFY(!files.save());
        QCOMPARE(script.shown(), 1u);
        QCOMPARE(form.FileName, std::string());
        QVERIFY(entries().isEmpty());
    }

    void answeringNoLeavesEverythingAsItWas() {
        Form form;
        form.kidou = 1;
        form.FileName = path("job");
        const std::string job = form.text("Edit55");
        auto files = commands(form);
        QString asked;
        DialogScript script({answer(QMessageBox::No, asked)});
        QVERIFY(!files.open());
        QCOMPARE(script.shown(), 1u);  // the question only, no file dialog
        QCOMPARE(asked, qt(krb::files::kOpenConfirmation));
        QCOMPARE(form.FileName, path("job"));
        QCOMPARE(form.text("Edit55"), job);
    }

    // A change that does not set the modified flag is unsaved work all the same.
    void openAsksAboutUnsavedWorkWithoutTheModifiedFlag() {
        Form form;
        auto files = commands(form);
        QVERIFY(!files.unsaved());
        form.setText("Edit4", "空調設備");  // a trade block never sets kidou
        QCOMPARE(form.kidou, 0);
        QVERIFY(files.unsaved());
        QString asked;
        DialogScript script({answer(QMessageBox::No, asked)});
        QVERIFY(!files.open());
        QCOMPARE(asked, qt(krb::files::kOpenConfirmation));
    }

    // After Open, Save writes the opened file and its backup without a dialog;
    // Save As asks, starting in the project's folder with the job's name.
    void saveGoesToTheOpenFileAndSaveAsAsks() {
        writeProject("old.kpl", "本社ビル");
        Form form;
        setDocumentDate(form);
        auto files = commands(form);
        openThroughTheDialog(files, "old.kpl");
        QCOMPARE(form.text("Edit55"), std::string("本社ビル"));
        QCOMPARE(files.projectPath(), path("old.kpl"));
        QVERIFY(!files.unsaved());

        form.setText("Edit55", "本社ビル改");
        QVERIFY(files.unsaved());
        {
            DialogScript none({});
            QVERIFY(files.save());
            QCOMPARE(none.shown(), 0u);
        }
        QVERIFY(!files.unsaved());
        QCOMPARE(fileText("old.kpl"), std::string("本社ビル改"));
        QCOMPARE(entries(), (QStringList{"old.kpl", "old[2024715].bak"}));

        SeenDialog seen;
        DialogScript saveAs({choose(qt(path("abc")), seen)});
        QVERIFY(files.saveAs());
        QCOMPARE(seen.folder, dir_->path());
        QCOMPARE(QFileInfo(seen.selected).fileName(), qt("施工計画書【本社ビル改】"));
        QCOMPARE(files.projectPath(), path("abc.kpl"));
        QCOMPARE(qt(form.FileName), qt(path("abc")));
        QCOMPARE(entries(), (QStringList{"abc.kpl", "abc[2024715].bak", "old.kpl", "old[2024715].bak"}));
    }

    // The question names the file that would be replaced, also when the name
    // typed lacks the extension; No keeps that file as it was.
    void replacingAFileAsksFirst_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void replacingAFileAsksFirst() {
        QFETCH(bool, replace);
        writeProject("job.kpl", "古い工事");
        Form form;
        auto files = commands(form);
        form.setText("Edit55", "新しい工事");
        QString asked;
        DialogScript script({choose(qt(path("job"))), answer(replace ? QMessageBox::Yes : QMessageBox::No, asked)});
        QCOMPARE(files.saveAs(), replace);
        QCOMPARE(asked, QString(text::kReplaceFile).arg("job.kpl"));
        QCOMPARE(fileText("job.kpl"), replace ? std::string("新しい工事") : std::string("古い工事"));
        QCOMPARE(files.unsaved(), !replace);
    }

    void recentFilesListTheLastOpenedFirstAndForgetAMissingOne() {
        writeProject("a.kpl", "A");
        writeProject("b.kpl", "B");
        Form form;
        auto files = commands(form);
        openThroughTheDialog(files, "a.kpl");
        openThroughTheDialog(files, "b.kpl");
        QCOMPARE(files.recentFiles(), (QStringList{qt(path("b.kpl")), qt(path("a.kpl"))}));

        QVERIFY(files.openRecent(qt(path("a.kpl"))));
        QCOMPARE(form.text("Edit55"), std::string("A"));
        QCOMPARE(files.recentFiles().first(), qt(path("a.kpl")));

        QFile::remove(qt(path("b.kpl")));
        QString said;
        DialogScript script({answer(QMessageBox::Ok, said)});
        QVERIFY(!files.openRecent(qt(path("b.kpl"))));
        QVERIFY(said.contains("b.kpl"));
        QCOMPARE(files.recentFiles(), QStringList{qt(path("a.kpl"))});
        QCOMPARE(form.text("Edit55"), std::string("A"));
    }

    // A change the program makes by itself on a saved job leaves it saved; on
    // a job with unsaved changes it changes nothing about them.
    void changesOfTheProgramKeepTheSavedState() {
        Form form;
        auto files = commands(form);
        files.keepingSavedState([&] { form.Button133Click(); });  // fills in the basic information
        QVERIFY(!files.unsaved());
        form.setText("Edit61", "X建設");
        files.keepingSavedState([&] { form.Button133Click(); });
        QVERIFY(files.unsaved());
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
        auto files = commands(form);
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
        form.strFilePath = dir_->path().toStdString() + "/";
        const std::string settings = krb::files::settingsPath(form);
        const std::string broken = krb::files::encodeLines({"会社", "支店"});  // ends after line 2
        krb::files::replaceWholeFile(settings, broken);
        auto files = commands(form);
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
            QString saved;
            DialogScript script({answer(QMessageBox::Yes, asked), answer(QMessageBox::Ok, saved),
                                 answer(QMessageBox::Ok, saved)});
            files.saveSettings();
            files.saveSettings();  // saved once: no question now, only the confirmation
            QCOMPARE(script.shown(), 3u);
        }
        Form reread;
        reread.strFilePath = form.strFilePath;
        krb::files::Button3Click(reread);
        QCOMPARE(reread.text("Edit1"), std::string("会社"));
    }
};

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
