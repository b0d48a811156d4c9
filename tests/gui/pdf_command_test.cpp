// The window's PDF command with a stand-in LibreOffice on the PATH: the PDF
// written and handed to the desktop's viewer while a progress dialog shows,
// a stop from that dialog, LibreOffice missing; and the workbook opened with
// the font mapping in the opener's environment. The opener is replaced by a
// recorder, so no real program starts.
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QtTest>
#include <functional>

#include "app/window/desktop_opener.h"
#include "app/window/pdf_command.h"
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

// A stand-in for soffice: waits, then writes a PDF into the folder it is given.
void installSoffice(const QString& folder, const char* wait) {
    krb::files::replaceWholeFile(QDir(folder).filePath("soffice").toStdString(),
                                 std::string("#!/bin/sh\nsleep ") + wait +
                                     "\nwhile [ $# -gt 0 ]; do [ \"$1\" = --outdir ] && out=$2; shift; done\n"
                                     "echo '%PDF-1.4 printed' > \"$out/document.pdf\"\n");
    QFile::setPermissions(QDir(folder).filePath("soffice"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class PdfCommandTest : public QObject {
    Q_OBJECT

    Opener opener_;
    QTemporaryDir dir_;
    QByteArray path_ = qgetenv("PATH");
    krb::Form form_;
    QWidget window_;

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
        QString shown;
        ModalWatch watch([&](QWidget* modal) {
            if (auto* progress = qobject_cast<QProgressDialog*>(modal)) shown = progress->labelText();
        });
        krb::window::PdfCommand(form_, &window_).exportTo(target);
        QCOMPARE(shown, QStringLiteral("PDFに変換しています。しばらくお待ちください。"));
        QCOMPARE(contents(target), QByteArray("%PDF-1.4 printed\n"));
        QCOMPARE(opener_.urls, QList<QUrl>{QUrl::fromLocalFile(target)});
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
        krb::window::PdfCommand(form_, &window_).exportTo(target);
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
        krb::window::PdfCommand(form_, &window_).exportTo(target);
        QVERIFY2(message.contains("libreoffice-calc-nogui"), qPrintable(message));
        QVERIFY(!QFile::exists(target));
        QVERIFY(opener_.urls.isEmpty());
    }

    void theWorkbookOpensWithTheFontMappingInTheOpenersEnvironment() {
        qputenv("XDG_DATA_HOME", dir_.filePath("data").toLocal8Bit());
        qunsetenv("FONTCONFIG_FILE");
        QVERIFY(krb::window::openWithFontMapping(dir_.filePath("plan.xlsx")));
        QCOMPARE(opener_.fontconfig.size(), 1);
        const QByteArray mapping = contents(QString::fromLocal8Bit(opener_.fontconfig.first()));
        QVERIFY(mapping.contains("/etc/fonts/fonts.conf"));
        QVERIFY(mapping.contains("Noto Sans CJK JP"));
        QVERIFY(!qEnvironmentVariableIsSet("FONTCONFIG_FILE"));  // this program's own fonts stay as they were
    }

    void thePdfIsNamedAsTheWorkbook() {
        QCOMPARE(krb::window::pdfFileName("北斗ビル/新築"), QStringLiteral("施工計画書【北斗ビル_新築】.pdf"));
    }
};

QTEST_MAIN(PdfCommandTest)
#include "pdf_command_test.moc"
