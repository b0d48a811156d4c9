// The window's PDF command: the PDF drawn by Kanrobe itself and handed to
// the desktop's viewer, a target that cannot be written, a failed export;
// and the workbook opened with the font mapping in the opener's environment.
// The opener is replaced by a recorder, so no real program starts.
#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QtTest>
#include <functional>

#include "app/window/desktop_opener.h"
#include "app/window/pdf_command.h"
#include "app/window/window_texts.h"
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

    void writesThePdfAndOpensIt() {
        qputenv("PATH", "/nonexistent");  // no LibreOffice to be had
        const QString target = dir_.filePath("plan.pdf");
        krb::files::replaceWholeFile(target.toStdString(), "%PDF-1.4 old");
        int boxes = 0;
        ModalWatch watch([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) ++boxes, box->reject();
        });
        krb::window::PdfCommand(form_, &window_).exportTo(target);
        QCOMPARE(boxes, 0);
        QVERIFY(contents(target).startsWith("%PDF-1.4"));
        QVERIFY(contents(target).size() > 10000);  // the pages, not the old file
        QCOMPARE(opener_.urls, QList<QUrl>{QUrl::fromLocalFile(target)});
    }

    // A target that cannot be written is refused before the pages are drawn,
    // with its cause in Japanese.
    void aTargetThatCannotBeWrittenSaysWhy() {
        QString message;
        ModalWatch watch([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) message = box->text(), box->accept();
            else if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        });
        krb::window::PdfCommand(form_, &window_).exportTo(dir_.filePath("missing/plan.pdf"));
        QCOMPARE(message, QString(krb::window::text::kCannotSave).arg("plan.pdf") + "\n" +
                              QString(krb::window::text::kCause).arg("フォルダーがありません"));
        QVERIFY(opener_.urls.isEmpty());
    }

    void theWorkbookOpensWithTheFontMappingInTheOpenersEnvironment() {
        qputenv("XDG_DATA_HOME", dir_.filePath("data").toLocal8Bit());
        qunsetenv("FONTCONFIG_FILE");
        QVERIFY(krb::window::openWithFontMapping(dir_.filePath("plan.xlsx")));
        QCOMPARE(opener_.fontconfig.size(), 1);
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
        krb::window::PdfCommand(form, &window_).exportTo(target);
        QCOMPARE(message.section('\n', 0, 0), QString::fromUtf8(krb::kExportFailedMessage.data()));
        QVERIFY2(message.contains("ComboBox10"), qPrintable(message));
        QVERIFY(!QFile::exists(target));
    }

    void thePdfIsNamedAsTheWorkbook() {
        QCOMPARE(krb::window::pdfFileName("北斗ビル/新築"), QStringLiteral("施工計画書【北斗ビル_新築】.pdf"));
    }
};

QTEST_MAIN(PdfCommandTest)
#include "pdf_command_test.moc"
