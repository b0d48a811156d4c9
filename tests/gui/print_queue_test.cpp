// 印刷... to a real print queue: a cupsd of the test's own (its own socket
// and spool, started and stopped here) with Debian's PDF printer
// (printer-driver-cups-pdf) as its one queue. The job goes through the print
// dialog and the queue's filters as any printer's would; the PDF the queue
// writes holds the pages of `kanrobe --pdf`. cups-pdf re-renders the job
// with Ghostscript, which keeps the glyphs' shapes but not their characters,
// so the pages are compared as pictures. Skipped where cupsd cannot run it
// (not root: the cups-pdf backend runs only as root).
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/window/file_commands.h"
#include "app/window/main_window.h"
#include "app/window/messages.h"
#include "dialog_script.h"
#include "pdf_pages.h"

using krb::window::Tkoujikeikaku;

namespace {

const QString kQueue = "kanrobe-test-pdf";
const QString kCupsd = "/usr/sbin/cupsd", kBackend = "/usr/lib/cups/backend/cups-pdf",
              kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd";
const QString kOutput = QDir::homePath() + "/PDF";  // cups-pdf's own setting for root's jobs
constexpr int kJobWaitMs = 180000;

bool write(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(120000);
    if (exitCode) *exitCode = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}

// The expected page as the queue puts it on its paper: turned by `turn`
// degrees, then, on paper of another size, scaled to fit and centred.
QImage onPaper(const QImage& page, int turn, QSize paper) {
    const QImage turned = page.transformed(QTransform().rotate(turn));
    if (std::abs(turned.width() - paper.width()) <= 2 && std::abs(turned.height() - paper.height()) <= 2)
        return turned;
    QImage sheet(paper, QImage::Format_Grayscale8);
    sheet.fill(Qt::white);
    const QImage fitted = turned.scaled(paper, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter(&sheet).drawImage((paper.width() - fitted.width()) / 2, (paper.height() - fitted.height()) / 2, fitted);
    return sheet;
}

}  // namespace

class PrintQueueTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir cups_;
    QProcess cupsd_;

private slots:
    void initTestCase() {
        if (::geteuid() != 0) QSKIP("needs root: the cups-pdf backend runs only as root");
        for (const QString& needed : {kCupsd, kBackend, kPpd})
            if (!QFile::exists(needed))
                QSKIP(qPrintable(needed + " is missing: cups and printer-driver-cups-pdf (scripts/install-deps.sh)"));
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QVERIFY(krb::window::useJapanese(*qApp));

        // A cupsd of our own, on a socket in the test's folder, that the system's never sees.
        const QString root = cups_.path(), socket = root + "/cups.sock";
        QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                        QFileDevice::ExeOther);
        for (const char* folder : {"spool", "tmp", "cache", "state", "ppd"}) QVERIFY(QDir(root).mkpath(folder));
        run("chown", {"lp:lp", root + "/spool", root + "/tmp", root + "/cache"});
        QVERIFY(write(root + "/cupsd.conf", QString("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                                                    "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n")
                                                .arg(socket)));
        QVERIFY(write(root + "/cups-files.conf",
                      QString("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                              "StateDir %1/state\nErrorLog %1/error_log\nAccessLog %1/access_log\n"
                              "PageLog %1/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                              "SystemGroup root\n")
                          .arg(root)));
        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        cupsd_.start(kCupsd, {"-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"});
        if (!cupsd_.waitForStarted(10000) || !QTest::qWaitFor([&] { return QFile::exists(socket); }, 10000))
            QSKIP(qPrintable("cupsd did not start: " + QString::fromUtf8(cupsd_.readAll())));
        qputenv("CUPS_SERVER", socket.toUtf8());  // for lpadmin, and for Qt's printing through libcups
        int exitCode = 0;
        const QString said = run("lpadmin", {"-p", kQueue, "-E", "-v", "cups-pdf:/", "-P", kPpd}, &exitCode);
        QVERIFY2(exitCode == 0, qPrintable(said));
    }

    void cleanupTestCase() {
        if (cupsd_.state() == QProcess::NotRunning) return;
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(10000)) cupsd_.kill();
    }

    void printsThePdfsPagesOnTheQueue() {
        QTemporaryDir dir;
        Tkoujikeikaku window("/usr/bin/kanrobe", dir.path().toStdString() + "/", krb::Date{2024, 7, 15});
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QString job = dir.filePath("sample.kpl");  // opening a job locks it; other tests open the sample too
        QVERIFY(QFile::copy(QString(KANROBE_SOURCE_DIR) + "/examples/sample.kpl", job));
        QVERIFY(window.files().openRecent(job));
        window.files().markSaved();

        const QStringList before = QDir(kOutput).entryList({"*.pdf"}, QDir::Files);
        bool answered = false;
        DialogScript script({[&](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            if (!dialog) return refuse(modal, "the print dialog");
            auto* printers = dialog->findChild<QComboBox*>("printers");
            QVERIFY(printers);
            const int queue = printers->findText(kQueue);
            QVERIFY2(queue >= 0, "the queue is not offered");
            printers->setCurrentIndex(queue);
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            answered = true;
        }});
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(answered);

        // The queue's PDF, once cups-pdf has finished it.
        QString printed;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         for (const QString& name : QDir(kOutput).entryList({"*.pdf"}, QDir::Files))
                             if (!before.contains(name)) printed = QDir(kOutput).filePath(name);
                         return !printed.isEmpty() && run("lpstat", {"-o", kQueue}).trimmed().isEmpty();
                     },
                     kJobWaitMs),
                 qPrintable("no PDF from the queue in " + kOutput));
        const QString pdf = exportedPdf(window.form(), dir.path() + "/job.pdf");
        QVERIFY(!pdf.isEmpty());
        const QList<QImage> expected = pagePictures(pdf, dir.path() + "/expected", 30);
        const QList<QImage> got = pagePictures(printed, dir.path() + "/printed", 30);
        QFile::remove(printed);
        QCOMPARE(got.size(), expected.size());
        double worst = 0;
        for (qsizetype i = 0; i < got.size(); ++i) {
            double least = 1;
            for (int turn : {0, 90, 270}) least = std::min(least, beyondAntiAliasing(got[i], onPaper(expected[i], turn, got[i].size())));
            if (got[i].size() != expected[i].size())
                qInfo("page %lld: %dx%d pixels on the queue's paper against %dx%d, %.5f differing", i + 1,
                      got[i].width(), got[i].height(), expected[i].width(), expected[i].height(), least);
            worst = std::max(worst, least);
        }
        qInfo("pages %lld, worst share of pixels beyond anti-aliasing %.5f", got.size(), worst);
        QVERIFY(worst < 0.01);
    }
};

QTEST_MAIN(PrintQueueTest)
#include "print_queue_test.moc"
