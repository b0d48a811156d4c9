// Showing a finished workbook: it is saved under its document name in a
// folder only the user can read, and handed to the desktop's file opener.
// The document name itself is checked first.
// The opener is replaced by a recorder, so no real program starts.
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <QtTest>

#include "app/window/output_name.h"
#include "app/window/workbook_viewer.h"
#include "workbook/application.h"

namespace {

QString qt(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

class OpenedFiles : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

class WorkbookViewerTest : public QObject {
    Q_OBJECT

    OpenedFiles opened_;

private slots:
    void initTestCase() { QDesktopServices::setUrlHandler("file", &opened_, "open"); }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("file"); }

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

    void savesPrivatelyUnderTheDocumentNameAndOpensIt() {
        auto application = krb::workbook::createApplication();
        krb::sheet::Workbook& workbook = application->workbooksAdd();
        workbook.worksheets(1).range("A1").setValue("表紙");

        krb::showWorkbook(workbook, "本社/ビル:新築", nullptr);
        krb::showWorkbook(workbook, "本社/ビル:新築", nullptr);

        QCOMPARE(opened_.urls.size(), 2);
        const QFileInfo first(opened_.urls[0].toLocalFile());
        const QFileInfo second(opened_.urls[1].toLocalFile());
        QCOMPARE(first.fileName(), qt("施工計画書【本社_ビル_新築】.xlsx"));
        QVERIFY(first.isFile());
        QVERIFY(first.size() > 0);
        // A later export never overwrites a workbook the user may have open.
        QVERIFY(first.absolutePath() != second.absolutePath());

        const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        const auto othersOrGroup = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                   QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        for (const QString& folder : {first.absolutePath(), QFileInfo(first.absolutePath()).absolutePath()}) {
            const auto permissions = QFileInfo(folder).permissions();
            QVERIFY2((permissions & ownerOnly) == ownerOnly, qPrintable(folder));
            QVERIFY2(!(permissions & othersOrGroup), qPrintable(folder));
        }
    }
};

QTEST_MAIN(WorkbookViewerTest)
#include "workbook_viewer_test.moc"
