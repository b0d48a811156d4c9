// プレビュー in the window, driven by real events: the pages follow what is
// typed on the screens, a chapter ticked off leaves them and the contents
// renumber, a job the export refuses says which input and leads to it. The
// pages drawn for the preview are the PDF's, and printing to a file through
// the print dialog gives the PDF's pages.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/window/file_commands.h"
#include "app/window/main_window.h"
#include "app/window/messages.h"
#include "app/window/preview_pane.h"
#include "dialog_script.h"
#include "pdf_pages.h"
#include "print/printed_pages.h"

using krb::window::PreviewPane;
using krb::window::Tkoujikeikaku;

namespace {

constexpr int kLayoutWaitMs = 20000;  // a loaded machine; the benchmark measures the real time
const QString kJobName = QString::fromUtf8(
    "令和6年度 札幌市立北斗小学校校舎改築及び屋内運動場改修工事に伴う電気設備工事（第2期）");

// Japanese text arrives from the input method, committed in one piece.
void commit(QLineEdit* field, const QString& typed) {
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QInputMethodEvent event;
    event.setCommitString(typed);
    QApplication::sendEvent(field, &event);
}

QString pageText(const krb::pages::Page& page) {
    QString text;
    for (const krb::pages::TextRun& run : page.texts) text += QString::fromStdString(run.text);
    return text;
}

}  // namespace

class PreviewTest : public QObject {
    Q_OBJECT

private:
    // Picks the dialog's PDF printer, the file and the pages, and clicks OK.
    static void printToFile(QWidget* modal, const QString& path, int from, int to) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        if (!dialog) return refuse(modal, "the print dialog");
        auto* printers = dialog->findChild<QComboBox*>("printers");
        auto* file = dialog->findChild<QLineEdit*>("filename");
        QVERIFY(printers && file);
        printers->setCurrentIndex(printers->count() - 1);  // the PDF printer comes after the system's
        QVERIFY(file->isEnabled());
        file->setText(path);
        if (from) {
            dialog->findChild<QRadioButton*>("printRange")->setChecked(true);
            dialog->findChild<QSpinBox*>("from")->setValue(from);
            dialog->findChild<QSpinBox*>("to")->setValue(to);
        }
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Tkoujikeikaku> window_;

    template <class T>
    T* child(const char* name) {
        T* found = window_->findChild<T*>(name);
        if (!found) qWarning("no %s", name);
        return found;
    }
    void click(const char* button) {
        auto* b = child<QPushButton>(button);
        QVERIFY(b && b->isVisible() && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Clicks the preview's button and waits until it shows the job as it stands.
    PreviewPane* openPreview() {
        click("PreviewButton");
        PreviewPane* preview = window_->preview();
        if (!preview || !QTest::qWaitFor([&] { return preview->current(); }, kLayoutWaitMs)) return nullptr;
        return preview;
    }
    // A copy of the sample: opening a job locks it, and other tests open the sample too.
    void openSample() {
        const QString job = dir_->filePath("sample.kpl");
        QVERIFY(QFile::copy(QString(KANROBE_SOURCE_DIR) + "/examples/sample.kpl", job));
        QVERIFY(window_->files().openRecent(job));
        window_->files().markSaved();
    }

private slots:
    void initTestCase() {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QVERIFY(krb::window::useJapanese(*qApp));
    }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        window_ = std::make_unique<Tkoujikeikaku>("/usr/bin/kanrobe", dir_->path().toStdString() + "/",
                                                  krb::Date{2024, 7, 15});
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));  // for the keys of the menus
    }
    void cleanup() {
        if (window_) window_->files().markSaved();
        window_.reset();
    }

    void typedJobNameIsOnTheCover() {
        auto* name = child<QLineEdit>("Edit55");
        QVERIFY(name);
        commit(name, kJobName);
        PreviewPane* preview = openPreview();
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        const auto& pages = preview->laidOut()->printed.pages;
        QVERIFY(!pages.empty());
        QVERIFY2(pageText(pages[0]).contains(kJobName), qPrintable(pageText(pages[0])));
        QCOMPARE(child<QLabel>("PreviewPageOf")->text(), QString("1 / %1 ページ").arg(pages.size()));

        // Back on the screen, a change marks the pages out of date until they follow it.
        click("Button1");
        QTRY_VERIFY(name->isVisible());
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::keyClick(name, Qt::Key_End);
        QTest::keyClicks(name, "X");
        click("PreviewButton");
        QVERIFY(!preview->current());
        QVERIFY(child<QLabel>("PreviewOutOfDate")->isVisible());
        QVERIFY(QTest::qWaitFor([&] { return preview->current(); }, kLayoutWaitMs));
        QVERIFY(!child<QLabel>("PreviewOutOfDate")->isVisible());
        QVERIFY(pageText(preview->laidOut()->printed.pages[0]).contains(kJobName + "X"));

        // Next, previous and the keys go through the pages.
        click("PreviewNext");
        QCOMPARE(preview->pageIndex(), 1);
        QTest::keyClick(preview, Qt::Key_End);
        QCOMPARE(preview->pageIndex(), int(pages.size()) - 1);
        QVERIFY(!child<QPushButton>("PreviewNext")->isEnabled());
        QTest::keyClick(preview, Qt::Key_PageUp);
        QCOMPARE(preview->pageIndex(), int(pages.size()) - 2);
    }

    void chapterTickedOffLeavesAndContentsRenumber() {
        openSample();
        PreviewPane* preview = openPreview();
        QVERIFY(preview);
        const std::vector<krb::pages::Page> before = preview->laidOut()->printed.pages;
        QVERIFY(pageText(before[1]).contains("1.総則P1") && pageText(before[1]).contains("2.工事概要P2"));

        click("Button133");
        auto* box = child<QCheckBox>("CheckBox42");  // 総則, the first chapter
        QTRY_VERIFY(box && box->isVisible());
        QVERIFY(box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        QVERIFY(!box->isChecked());
        preview = openPreview();
        QVERIFY(preview);
        const std::vector<krb::pages::Page>& after = preview->laidOut()->printed.pages;
        QVERIFY(after.size() < before.size());
        for (const krb::pages::Page& page : after) QVERIFY(!QString::fromStdString(page.sheet).contains("総則"));
        const QString contents = pageText(after[1]);
        QVERIFY2(contents.contains("1.工事概要P1") && contents.contains("16.引渡計画P16") && !contents.contains("総則"),
                 qPrintable(contents));
        // The page list by chapter follows.
        auto* list = child<QTreeWidget>("PreviewPageList");
        QVERIFY(list);
        for (int i = 0; i < list->topLevelItemCount(); ++i) QVERIFY(!list->topLevelItem(i)->text(0).contains("総則"));
    }

    void refusedInputLeadsToIt() {
        auto* colour = child<QComboBox>("ComboBox10");
        QVERIFY(colour && colour->isEditable());
        commit(colour->lineEdit(), "青");
        QTest::keyClick(colour->lineEdit(), Qt::Key_Tab);
        click("PreviewButton");
        QWidget* refusal = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((refusal = child<QWidget>("PreviewRefusal")) && refusal->isVisible(), kLayoutWaitMs);
        const QString said = child<QLabel>("PreviewRefusalText")->text();
        QVERIFY2(said.contains("工事情報") && said.contains("ComboBox10") && said.contains("「青」"), qPrintable(said));
        QVERIFY(!child<QWidget>("PreviewPage")->isVisible());  // no picture of an earlier job

        click("PreviewGoToInput");
        QTRY_COMPARE(window_->form().screen(), krb::Screen::JobInfo);
        QTRY_VERIFY(colour->isVisible() && (colour->hasFocus() || colour->isAncestorOf(QApplication::focusWidget())));
    }

    void previewPagesArePdfPages() {
        openSample();
        PreviewPane* preview = openPreview();
        QVERIFY(preview);
        const QString pdf = exportedPdf(window_->form(), dir_->filePath("job.pdf"));
        QVERIFY(!pdf.isEmpty());
        const auto& pages = preview->laidOut()->printed.pages;
        QCOMPARE(pdfPageCount(pdf), int(pages.size()));
        const krb::print::PrintFaces faces(preview->laidOut()->printed.faces);
        constexpr int kDpi = 100;
        const QList<QImage> printed = pagePictures(pdf, dir_->filePath("page"), kDpi);
        QCOMPARE(printed.size(), qsizetype(pages.size()));
        double worst = 0;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const QImage shown = krb::print::pageImage(pages[i], faces, kDpi / 72.0);
            const QImage& pdfPage = printed[qsizetype(i)];
            QVERIFY(std::abs(shown.width() - pdfPage.width()) <= 1 && std::abs(shown.height() - pdfPage.height()) <= 1);
            worst = std::max(worst, beyondAntiAliasing(shown, pdfPage));
        }
        qInfo("pages %zu, worst share of pixels beyond anti-aliasing %.5f", pages.size(), worst);
        QVERIFY(worst < 0.001);
    }

    // The print dialog's own PDF printer, all pages and then a range, as a user picks them.
    void printToFileThroughTheDialog() {
        openSample();
        const QString pdf = exportedPdf(window_->form(), dir_->filePath("job.pdf"));
        const QStringList words = pdfWords(pdf);
        QVERIFY(words.size() > 3);
        const struct {
            int from, to;  // 0: all pages
        } cases[] = {{0, 0}, {2, 3}};
        for (const auto& c : cases) {
            const QString printed = dir_->filePath(QString("printed-%1.pdf").arg(c.from));
            window_->activateWindow();  // the dialog before may leave it inactive
            QVERIFY(QTest::qWaitForWindowActive(window_.get()));
            bool answered = false;
            DialogScript script({[&](QWidget* modal) {
                printToFile(modal, printed, c.from, c.to);
                answered = true;
            }});
            QTest::keyClick(window_.get(), Qt::Key_P, Qt::ControlModifier);
            QVERIFY(answered);
            const QStringList expected = c.from ? words.mid(c.from - 1, c.to - c.from + 1) : words;
            QCOMPARE(pdfWords(printed), expected);
            QCOMPARE(pageSizes(printed), c.from ? pageSizes(pdf).mid(c.from - 1, c.to - c.from + 1) : pageSizes(pdf));
        }
    }
};

QTEST_MAIN(PreviewTest)
#include "preview_test.moc"
