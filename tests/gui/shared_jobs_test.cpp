// Nothing lost when the program stops or two windows share a job: a window
// typed into and then killed leaves a recovery copy that the next start
// offers and brings back whole (a saved job and one never saved); saving
// removes the copy; a second window on a job is told who holds it and opens
// it read-only; a lock left by a killed window can be broken; a file changed
// on the disk gives a question on Ctrl+S.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <iostream>

#include "app/window/file_commands.h"
#include "app/window/main_window.h"
#include "app/window/messages.h"
#include "app/window/window_texts.h"
#include "dialog_script.h"
#include "window_kit.h"
#include "files/project_file.h"
#include "files/project_lock.h"
#include "files/text_codec.h"
#include "files/whole_file.h"

using krb::window::Tkoujikeikaku;
namespace text = krb::window::text;

namespace {

QString qt(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

const QString kJobName = "令和6年度 札幌市立北斗小学校校舎改築及び屋内運動場改修工事に伴う電気設備工事（第2期）";
const QString kSite = "北海道札幌市中央区北一条西五丁目2番地 北斗ビル建設用地内（旧駐車場）";
const QString kMemoLines = "幹線設備 一式\n分電盤 更新 (既設撤去含む)";

std::unique_ptr<Tkoujikeikaku> makeWindow(const QString& settingsFolder, const QString& projectFile) {
    auto window = std::make_unique<Tkoujikeikaku>("/usr/bin/kanrobe", settingsFolder.toStdString() + "/",
                                                  krb::Date{2024, 7, 15});
    window->openAtFirstShow(projectFile.toStdString());
    window->show();
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(window.get());
    return window;
}

// Japanese text arrives from the input method, committed in one piece.
void commit(QWidget* field, const QString& typed) {
    field->setFocus();
    QInputMethodEvent event;
    event.setCommitString(typed);
    QApplication::sendEvent(field, &event);
}

void typeJob(Tkoujikeikaku& window) {
    auto* job = widget<QLineEdit>(window, "Edit55");
    job->setFocus();
    job->selectAll();
    commit(job, kJobName);
    auto* site = widget<QLineEdit>(window, "Edit59");
    site->setFocus();
    site->selectAll();
    commit(site, kSite);
    window.showScreen(krb::Screen::Outline1);
    auto* memo = widget<QPlainTextEdit>(window, "Memo2");
    memo->setFocus();
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_Delete);
    for (const QString& line : kMemoLines.split('\n')) {
        if (!memo->toPlainText().isEmpty()) QTest::keyClick(memo, Qt::Key_Return);
        commit(memo, line);
    }
}

QStringList recoveryCopies(const QString& settingsFolder) {
    return QDir(settingsFolder + "/recovery").entryList({"*.kpr"}, QDir::Files);
}

// The program the test kills: a window that types a job, says so once its
// recovery copy is on the disk, and waits.
int typingWindow(const QString& settingsFolder, const QString& projectFile) {
    auto window = makeWindow(settingsFolder, projectFile);
    if (!projectFile.isEmpty() && !QTest::qWaitFor([&] { return !window->files().projectPath().empty(); })) return 3;
    typeJob(*window);
    if (!QTest::qWaitFor([&] { return !recoveryCopies(settingsFolder).isEmpty(); }, 20000)) return 4;
    std::cout << "copied" << std::endl;
    return QApplication::exec();
}

}  // namespace

class SharedJobsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;  // the settings folder and the jobs
    std::unique_ptr<Tkoujikeikaku> window_;

    QString path(const char* name) const { return dir_->filePath(QString::fromUtf8(name)); }
    QString writeJob(const char* name, const char* job = "本社ビル") {
        krb::Form saved;
        saved.setText("Edit55", job);
        krb::files::replaceWholeFile(path(name).toStdString(), krb::files::encodeLines(krb::files::projectLines(saved)));
        return path(name);
    }
    Tkoujikeikaku& open(const QString& projectFile = {}) {
        window_ = makeWindow(dir_->path(), projectFile);
        return *window_;
    }
    // Another program with the job open for editing: a window of its own,
    // killed once it has typed and kept its copy.
    void killedWindowTyped(const QString& projectFile) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {"--typing-window", dir_->path(), projectFile});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        const QDeadlineTimer deadline(60000);
        while (!said.contains("copied") && child.state() == QProcess::Running && !deadline.hasExpired()) {
            child.waitForReadyRead(500);
            said += child.readAllStandardOutput();
        }
        QVERIFY2(said.contains("copied"), said.constData());
        QCOMPARE(child.state(), QProcess::Running);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    }

private slots:
    void initTestCase() { setUpWindowTests(); }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QSettings(path("krb-window.ini"), QSettings::IniFormat).setValue("recoverySeconds", 1);
    }
    void cleanup() { window_.reset(); }

    void killedWindowsJobComesBack_data() {
        QTest::addColumn<bool>("saved");
        QTest::newRow("a saved job, its lock left behind") << true;
        QTest::newRow("a job never saved") << false;
    }
    void killedWindowsJobComesBack() {
        QFETCH(bool, saved);
        const QString project = saved ? writeJob("job.kpl") : QString();
        killedWindowTyped(project);
        QCOMPARE(recoveryCopies(dir_->path()).size(), 1);

        QString offer, lockQuestion, breakQuestion;
        std::vector<DialogScript::Answer> answers{press(text::kRestore, offer)};
        if (saved) answers.push_back(press(text::kBreakLock, lockQuestion));
        if (saved) answers.push_back(answer(QMessageBox::Yes, breakQuestion));
        {
            DialogScript script(answers);
            open();
            QTRY_COMPARE(script.shown(), answers.size());
        }
        auto& w = *window_;
        QCOMPARE(offer, QString(text::kRecoveryOffer));
        if (saved) QVERIFY2(lockQuestion.contains(QFileInfo(project).fileName()), qPrintable(lockQuestion));

        QTRY_COMPARE(qt(w.form().text("Edit55")), kJobName);
        QCOMPARE(qt(w.form().text("Edit59")), kSite);
        QCOMPARE(w.form().lines("Memo2"), (std::vector<std::string>{"幹線設備 一式", "分電盤 更新 (既設撤去含む)"}));
        QCOMPARE(qt(w.files().projectPath()), project);
        QVERIFY(w.files().unsaved());
        QVERIFY(w.isWindowModified());
        if (!saved) return;

        // Saved where it came from, under this window's lock; the copy goes.
        QVERIFY(!w.files().readOnly());
        w.activateWindow();  // back from the dialogs
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!w.files().unsaved());
        QCOMPARE(qt(krb::files::decodeLines(krb::files::readWholeFile(project.toStdString())).at(4)), kJobName);
        QTRY_VERIFY(recoveryCopies(dir_->path()).isEmpty());
        QVERIFY(krb::files::heldByThisProcess(*krb::files::lockHolder(project.toStdString())));
    }

    // A second window is told who holds the job, opens it read-only, and
    // saves under another name; the first keeps its lock.
    void secondWindowOpensReadOnly() {
        const QString project = writeJob("job.kpl");
        const std::string lock = krb::files::lockPath(project.toStdString());
        // The first window, as another process would leave its lock.
        krb::files::replaceWholeFile(lock, "Kanrobe lock\nuser=yamada\nmachine=other-pc\npid=1\nsince=1734480000\n");

        QString question;
        {
            DialogScript script({press(text::kOpenReadOnly, question)});
            open(project);
            QTRY_COMPARE(script.shown(), 1u);
        }
        auto& w = *window_;
        QTRY_COMPARE(qt(w.files().projectPath()), project);
        QVERIFY2(question.contains("yamada さん (other-pc)"), qPrintable(question));
        QVERIFY(w.files().readOnly());
        QVERIFY(w.windowTitle().contains(text::kReadOnly));

        QString offered;
        DialogScript saveAs({keepProposedName(dir_->path(), offered)});
        w.activateWindow();  // back from the dialogs
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(saveAs.shown(), 1u);
        QTRY_VERIFY(!w.files().readOnly());
        QVERIFY(qt(w.files().projectPath()) != project);
        QCOMPARE(krb::files::lockHolder(project.toStdString())->user, "yamada");
    }

    // Another program writes the file while the window has it open: Ctrl+S
    // asks, and 別名で保存 leaves that program's file as it wrote it.
    void fileChangedOnDiskGivesTheQuestion() {
        const QString project = writeJob("job.kpl");
        auto& w = open(project);
        QTRY_COMPARE(qt(w.files().projectPath()), project);
        w.form().setText("Edit59", kSite.toStdString());
        writeJob("job.kpl", "他の人が保存した工事");
        const std::string theirs = krb::files::readWholeFile(project.toStdString());

        QString question, offered;
        DialogScript script({press(text::kSaveElsewhere, question), keepProposedName(dir_->path(), offered)});
        w.activateWindow();  // back from the dialogs
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(script.shown(), 2u);
        QVERIFY2(question.contains("job.kpl"), qPrintable(question));
        QCOMPARE(krb::files::readWholeFile(project.toStdString()), theirs);
        QTRY_VERIFY(!w.files().unsaved());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc >= 3 && QByteArray(argv[1]) == "--typing-window")
        return typingWindow(QString::fromLocal8Bit(argv[2]), argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
    SharedJobsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "shared_jobs_test.moc"
