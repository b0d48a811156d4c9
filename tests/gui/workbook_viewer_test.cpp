// The finished workbook for the user: the name proposed, the extension a
// chosen name gets, saving where chosen and opening it, and what the user is
// told when the workbook cannot be saved or no program opens it. The opener is
// a recorder, so no real program starts.
#include <QTemporaryDir>
#include <QtTest>

#include <set>

#include "app/window/output_name.h"
#include "storage/file_error.h"
#include "app/window/window_texts.h"
#include "app/window/workbook_viewer.h"
#include "dialog_script.h"
#include "workbook/application.h"

using namespace krb::window;

namespace {

QString qt(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Records what it is asked to open; reports that nothing opened it when told to.
struct RecordingOpener {
    QStringList opened;
    bool fails = false;
    FileOpener opener() {
        return [this](const QString& path, std::function<void()> nothingOpened) {
            opened << path;
            if (fails) nothingOpened();
        };
    }
};

// The workbook, saved where no other program holds the file; a held file
// meets the error the platform layer reports for it, as an export's error.
struct HeldFiles : krb::sheet::Workbook {
    krb::sheet::Workbook& real;
    QStringList held;
    bool letGoAfterOneTry = false;
    explicit HeldFiles(krb::sheet::Workbook& real) : real(real) {}
    int sheetsCount() const override { return real.sheetsCount(); }
    void sheetsAdd() override { real.sheetsAdd(); }
    krb::sheet::Worksheet& worksheets(int n) override { return real.worksheets(n); }
    void saveCopyAs(const std::string& path) override {
        if (held.contains(qt(path))) {
            if (letGoAfterOneTry) held.clear();
            try {
                throw krb::storage::cannotWrite(path, EBUSY);
            } catch (const krb::storage::FileError& e) {
                std::throw_with_nested(std::runtime_error(e.what()));
            }
        }
        real.saveCopyAs(path);
    }
};

}  // namespace

class WorkbookViewerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<krb::sheet::Application> application_;
    krb::sheet::Workbook* workbook_ = nullptr;

private slots:
    void initTestCase() {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        application_ = krb::workbook::createApplication();
        workbook_ = &application_->workbooksAdd();
        workbook_->worksheets(1).range("A1").setValue("表紙");
    }

    void fileNameWrapsTheJobNameAndReplacesWhatAFileNameCannotHold() {
        const std::pair<std::string, std::string> cases[] = {
            {"○○ビル新築工事", "施工計画書【○○ビル新築工事】.xlsx"},
            {"", "施工計画書【】.xlsx"},
            {"..", "施工計画書【..】.xlsx"},
            {"A/B\\C:D*E?F\"G<H>I|J", "施工計画書【A_B_C_D_E_F_G_H_I_J】.xlsx"},
            {"tab\there\nnew\x7f", "施工計画書【tab_here_new_】.xlsx"},
            {"全角／は残す", "施工計画書【全角／は残す】.xlsx"},
        };
        for (const auto& [job, expected] : cases) QCOMPARE(krb::workbookFileName(job), expected);
    }

    void fileNameCutsALongNameOnACharacterBoundary() {
        std::string job;
        for (int i = 0; i < 100; ++i) job += "工";  // 300 bytes
        const std::string name = krb::workbookFileName(job);
        const std::string before = "施工計画書【", after = "】.xlsx";
        QVERIFY(name.size() <= 255u);
        QVERIFY(name.ends_with(after));
        const std::string kept = name.substr(before.size(), name.size() - before.size() - after.size());
        QCOMPARE(kept.size() % 3, 0u);
        QCOMPARE(job.substr(0, kept.size()), kept);
        QVERIFY(kept.size() > 200u);
    }

    // One rule for every proposed name: the longest head of the job name, in
    // whole characters of any width, that leaves room for the ending and
    // keeps the closing 】; a name that fits stays as it is.
    void aNameIsCutToLeaveRoomForItsEnding() {
        for (const std::string character : {"a", "é", "工", "😀"}) {
            std::string job;
            while (job.size() < 300) job += character;
            for (const std::size_t ending : {0u, 5u, 13u, 40u}) {
                for (const std::string& close : {std::string("】"), std::string()}) {
                    const std::string name = "施工計画書【" + job + close;
                    const std::string fitted = krb::fittingName(name, ending);
                    const std::string kept = fitted.substr(0, fitted.size() - close.size());
                    QVERIFY(fitted.size() + ending <= 255u);
                    QVERIFY(fitted.ends_with(close));
                    QVERIFY(name.starts_with(kept));
                    QVERIFY((kept.size() - std::string("施工計画書【").size()) % character.size() == 0);
                    QVERIFY(fitted.size() + character.size() + ending > 255u);  // no room for one more
                    QCOMPARE(krb::fittingName(fitted, ending), fitted);
                }
            }
        }
    }

    void theSaveDialogProposesTheDocumentNameAndAddsTheExtension() {
        const SaveQuestion question = workbookSaveQuestion("/jobs", "本社/ビル");
        QCOMPARE(question.startPath, qt("/jobs/施工計画書【本社_ビル】.xlsx"));
        QCOMPARE(question.writtenPath("/jobs/plan"), QString("/jobs/plan.xlsx"));
        QCOMPARE(question.writtenPath("/jobs/plan.xlsx"), QString("/jobs/plan.xlsx"));
        QCOMPARE(question.writtenPath("/jobs/PLAN.XLSX"), QString("/jobs/PLAN.XLSX"));
        QCOMPARE(question.writtenPath("/jobs/plan.kpl"), QString("/jobs/plan.kpl.xlsx"));
    }

    void savesWhereChosenAndOpensIt() {
        QTemporaryDir dir;
        RecordingOpener recorder;
        const QString path = dir.filePath(qt("施工計画書【本社】.xlsx"));
        DialogScript script({});
        QVERIFY(saveAndOpenWorkbook(*workbook_, path, nullptr, recorder.opener()));
        QCOMPARE(script.shown(), 0u);
        QCOMPARE(recorder.opened, QStringList{path});
        QVERIFY(QFileInfo(path).size() > 0);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
    }

    // The cause in Japanese, the system's words under 詳細.
    void aWorkbookThatCannotBeSavedIsReportedAndNotOpened() {
        QTemporaryDir dir;
        RecordingOpener recorder;
        QString said, details;
        DialogScript script({acknowledge(said, details)});
        QVERIFY(!saveAndOpenWorkbook(*workbook_, dir.filePath("missing/plan.xlsx"), nullptr, recorder.opener()));
        QCOMPARE(said, QString(text::kCannotSave).arg("plan.xlsx") + "\n" + QString(text::kCause).arg("フォルダーがありません"));
        QVERIFY2(details.endsWith("No such file or directory"), qPrintable(details));
        QVERIFY(recorder.opened.isEmpty());
    }

    // A workbook the spreadsheet program has open stays as it is; the new
    // one goes beside it, or in its place once it is closed, or nowhere.
    void aWorkbookInUseIsLeftAndSavedBesideOrAgain() {
        const struct {
            const char* button;
            bool letGo;
            const char* saved;  // the name written and opened; none when cancelled
        } cases[] = {
            {text::kSaveUnderOtherName, false, "plan(3).xlsx"},  // (2) is taken
            {text::kRetry, true, "plan.xlsx"},
            {text::kCancel, false, nullptr},
        };
        for (const auto& c : cases) {
            QTemporaryDir dir;
            const QString path = dir.filePath("plan.xlsx");
            for (const QString& name : {QString("plan.xlsx"), QString("plan(2).xlsx")}) {
                QFile file(dir.filePath(name));
                QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old") == 3);
            }
            HeldFiles workbook(*workbook_);
            workbook.held << path;
            workbook.letGoAfterOneTry = c.letGo;
            RecordingOpener recorder;
            QString said;
            DialogScript script({press(c.button, said)});
            QCOMPARE(saveAndOpenWorkbook(workbook, path, nullptr, recorder.opener()), c.saved != nullptr);
            QCOMPARE(said, QString(text::kFileInUse).arg("plan.xlsx") + "\n" + text::kOpenInAnother + "\n\n" +
                               QString(text::kCloseAndRetry).arg("plan(3).xlsx"));
            const QString saved = c.saved ? dir.filePath(c.saved) : QString();
            QCOMPARE(recorder.opened, c.saved ? QStringList{saved} : QStringList{});
            if (c.saved) QVERIFY(QFileInfo(saved).size() > 3);
            if (!c.letGo) QCOMPARE(QFileInfo(path).size(), 3);  // the held file as it was
        }
    }

    void theNameBesideIsTheFirstFreeNumber() {
        const auto takenOnly = [](std::set<std::string> names) {
            return [names](const std::string& name) { return names.contains(name); };
        };
        QCOMPARE(krb::freeNameBeside("/jobs/施工計画書【本社】.xlsx", takenOnly({})), "/jobs/施工計画書【本社】(2).xlsx");
        QCOMPARE(krb::freeNameBeside("C:\\jobs\\plan.xlsx", takenOnly({"C:\\jobs\\plan(2).xlsx"})),
                 "C:\\jobs\\plan(3).xlsx");
        QCOMPARE(krb::freeNameBeside("plan", takenOnly({})), "plan(2)");
        QCOMPARE(krb::freeNameBeside("/jobs/.hidden", takenOnly({})), "/jobs/.hidden(2)");
        std::string job;
        while (job.size() < 300) job += "工";
        const std::string longest = krb::workbookFileName(job);
        const std::string free = krb::freeNameBeside("/jobs/" + longest, takenOnly({}));
        QVERIFY(free.size() - 6 <= 255u);
        QVERIFY(free.ends_with("】(2).xlsx"));
    }

    // The message gives the path; its button opens the workbook's folder.
    void whenNothingOpensItTheFolderCanBeOpened() {
        QTemporaryDir dir;
        RecordingOpener recorder;
        recorder.fails = true;
        const QString path = dir.filePath("plan.xlsx");
        QString said;
        DialogScript script({press(text::kOpenFolder, said)});
        QVERIFY(saveAndOpenWorkbook(*workbook_, path, nullptr, recorder.opener()));
        QCOMPARE(said, QString(text::kWorkbookNotOpened).arg(QDir::toNativeSeparators(path)));
        QCOMPARE(recorder.opened, (QStringList{path, dir.path()}));
    }
};

QTEST_MAIN(WorkbookViewerTest)
#include "workbook_viewer_test.moc"
