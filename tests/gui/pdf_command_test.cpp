// The window's PDF command with a stand-in LibreOffice on the PATH: the PDF
// written and handed to the desktop's viewer while a progress dialog shows,
// a stop from that dialog, from SIGTERM and from the application's end,
// LibreOffice missing, a failed export; and the workbook opened with the font
// mapping in the opener's environment. The opener is replaced by a recorder,
// so no real program starts.
#include <QApplication>
#include <QAbstractButton>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QtTest>
#include <atomic>
#include <csignal>
#include <functional>

#include "app/window/desktop_opener.h"
#include "app/window/pdf_command.h"
#include "app/window/window_texts.h"
#include "app/window/workbook_viewer.h"
#include "export/export_run.h"
#include "files/whole_file.h"

class Opener : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
    QList<QByteArray> fontconfig;  // FONTCONFIG_FILE as the opener found it
public slots:
    void open(const QUrl& url) {
        urls << url;
        fontconfig << qgetenv("FONTCONFIG_FILE");
    }
};

namespace {

// Calls `answer` with each modal dialog that shows, once, until the scope ends.
class ModalWatch {
public:
    explicit ModalWatch(std::function<void(QWidget*)> answer) {
        QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != seen_ && modal->isVisible()) answer(seen_ = modal);
        });
        timer_.start(20);
    }

private:
    QTimer timer_;
    QWidget* seen_ = nullptr;
};

// A stand-in for soffice: notes its process number in the folder, waits,
// then writes a PDF into the folder it is given.
void installSoffice(const QString& folder, const char* wait) {
    QFile::remove(QDir(folder).filePath("soffice.pid"));
    krb::files::replaceWholeFile(QDir(folder).filePath("soffice").toStdString(),
                                 "#!/bin/sh\necho $$ > '" + QDir(folder).filePath("soffice.pid").toStdString() +
                                     "'\nsleep " + wait +
                                     "\nwhile [ $# -gt 0 ]; do [ \"$1\" = --outdir ] && out=$2; shift; done\n"
                                     "echo '%PDF-1.4 printed' > \"$out/document.pdf\"\n");
    QFile::setPermissions(QDir(folder).filePath("soffice"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The stand-in soffice has ended (a zombie no one reaps has too).
bool sofficeEnded(const QString& folder) {
    const QByteArray pid = contents(QDir(folder).filePath("soffice.pid")).trimmed();
    const QByteArray stat = contents("/proc/" + QString(pid) + "/stat");
    return !pid.isEmpty() && (stat.isEmpty() || stat.contains(") Z"));
}

// Calls `then` once the stand-in soffice has started.
void onceSofficeRuns(const QString& folder, std::function<void()> then) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [=] {
        if (contents(QDir(folder).filePath("soffice.pid")).isEmpty()) return;
        poll->deleteLater();
        then();
    });
    poll->start(20);
}

std::atomic<int> passedOn{0};
extern "C" void recordSignal(int signal) { passedOn = signal; }

}  // namespace

class PdfCommandTest : public QObject {
    Q_OBJECT

    Opener opener_;
    QTemporaryDir dir_;
    QByteArray path_ = qgetenv("PATH");
    krb::Form form_;
    QWidget window_;

    // The PDF command with an opener that notes what it is given.
    krb::window::PdfCommand pdfCommand(krb::Form& form) {
        return {form, &window_, [this](const QString& path, std::function<void()>) {
                    opener_.urls << QUrl::fromLocalFile(path);
                }};
    }

private slots:
    void initTestCase() {
        QDesktopServices::setUrlHandler("file", &opener_, "open");
        form_.FormCreate(krb::Date{2024, 7, 15}, "/nonexistent/kanrobe");
        qputenv("TMPDIR", dir_.path().toLocal8Bit());
    }
    void cleanupTestCase() {
        QDesktopServices::unsetUrlHandler("file");
        qputenv("PATH", path_);
    }
    void init() {
        opener_.urls.clear();
        opener_.fontconfig.clear();
    }

    void writesThePdfWhileProgressShowsAndOpensIt() {
        installSoffice(dir_.path(), "0.5");
        qputenv("PATH", (dir_.path() + ":/usr/bin:/bin").toLocal8Bit());
        const QString target = dir_.filePath("plan.pdf");
        QString shown, caption;
        ModalWatch watch([&](QWidget* modal) {
            if (auto* progress = qobject_cast<QProgressDialog*>(modal))
                shown = progress->labelText(), caption = progress->windowTitle();
        });
        pdfCommand(form_).exportTo(target);
        QCOMPARE(shown, QStringLiteral("PDFに変換しています。しばらくお待ちください。"));
        QCOMPARE(caption, QStringLiteral("PDF変換"));
        QCOMPARE(contents(target), QByteArray("%PDF-1.4 printed\n"));
        QCOMPARE(opener_.urls, QList<QUrl>{QUrl::fromLocalFile(target)});
    }

    // The desktop's opener (xdg-open) fails after the PDF is written: the
    // user is told where it is and offered its folder.
    void whenNothingOpensThePdfItsPlaceIsTold() {
        installSoffice(dir_.path(), "0");
        krb::files::replaceWholeFile(dir_.filePath("xdg-open").toStdString(), "#!/bin/sh\nexit 3\n");
        QFile::setPermissions(dir_.filePath("xdg-open"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", (dir_.path() + ":/usr/bin:/bin").toLocal8Bit());
        const QString target = dir_.filePath("unopened.pdf");
        QString message;
        QStringList buttons;
        ModalWatch watch([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return;
            message = box->text();
            for (QAbstractButton* button : box->buttons()) buttons << button->text();
            box->accept();
        });
        krb::window::PdfCommand(form_, &window_, krb::window::desktopOpener()).exportTo(target);
        QTRY_VERIFY_WITH_TIMEOUT(!message.isEmpty(), 10000);
        QCOMPARE(contents(target), QByteArray("%PDF-1.4 printed\n"));
        QVERIFY2(message.contains(target), qPrintable(message));
        QVERIFY2(message.startsWith(QStringLiteral("PDFを保存しましたが")), qPrintable(message));
        QVERIFY(buttons.contains(QStringLiteral("フォルダーを開く")));
        QFile::remove(dir_.filePath("xdg-open"));
    }

    void aStopFromTheProgressDialogKeepsTheOldPdf() {
        installSoffice(dir_.path(), "30");
        qputenv("PATH", (dir_.path() + ":/usr/bin:/bin").toLocal8Bit());
        const QString target = dir_.filePath("old.pdf");
        krb::files::replaceWholeFile(target.toStdString(), "%PDF-1.4 old");
        int boxes = 0;
        ModalWatch watch([&](QWidget* modal) {
            if (auto* progress = qobject_cast<QProgressDialog*>(modal))
                QTimer::singleShot(300, progress->findChild<QPushButton*>(), &QPushButton::click);
            if (auto* box = qobject_cast<QMessageBox*>(modal)) ++boxes, box->reject();
        });
        QElapsedTimer clock;
        clock.start();
        pdfCommand(form_).exportTo(target);
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(boxes, 0);  // the user stopped it: nothing to tell
        QCOMPARE(contents(target), QByteArray("%PDF-1.4 old"));
        QVERIFY(opener_.urls.isEmpty());
    }

    void withoutLibreOfficeAMessageNamesWhatToInstall() {
        qputenv("PATH", dir_.filePath("nothing-here").toLocal8Bit());
        QString message;
        ModalWatch watch([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) message = box->text(), box->accept();
            else if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        });
        const QString target = dir_.filePath("none.pdf");
        pdfCommand(form_).exportTo(target);
        QVERIFY2(message.contains("libreoffice-calc-nogui"), qPrintable(message));
        QVERIFY(!QFile::exists(target));
        QVERIFY(opener_.urls.isEmpty());
    }

    // A target that cannot be written is refused before LibreOffice starts,
    // with its cause in Japanese.
    void aTargetThatCannotBeWrittenSaysWhy() {
        installSoffice(dir_.path(), "30");
        qputenv("PATH", (dir_.path() + ":/usr/bin:/bin").toLocal8Bit());
        QString message;
        ModalWatch watch([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) message = box->text(), box->accept();
            else if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        });
        QElapsedTimer clock;
        clock.start();
        pdfCommand(form_).exportTo(dir_.filePath("missing/plan.pdf"));
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(message, QString(krb::window::text::kCannotSave).arg("plan.pdf") + "\n" +
                              QString(krb::window::text::kCause).arg("フォルダーがありません"));
        QVERIFY(opener_.urls.isEmpty());
    }

    // The mapping is made again in the user's cache folder, never kept with
    // the user's data.
    void theWorkbookOpensWithTheFontMappingInTheOpenersEnvironment() {
        qputenv("XDG_CACHE_HOME", dir_.filePath("cache").toLocal8Bit());
        qputenv("XDG_DATA_HOME", dir_.filePath("data").toLocal8Bit());
        qunsetenv("FONTCONFIG_FILE");
        QVERIFY(krb::window::openWithFontMapping(dir_.filePath("plan.xlsx")));
        QCOMPARE(opener_.fontconfig.size(), 1);
        QCOMPARE(QString::fromLocal8Bit(opener_.fontconfig.first()), dir_.filePath("cache/kanrobe/fonts.conf"));
        QVERIFY(!QFile::exists(dir_.filePath("data")));
        const QByteArray mapping = contents(QString::fromLocal8Bit(opener_.fontconfig.first()));
        QVERIFY(mapping.contains("/etc/fonts/fonts.conf"));
        QVERIFY(mapping.contains("Kanrobe PGothic"));
        QVERIFY(!qEnvironmentVariableIsSet("FONTCONFIG_FILE"));  // this program's own fonts stay as they were
    }

    // The fixed message and, under it, the sheet and the input at fault.
    void aFailedExportShowsItsCause() {
        krb::Form form = form_;
        form.setText("ComboBox10", "abc");  // not a colour number
        QString message;
        ModalWatch watch([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) message = box->text(), box->accept();
        });
        const QString target = dir_.filePath("failed.pdf");
        pdfCommand(form).exportTo(target);
        QCOMPARE(message.section('\n', 0, 0), QString::fromUtf8(krb::kExportFailedMessage.data()));
        QVERIFY2(message.contains("ComboBox10"), qPrintable(message));
        QVERIFY(!QFile::exists(target));
    }

    // SIGTERM while LibreOffice runs: LibreOffice ended and its folder gone
    // first, then the signal has its effect (here a handler of the test's).
    void sigtermEndsLibreOfficeFirstThenHasItsEffect() {
        installSoffice(dir_.path(), "30");
        qputenv("PATH", (dir_.path() + ":/usr/bin:/bin").toLocal8Bit());
        const QString target = dir_.filePath("old.pdf");
        krb::files::replaceWholeFile(target.toStdString(), "%PDF-1.4 old");
        passedOn = 0;
        std::signal(SIGTERM, recordSignal);
        int boxes = 0;
        ModalWatch watch([&](QWidget* modal) {
            if (qobject_cast<QProgressDialog*>(modal)) onceSofficeRuns(dir_.path(), [] { std::raise(SIGTERM); });
            if (auto* box = qobject_cast<QMessageBox*>(modal)) ++boxes, box->reject();
        });
        QElapsedTimer clock;
        clock.start();
        pdfCommand(form_).exportTo(target);
        std::signal(SIGTERM, SIG_DFL);
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(int(passedOn), SIGTERM);
        QVERIFY(sofficeEnded(dir_.path()));
        QCOMPARE(QDir(dir_.path()).entryList({"kanrobe-*"}, QDir::Dirs), QStringList());
        QCOMPARE(boxes, 0);
        QCOMPARE(contents(target), QByteArray("%PDF-1.4 old"));
        QVERIFY(opener_.urls.isEmpty());
    }

    void thePdfIsNamedAsTheWorkbook() {
        QCOMPARE(krb::window::pdfFileName("北斗ビル/新築"), QStringLiteral("施工計画書【北斗ビル_新築】.pdf"));
    }

    // Last: once the application has been told to quit, no event loop runs again.
    void theApplicationsEndEndsLibreOffice() {
        installSoffice(dir_.path(), "30");
        qputenv("PATH", (dir_.path() + ":/usr/bin:/bin").toLocal8Bit());
        const QString target = dir_.filePath("quit.pdf");
        ModalWatch watch([&](QWidget* modal) {
            if (qobject_cast<QProgressDialog*>(modal)) onceSofficeRuns(dir_.path(), [] { QCoreApplication::exit(0); });
        });
        QElapsedTimer clock;
        clock.start();
        pdfCommand(form_).exportTo(target);
        QVERIFY(clock.elapsed() < 10000);
        QVERIFY(sofficeEnded(dir_.path()));
        QCOMPARE(QDir(dir_.path()).entryList({"kanrobe-*"}, QDir::Dirs), QStringList());
        QVERIFY(!QFile::exists(target));
    }
};

QTEST_MAIN(PdfCommandTest)
#include "pdf_command_test.moc"
