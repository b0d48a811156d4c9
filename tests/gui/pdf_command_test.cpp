// The window's PDF command: the PDF drawn by Kanrobe itself and handed to
// the desktop's viewer, a target that cannot be written, a failed export;
// and the workbook opened with the font mapping in the opener's environment.
// The opener is replaced by a recorder, so no real program starts.
#include <QApplication>
#include <QAbstractButton>
#include <QDesktopServices>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QtTest>
#include <functional>

#include "app/window/pdf_command.h"
#include "app/window/window_texts.h"
#include "app/window/workbook_viewer.h"
#include "export/export_run.h"
#include "files/whole_file.h"

class Opener : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) {
        urls << url;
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
    }

    void writesThePdfAndOpensIt() {
        qputenv("PATH", "/nonexistent");  // no LibreOffice to be had
        const QString target = dir_.filePath("plan.pdf");
        krb::files::replaceWholeFile(target.toStdString(), "%PDF-1.4 old");
        int boxes = 0;
        ModalWatch watch([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) ++boxes, box->reject();
        });
        pdfCommand(form_).exportTo(target);
        QCOMPARE(boxes, 0);
        QVERIFY(contents(target).startsWith("%PDF-1.4"));
        QVERIFY(contents(target).size() > 10000);  // the pages, not the old file
        QCOMPARE(opener_.urls, QList<QUrl>{QUrl::fromLocalFile(target)});
    }

    // The desktop's opener (xdg-open) fails after the PDF is written: the
    // user is told where it is and offered its folder.
    void whenNothingOpensThePdfItsPlaceIsTold() {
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
        QVERIFY(contents(target).startsWith("%PDF-1.4"));
        QVERIFY2(message.contains(target), qPrintable(message));
        QVERIFY2(message.startsWith(QStringLiteral("PDFを保存しましたが")), qPrintable(message));
        QVERIFY(buttons.contains(QStringLiteral("フォルダーを開く")));
        QFile::remove(dir_.filePath("xdg-open"));
    }

    // A target that cannot be written is refused before the pages are drawn,
    // with its cause in Japanese.
    void aTargetThatCannotBeWrittenSaysWhy() {
        QString message;
        ModalWatch watch([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) message = box->text(), box->accept();
            else if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        });
        pdfCommand(form_).exportTo(dir_.filePath("missing/plan.pdf"));
        QCOMPARE(message, QString(krb::window::text::kCannotSave).arg("plan.pdf") + "\n" +
                              QString(krb::window::text::kCause).arg("フォルダーがありません"));
        QVERIFY(opener_.urls.isEmpty());
    }

    // The desktop's opener (xdg-open) starts the program with the mapping in
    // its environment; the mapping is made again in the user's cache folder,
    // never kept with the user's data.
    void theWorkbookOpensWithTheFontMappingInTheOpenersEnvironment() {
        krb::files::replaceWholeFile(dir_.filePath("xdg-open").toStdString(),
                                     "#!/bin/sh\nprintf '%s\\n%s\\n' \"$FONTCONFIG_FILE\" \"$1\" > \"$0.said\"\n");
        QFile::setPermissions(dir_.filePath("xdg-open"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", (dir_.path() + ":/usr/bin:/bin").toLocal8Bit());
        qputenv("XDG_CACHE_HOME", dir_.filePath("cache").toLocal8Bit());
        qputenv("XDG_DATA_HOME", dir_.filePath("data").toLocal8Bit());
        qunsetenv("FONTCONFIG_FILE");
        bool nothingOpened = false;
        krb::window::desktopOpener()(dir_.filePath("工事 plan.xlsx"), [&] { nothingOpened = true; });
        QTRY_COMPARE_WITH_TIMEOUT(
            contents(dir_.filePath("xdg-open.said")),
            (dir_.filePath("cache/kanrobe/fonts.conf") + "\n" + dir_.filePath("工事 plan.xlsx") + "\n").toUtf8(), 10000);
        QVERIFY(!nothingOpened);
        QVERIFY(!QFile::exists(dir_.filePath("data")));
        const QByteArray mapping = contents(dir_.filePath("cache/kanrobe/fonts.conf"));
        QVERIFY(mapping.contains("/etc/fonts/fonts.conf"));
        QVERIFY(mapping.contains("Kanrobe PGothic"));
        QVERIFY(!qEnvironmentVariableIsSet("FONTCONFIG_FILE"));  // this program's own fonts stay as they were
        QFile::remove(dir_.filePath("xdg-open"));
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

    void thePdfIsNamedAsTheWorkbook() {
        QCOMPARE(krb::window::pdfFileName("北斗ビル/新築"), QStringLiteral("施工計画書【北斗ビル_新築】.pdf"));
    }
};

QTEST_MAIN(PdfCommandTest)
#include "pdf_command_test.moc"
