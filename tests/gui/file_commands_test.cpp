// The file commands with their dialogs answered as a user would: Open's
// question about unsaved changes, where each dialog starts and what it
// suggests, Save to the open project file, Save As, the question before a
// file is replaced, a job without a name, what counts as unsaved, the recent
// files, a damaged project file that is not opened, names that fit, a failed
// save's cause and a settings file that could not be read.
#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "app/window/file_commands.h"
#include "app/window/messages.h"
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

    // Open asks only about unsaved changes, as closing does (the modified
    // flag alone, set since the start, is none), and each answer does what it says.
    void openAsksOnlyAboutUnsavedChanges_data() {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QString>("answer");  // "" when no question is expected
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("saved");  // the edit reached a.kpl
        QTest::newRow("nothing unsaved") << false << "" << true << false;
        QTest::newRow("保存") << true << text::kSave << true << true;
        QTest::newRow("保存しない") << true << text::kDontSave << true << false;
        QTest::newRow("キャンセル") << true << text::kCancel << false << false;
    }
    void openAsksOnlyAboutUnsavedChanges() {
        QFETCH(bool, edited);
        QFETCH(QString, answer);
        QFETCH(bool, opened);
        QFETCH(bool, saved);
        writeProject("a.kpl", "A");
        writeProject("b.kpl", "B");
        Form form;
        auto files = commands(form);
        openThroughTheDialog(files, "a.kpl");
        form.kidou = 1;
        if (edited) form.setText("Edit55", "A改");

        QString asked;
        std::vector<DialogScript::Answer> answers;
        if (!answer.isEmpty()) answers.push_back(press(answer, asked));
        answers.push_back(choose(qt(path("b.kpl"))));  // the open dialog, where it comes
        DialogScript script(answers);
        QCOMPARE(files.open(), opened);
        QCOMPARE(script.shown(), answers.size() - (opened ? 0 : 1));
        if (!answer.isEmpty()) QCOMPARE(asked, QString(text::kAskSaveChanges).arg("a.kpl"));
        QCOMPARE(form.text("Edit55"), opened ? std::string("B") : std::string("A改"));
        QCOMPARE(files.projectPath(), path(opened ? "b.kpl" : "a.kpl"));
        QCOMPARE(fileText("a.kpl"), saved ? std::string("A改") : std::string("A"));
        QCOMPARE(files.unsaved(), !opened);
    }

    // A new job whose save is cancelled stays, and nothing is opened.
    void openStaysWhenTheSaveItAskedForIsCancelled() {
        writeProject("b.kpl", "B");
        Form form;
        auto files = commands(form);
        form.setText("Edit55", "新しい工事");
        QString asked;
        DialogScript script({press(text::kSave, asked)});  // then the save dialog, cancelled
        QVERIFY(!files.open());
        QCOMPARE(script.shown(), 2u);
        QCOMPARE(asked, QString(text::kAskSaveChanges).arg(text::kNewJob));
        QCOMPARE(form.text("Edit55"), std::string("新しい工事"));
        QVERIFY(entries() == QStringList{"b.kpl"});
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

    // A file that cannot be read to its end is not opened, by the menu or the
    // recent files: the job stays as it was, values, file and unsaved state,
    // and Save then writes the job, never what was half read. The message
    // names the file and the line where reading stopped, in Japanese.
    void aDamagedFileIsNotOpened_data() {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("recent");
        QTest::addColumn<int>("damage");  // lines kept, or -1: line 256 is no count
        QTest::addColumn<QString>("cause");
        const QString ends = QString(text::kEndsEarly).arg(100), count = QString(text::kCountNotWholeNumber).arg(256).arg("x");
        QTest::newRow("over a saved job") << false << false << 100 << ends;
        QTest::newRow("over unsaved changes") << true << false << 100 << ends;
        QTest::newRow("a count that is none") << true << false << -1 << count;
        QTest::newRow("from the recent files") << false << true << 100 << ends;
        QTest::newRow("an empty file") << false << false << 0 << QString(text::kFileEmpty);
    }
    void aDamagedFileIsNotOpened() {
        QFETCH(bool, edited);
        QFETCH(bool, recent);
        QFETCH(int, damage);
        QFETCH(QString, cause);
        Form other;
        other.setText("Edit55", "他の工事");
        other.setText("Edit204", "百行目");
        std::vector<std::string> lines = krb::files::projectLines(other);
        if (damage >= 0) lines.resize(std::size_t(damage));
        else lines[255] = "x";
        Form form;
        setDocumentDate(form);
        auto files = commands(form);
        if (recent) {  // among the recent files since it was opened whole
            krb::files::replaceWholeFile(path("damaged.kpl"), krb::files::encodeLines(krb::files::projectLines(other)));
            openThroughTheDialog(files, "damaged.kpl");
        }
        krb::files::replaceWholeFile(path("damaged.kpl"), krb::files::encodeLines(lines));
        const std::string damaged = krb::files::readWholeFile(path("damaged.kpl"));
        writeProject("job.kpl", "本社ビル");
        openThroughTheDialog(files, "job.kpl");
        if (edited) form.setText("Edit59", "札幌市");
        const Form before = form;
        const bool unsaved = files.unsaved();

        QString asked, said, details;
        std::vector<DialogScript::Answer> answers;
        if (edited) answers.push_back(press(text::kDontSave, asked));
        if (!recent) answers.push_back(choose(qt(path("damaged.kpl"))));
        answers.push_back(acknowledge(said, details));
        DialogScript script(answers);
        QVERIFY(!(recent ? files.openRecent(qt(path("damaged.kpl"))) : files.open()));
        QCOMPARE(script.shown(), answers.size());
        const QString file = QDir::toNativeSeparators(qt(path("damaged.kpl")));
        QCOMPARE(said, QString(text::kCannotOpen).arg(file) + "\n" + cause + "\n" + text::kJobKept);
        QVERIFY2(details.contains("damaged.kpl"), qPrintable(details));  // the reader's own words

        QCOMPARE(form.FileName, before.FileName);
        QCOMPARE(files.projectPath(), path("job.kpl"));
        QCOMPARE(files.unsaved(), unsaved);
        QVERIFY(krb::files::projectLines(form) == krb::files::projectLines(before));

        const std::string job = krb::files::readWholeFile(path("job.kpl"));
        DialogScript none({});
        QVERIFY(files.save());
        QCOMPARE(none.shown(), 0u);
        const std::string written = krb::files::readWholeFile(path("job.kpl"));
        QCOMPARE(written, krb::files::encodeLines(krb::files::projectLines(before)));
        QCOMPARE(written == job, !edited);
        QCOMPARE(krb::files::readWholeFile(path("damaged.kpl")), damaged);
    }

    // A long job name: the name the save dialog proposes is cut so that the
    // project file and its backup both fit, and both are written.
    void aLongJobNameIsProposedShortEnoughForBothFiles() {
        Form form;
        setDocumentDate(form);
        QString job;
        job.fill(QChar(0x5DE5), 99);  // 工, 297 bytes
        form.setText("Edit55", job.toStdString());
        auto files = commands(form);
        QString proposed;
        DialogScript script({keepProposedName(dir_->path(), proposed)});
        QVERIFY(files.saveAs());
        QVERIFY2(proposed.startsWith(qt("施工計画書【工工")) && proposed.endsWith(qt("工】")), qPrintable(proposed));
        QCOMPARE(qt(files.projectPath()), dir_->filePath(proposed + ".kpl"));
        const QStringList written = entries();
        QCOMPARE(QSet<QString>(written.begin(), written.end()),
                 (QSet<QString>{proposed + ".kpl", proposed + "[2024715].bak"}));
        for (const QString& name : written) QVERIFY2(name.toUtf8().size() <= 255, qPrintable(name));
    }

    // A failed save says why in Japanese, with the system's own words under
    // 詳細, and the job stays unsaved.
    void aFailedSaveNamesItsCause_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("cause");
        QTest::newRow("a name too long") << "save as" << QString(100, QChar(0x5DE5)) + ".kpl"  // 304 bytes
                                         << "ファイル名が長すぎます";
        QTest::newRow("the folder is gone") << "save" << "job.kpl" << "フォルダーがありません";
    }
    void aFailedSaveNamesItsCause() {
        QFETCH(QString, how);
        QFETCH(QString, file);
        QFETCH(QString, cause);
        Form form;
        auto files = commands(form);
        QString said, details;
        std::vector<DialogScript::Answer> answers{acknowledge(said, details)};
        if (how == "save as") {
            form.setText("Edit55", "本社ビル");
            answers.insert(answers.begin(), choose(dir_->path() + "/" + file));
        } else {
            QVERIFY(QDir(dir_->path()).mkdir("sub"));
            writeProject("sub/job.kpl", "本社ビル");
            openThroughTheDialog(files, "sub/job.kpl");
            form.setText("Edit59", "札幌市");
            QVERIFY(QDir(qt(path("sub"))).removeRecursively());
        }
        DialogScript script(answers);
        QVERIFY(!(how == "save as" ? files.saveAs() : files.save()));
        QCOMPARE(script.shown(), answers.size());
        QCOMPARE(said, QString(text::kCannotSave).arg(file) + "\n" + QString(text::kCause).arg(cause));
        QVERIFY2(details.startsWith("Cannot write "), qPrintable(details));
        QVERIFY(files.unsaved());
    }

    // The backup is checked before the project file is written: a save that
    // cannot make it writes nothing, says which file, and the job stays unsaved.
    void aBackupThatCannotBeMadeSavesNothing() {
        Form form;
        setDocumentDate(form);  // 2024, 7, 15
        auto files = commands(form);
        writeProject("job.kpl", "本社ビル");
        openThroughTheDialog(files, "job.kpl");
        const std::string before = krb::files::readWholeFile(path("job.kpl"));
        QVERIFY(QDir(dir_->path()).mkdir("job[2024715].bak"));
        form.setText("Edit59", "札幌市");
        QString said, details;
        DialogScript script({acknowledge(said, details)});
        QVERIFY(!files.save());
        QVERIFY2(said.startsWith(QString(text::kCannotSave).arg("job[2024715].bak")), qPrintable(said));
        QCOMPARE(krb::files::readWholeFile(path("job.kpl")), before);
        QVERIFY(files.unsaved());
    }

    // The settings folder cannot be made where a file has its name.
    void savingSettingsWhereAFileStandsInTheWaySaysWhy() {
        krb::files::replaceWholeFile(path("taken"), "a file");
        Form form;
        form.strFilePath = path("taken") + "/kanrobe/";
        auto files = commands(form);
        QString said, details;
        DialogScript script({acknowledge(said, details)});
        QVERIFY(!files.saveSettings());
        QCOMPARE(said, QString(text::kCannotSaveSettings).arg(qt(krb::files::settingsPath(form))) + "\n" +
                           QString(text::kCause).arg("保存先の途中に、フォルダーでないファイルがあります"));
        QVERIFY2(details.contains("is a file, not a folder"), qPrintable(details));
    }

    // The causes a user can act on, in the words of the direction that failed.
    void systemCausesInJapanese() {
        using krb::window::readFailureCause;
        using krb::window::writeFailureCause;
        const struct {
            int code;
            const char *writing, *reading;
        } cases[] = {
            {ENAMETOOLONG, "ファイル名が長すぎます", "ファイル名が長すぎます"},
            {EACCES, "書き込む権限がありません", "読む権限がありません"},
            {EPERM, "書き込む権限がありません", "読む権限がありません"},
            {EROFS, "書き込む権限がありません (読み取り専用の場所です)", ""},
            {ENOSPC, "空き容量がありません", ""},
            {EDQUOT, "空き容量がありません", ""},
            {ENOENT, "フォルダーがありません", "ファイルがありません"},
            {ENOTDIR, "保存先の途中に、フォルダーでないファイルがあります", "ファイルがありません"},
            {EINVAL, "", ""},
        };
        for (const auto& c : cases) {
            const std::error_code code(c.code, std::generic_category());
            QCOMPARE(writeFailureCause(code), qt(c.writing));
            QCOMPARE(readFailureCause(code), qt(c.reading));
        }
        // The system's own codes count for the conditions they stand for.
        QCOMPARE(writeFailureCause(std::error_code(ENOSPC, std::system_category())), qt("空き容量がありません"));
        // The workbook's writer keeps the file's error inside its own.
        try {
            try {
                throw krb::storage::cannotWrite("/x/plan.xlsx", ENOSPC);
            } catch (const krb::storage::FileError&) {
                std::throw_with_nested(std::runtime_error("Cannot write /x/plan.xlsx"));
            }
        } catch (const std::exception& e) {
            QCOMPARE(krb::window::writeFailureText(e), QString(text::kCause).arg("空き容量がありません"));
        }
        QCOMPARE(krb::window::writeFailureText(std::runtime_error("?")), QString(text::kCheckFolder));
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
