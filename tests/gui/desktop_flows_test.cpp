// The window as a desktop user meets it: the title with the file and the
// modified mark, closing with and without unsaved changes, the save
// shortcuts, a damaged project file at start, a long job name saved and
// exported, the export saved where the user chose (and found again when no
// program opens it), a cleared field brought back with Ctrl+Z, and the
// colour chart that sets 色No. when clicked.
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QListWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "app/window/colour_chart.h"
#include "app/window/file_commands.h"
#include "app/window/main_window.h"
#include "app/window/messages.h"
#include "app/window/window_texts.h"
#include "dialog_script.h"
#include "window_kit.h"
#include "export/export_run.h"
#include "files/project_file.h"
#include "files/text_codec.h"
#include "files/whole_file.h"

using krb::window::Tkoujikeikaku;
namespace text = krb::window::text;

namespace {

QString qt(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

class DesktopFlowsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;  // the settings folder (no krb.ini) and the jobs
    std::unique_ptr<Tkoujikeikaku> window_;

    QString path(const char* name) const { return dir_->filePath(QString::fromUtf8(name)); }
    QStringList files(const char* pattern) const { return QDir(dir_->path()).entryList({pattern}, QDir::Files); }

    Tkoujikeikaku& open(const QString& projectFile = {}) {
        window_ = std::make_unique<Tkoujikeikaku>("/usr/bin/kanrobe", dir_->path().toStdString() + "/",
                                                  krb::Date{2024, 7, 15});
        window_->openAtFirstShow(projectFile.toStdString());
        window_->show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(window_.get());
        [[maybe_unused]] const bool opened =
            projectFile.isEmpty() || QTest::qWaitFor([this] { return !window_->files().projectPath().empty(); });
        return *window_;
    }
    // A job saved as job.kpl, opened from the command line.
    Tkoujikeikaku& openSavedJob() {
        krb::Form saved;
        saved.setText("Edit55", "本社ビル");
        krb::files::replaceWholeFile(path("job.kpl").toStdString(),
                                     krb::files::encodeLines(krb::files::projectLines(saved)));
        return open(path("job.kpl"));
    }
    std::string savedSite() const {
        return krb::files::decodeLines(krb::files::readWholeFile(path("job.kpl").toStdString())).at(5);  // Edit59
    }
    template <class W>
    W* widget(const char* name) {
        return ::widget<W>(*window_, name);
    }
    // Japanese text arrives from the input method, committed in one piece.
    void typeInto(const char* field, const QString& typed) {
        auto* edit = widget<QLineEdit>(field);
        edit->setFocus();
        edit->selectAll();
        QInputMethodEvent commit;
        commit.setCommitString(typed);
        QApplication::sendEvent(edit, &commit);
    }
    QAction* menuItem(const QString& caption) {
        for (QAction* a : window_->menuBar()->findChildren<QAction*>())
            if (a->text() == caption) return a;
        qFatal("no menu item %s", qPrintable(caption));
    }

private slots:
    void initTestCase() { setUpWindowTests(); }
    void init() { dir_ = std::make_unique<QTemporaryDir>(); }
    void cleanup() { window_.reset(); }

    // Qt's own buttons and dialogs speak Japanese, as the program's do.
    void qtsOwnTextsAreJapanese() {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        for (auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            QVERIFY2(box.button(button)->text().contains(QRegularExpression("[\\x{3040}-\\x{30ff}]")),
                     qPrintable(box.button(button)->text()));
        QCOMPARE(QLocale().language(), QLocale::Japanese);
    }

    void titleShowsTheFileAndAModifiedMark() {
        auto& w = open();
        QCOMPARE(w.windowTitle(), QString("新規[*] - Kanrobe 【Ver1.00】"));
        QVERIFY(!w.isWindowModified());
        typeInto("Edit59", "札幌市");
        QTRY_VERIFY(w.isWindowModified());
        QCOMPARE(w.windowHandle()->title(), QString("新規* - Kanrobe 【Ver1.00】"));

        DialogScript script({choose(path("job"))});
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);  // a new job: Save asks where
        QCOMPARE(script.shown(), 1u);
        QCOMPARE(w.windowTitle(), QString("job.kpl[*] - Kanrobe 【Ver1.00】"));
        QVERIFY(!w.isWindowModified());
        QCOMPARE(w.windowHandle()->title(), QString("job.kpl - Kanrobe 【Ver1.00】"));
    }

    void ctrlSSavesTheOpenFileAndCtrlShiftSAsks() {
        auto& w = openSavedJob();
        typeInto("Edit59", "札幌市");
        {
            DialogScript none({});
            QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(none.shown(), 0u);
        }
        QCOMPARE(savedSite(), std::string("札幌市"));
        QCOMPARE(files("*.bak"), QStringList{"job[2024715].bak"});
        QTRY_VERIFY(!w.isWindowModified());

        SeenDialog seen;
        DialogScript saveAs({choose(path("copy"), seen)});
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(saveAs.shown(), 1u);
        QCOMPARE(seen.folder, dir_->path());
        QCOMPARE(files("*.kpl"), (QStringList{"copy.kpl", "job.kpl"}));
    }

    // Each way of closing, each answer to the question about unsaved changes.
    void closing_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QString>("answer");  // "" when no question is expected
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");  // the edit reached job.kpl
        QTest::newRow("nothing unsaved") << "button" << false << "" << true << false;
        QTest::newRow("save") << "menu" << true << text::kSave << true << true;
        QTest::newRow("don't save") << "title bar" << true << text::kDontSave << true << false;
        QTest::newRow("cancel") << "button" << true << text::kCancel << false << false;
    }
    void closing() {
        QFETCH(QString, how);
        QFETCH(bool, edited);
        QFETCH(QString, answer);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        auto& w = openSavedJob();
        w.form().kidou = 1;  // the modified flag alone is no unsaved change
        if (edited) typeInto("Edit59", "札幌市");
        QString asked;
        DialogScript script(answer.isEmpty() ? std::vector<DialogScript::Answer>{}
                                             : std::vector<DialogScript::Answer>{press(answer, asked)});
        if (how == "button") QTest::mouseClick(widget<QPushButton>("Button127"), Qt::LeftButton);
        if (how == "menu") menuItem(text::kClose)->trigger();
        if (how == "title bar") w.windowHandle()->close();
        QCOMPARE(script.shown(), answer.isEmpty() ? 0u : 1u);
        if (!answer.isEmpty()) QCOMPARE(asked, QString(text::kAskSaveChanges).arg("job.kpl"));
        QCOMPARE(!w.isVisible(), closed);
        QCOMPARE(savedSite(), saved ? std::string("札幌市") : krb::Form().text("Edit59"));
        QCOMPARE(w.files().unsaved(), edited && answer != text::kSave);
    }

    // Typing into a memo is unsaved work until it is typed back, undone or saved.
    void memoEditsAreUnsavedUntilChangedBackOrSaved() {
        krb::Form saved;
        saved.setText("Edit55", "本社ビル");
        saved.setChecked("RadioButton2", true);
        saved.setLines("Memo2", {"幹線", "分電盤", "照明"});
        krb::files::replaceWholeFile(path("job.kpl").toStdString(),
                                     krb::files::encodeLines(krb::files::projectLines(saved)));
        auto& w = open(path("job.kpl"));
        w.showScreen(krb::Screen::Outline1);
        auto* memo = widget<QPlainTextEdit>("Memo2");
        QCOMPARE(memo->toPlainText(), qt("幹線\n分電盤\n照明"));
        QVERIFY(!w.files().unsaved());

        memo->setFocus();
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(memo->document()->findBlockByNumber(1).position() + 3);
        memo->setTextCursor(cursor);
        QTest::keyClicks(memo, "2");
        QTRY_VERIFY(w.isWindowModified());
        QTest::keyClick(memo, Qt::Key_Backspace);  // typed back
        QTRY_VERIFY(!w.isWindowModified());
        QVERIFY(!w.files().unsaved());

        QTest::keyClick(memo, Qt::Key_Return);
        QVERIFY(w.files().unsaved());
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!w.isWindowModified());
        const auto lines = krb::files::decodeLines(krb::files::readWholeFile(path("job.kpl").toStdString()));
        const std::vector<std::string> memo2{"幹線", "分電盤", "", "照明"};
        QVERIFY(std::search(lines.begin(), lines.end(), memo2.begin(), memo2.end()) != lines.end());
        memo->undo();  // the saved job had the break
        QVERIFY(w.files().unsaved());
        QTRY_VERIFY(w.isWindowModified());
    }

    void closingANewJobStaysOpenWhenItsSaveIsCancelled() {
        auto& w = open();
        typeInto("Edit59", "札幌市");
        QString asked;
        DialogScript script({press(text::kSave, asked)});  // then the save dialog, cancelled
        w.close();
        QCOMPARE(script.shown(), 2u);
        QCOMPARE(asked, QString(text::kAskSaveChanges).arg(text::kNewJob));
        QVERIFY(w.isVisible());
    }

    // A project file that cannot be read whole, given on the command line:
    // the window starts with the new job (新規) and says why; Save then asks
    // where, and nothing is written over the damaged file.
    void aDamagedFileAtStartLeavesTheNewJob() {
        krb::Form other;
        other.setText("Edit55", "他の工事");
        std::vector<std::string> lines = krb::files::projectLines(other);
        lines.resize(42);
        krb::files::replaceWholeFile(path("damaged.kpl").toStdString(), krb::files::encodeLines(lines));
        const std::string damaged = krb::files::readWholeFile(path("damaged.kpl").toStdString());

        QString said, details;
        window_ = std::make_unique<Tkoujikeikaku>("/usr/bin/kanrobe", dir_->path().toStdString() + "/",
                                                  krb::Date{2024, 7, 15});
        auto& w = *window_;
        w.openAtFirstShow(path("damaged.kpl").toStdString());
        {
            DialogScript script({acknowledge(said, details)});
            w.show();
            QTRY_COMPARE(script.shown(), 1u);
        }
        QCOMPARE(said, QString(text::kCannotOpen).arg(QDir::toNativeSeparators(path("damaged.kpl"))) + "\n" +
                           QString(text::kEndsEarly).arg(42) + "\n" + text::kNewJobInstead);
        QVERIFY(details.contains("the file ends after line 42"));
        QCOMPARE(w.windowTitle(), QString("新規[*] - Kanrobe 【Ver1.00】"));
        QVERIFY(!w.isWindowModified());
        QCOMPARE(w.form().FileName, std::string());
        QCOMPARE(widget<QLineEdit>("Edit55")->text(), qt(krb::Form().text("Edit55")));

        DialogScript cancelled({});
        menuItem(text::kSave)->trigger();
        QCOMPARE(cancelled.shown(), 1u);  // the save dialog, for a new job
        QCOMPARE(files("*"), QStringList{"damaged.kpl"});
        QCOMPARE(krb::files::readWholeFile(path("damaged.kpl").toStdString()), damaged);
    }

    // A long 工事名: Save As and the export propose names that fit 255
    // bytes, and write under them.
    void aLongJobNameIsSavedAndExportedUnderNamesThatFit() {
        auto& w = open();
        w.setFileOpener([](const QString&, std::function<void()>) {});
        typeInto("Edit55", QString(99, QChar(0x5DE5)));  // 工, 297 bytes
        QString project, workbook;
        {
            DialogScript script({keepProposedName(dir_->path(), project)});
            QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(script.shown(), 1u);
        }
        {
            DialogScript script({keepProposedName(dir_->path(), workbook)});
            QTest::mouseClick(widget<QPushButton>("Button128"), Qt::LeftButton);
            QCOMPARE(script.shown(), 1u);
        }
        QVERIFY2(project.startsWith(qt("施工計画書【工工")) && project.endsWith(qt("工】")), qPrintable(project));
        QVERIFY2(workbook.startsWith(qt("施工計画書【工工")) && workbook.endsWith(qt("工】.xlsx")), qPrintable(workbook));
        const QStringList written = files("施工計画書*");
        QCOMPARE(QSet<QString>(written.begin(), written.end()),
                 (QSet<QString>{project + ".kpl", project + "[2024715].bak", workbook}));
        for (const QString& name : written) QVERIFY2(name.toUtf8().size() <= 255, qPrintable(name));
        QCOMPARE(w.windowTitle(), project + ".kpl[*] - Kanrobe 【Ver1.00】");
    }

    // The export proposes the document name beside the project; when no
    // program opens the workbook, the message gives its path. Nothing but the
    // workbook is left in the folder.
    void exportSavesWhereChosenAndSaysWhereWhenNothingOpensIt() {
        auto& w = openSavedJob();
        QStringList opened;
        w.setFileOpener([&opened](const QString& file, std::function<void()> nothingOpened) {
            opened << file;
            nothingOpened();
        });
        QDir().mkdir(path("out"));
        SeenDialog seen;
        QString said;
        DialogScript script({choose(path("out/plan"), seen), answer(QMessageBox::Ok, said)});
        QTest::mouseClick(widget<QPushButton>("Button128"), Qt::LeftButton);
        QCOMPARE(script.shown(), 2u);
        QCOMPARE(seen.folder, dir_->path());
        QCOMPARE(QFileInfo(seen.selected).fileName(), qt("施工計画書【本社ビル】.xlsx"));
        const QString workbook = path("out/plan.xlsx");
        QCOMPARE(opened, QStringList{workbook});
        QVERIFY(said.contains(QDir::toNativeSeparators(workbook)));
        QCOMPARE(QDir(path("out")).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.xlsx"});
        QVERIFY(QFileInfo(workbook).size() > 0);
        QVERIFY(!widget<QWidget>("Panel48")->isVisible());
    }

    // The fixed message, then in Japanese the sheet, the input and its value
    // at fault and what is wrong with it; the command line's words under 詳細.
    void aFailedExportShowsTheFixedMessageAndItsCauseAndWritesNothing_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("details");
        const QString longName(40000, QChar(0x3007));  // 〇
        QTest::newRow("not a whole number") << "ComboBox10" << "abc" << "シート 1「表紙」: 色No. (ComboBox10) の「abc」は整数ではありません。"
                                            << "sheet 1 \"表紙\": 色No. (ComboBox10) \"abc\": not a whole number";
        QTest::newRow("no colour") << "ComboBox10" << "99" << "シート 1「表紙」: 色No. (ComboBox10) の「99」は使えません。"
                                   << "sheet 1 \"表紙\": 色No. (ComboBox10) \"99\": ";
        QTest::newRow("not a date") << "Edit214" << "令和6年8月1日"
                                    << "の「令和6年8月1日」は日付 (年/月/日) ではありません。" << "not a date";
        QTest::newRow("too long") << "Edit55" << longName
                                  << "セル C17:H17: 工 事 名 (Edit55) の「" + longName.left(40) + "…」 (40000 文字)は長すぎて、セルに入りません。"
                                  << "a cell holds at most 32767 characters";
    }
    // The export checks first: the refused value is listed in the same
    // Japanese words (after its screen), with the English under the line's
    // tip, before any dialog; nothing is written.
    void aFailedExportShowsTheFixedMessageAndItsCauseAndWritesNothing() {
        QFETCH(QString, input);
        QFETCH(QString, value);
        QFETCH(QString, cause);
        QFETCH(QString, details);
        auto& w = open();
        w.setFileOpener([](const QString&, std::function<void()>) { QFAIL("nothing to open"); });
        w.form().setText(input.toStdString(), value.toStdString());
        DialogScript script({});
        QTest::mouseClick(widget<QPushButton>("Button128"), Qt::LeftButton);
        QTRY_VERIFY(w.findChild<QListWidget*>("CheckListLines"));
        auto* list = w.findChild<QListWidget*>("CheckListLines");
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(list->count(), 1);
        const QString line = list->item(0)->text();
        QVERIFY2(line.contains(cause.section(": ", -1)), qPrintable(line));
        QVERIFY2(!line.contains(details), qPrintable(line));  // the English only in the tip
        QVERIFY2(list->item(0)->toolTip().contains(details), qPrintable(list->item(0)->toolTip()));
        QCOMPARE(script.shown(), 0u);  // no save dialog, no failure box
        QVERIFY(files("*.xlsx").isEmpty());
        QVERIFY(!widget<QWidget>("Panel48")->isVisible());
        QVERIFY(widget<QWidget>("Button1")->isVisible());
    }

    void anExportWithoutChaptersAsksFirst() {
        auto& w = open();
        w.form().Button134Click();  // every chapter box cleared
        QString asked;
        DialogScript script({answer(QMessageBox::No, asked)});
        QTest::mouseClick(widget<QPushButton>("Button128"), Qt::LeftButton);
        QCOMPARE(script.shown(), 1u);  // no save dialog after No
        QCOMPARE(asked, QString(text::kNoChapterTicked));
    }

    // 基本情報保存 says where it wrote; its tip and the status bar say so beforehand.
    void savingTheCompanyDataConfirmsWhereTheyWent() {
        open();
        const QString ini = QDir::toNativeSeparators(path("krb.ini"));
        QVERIFY(widget<QPushButton>("Button4")->toolTip().contains(ini));
        QVERIFY(widget<QLabel>("SettingsFile")->toolTip() == ini);
        QString said;
        DialogScript script({answer(QMessageBox::Ok, said)});
        QTest::mouseClick(widget<QPushButton>("Button4"), Qt::LeftButton);
        QCOMPARE(said, QString(text::kSettingsSaved).arg(ini));
        QVERIFY(QFileInfo(ini).size() > 0);
    }

    void aFieldClearedByDoubleClickComesBackWithCtrlZ() {
        auto& w = open();
        auto* job = widget<QLineEdit>("Edit55");
        const QString before = job->text();
        QTest::mouseDClick(job, Qt::LeftButton);
        QCOMPARE(job->text(), QString());
        QCOMPARE(w.form().text("Edit55"), std::string());
        QTest::keyClick(job, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(job->text(), before);
        QCOMPARE(qt(w.form().text("Edit55")), before);
    }

    void clickingAColourOfTheChartSetsTheColourNumber() {
        auto& w = open();
        QTest::mouseClick(widget<QPushButton>("Button132"), Qt::LeftButton);
        auto* chart = widget<krb::window::ColourChart>("Image18");
        QVERIFY(chart->isVisible());
        QPoint swatch;
        for (int y = 0; y < chart->height() && swatch.isNull(); y += 2)
            for (int x = 0; x < chart->width() && swatch.isNull(); x += 2)
                if (chart->indexAt({x, y}) == 10) swatch = {x + 8, y + 8};
        QTest::mouseClick(chart, Qt::LeftButton, {}, swatch);
        QCOMPARE(w.form().text("ComboBox10"), std::string("10"));
        QCOMPARE(widget<QComboBox>("ComboBox10")->currentText(), QString("10"));
        QCOMPARE(w.form().kidou, 0);  // 色No. has no reaction
        QVERIFY(chart->isVisible());
    }
};

QTEST_MAIN(DesktopFlowsTest)
#include "desktop_flows_test.moc"
