// Showing a finished workbook: it is saved under its document name in a
// folder only the user can read, and handed to the desktop's file opener.
// The opener is replaced by a recorder, so no real program starts.
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <QtTest>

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
