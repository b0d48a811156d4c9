// The main window driven by real events: navigation, the reactions of the
// fields, the outline type switch, check-all, the fill-in and the views'
// following of the Form.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/window/main_window.h"
#include "app/window/window_style.h"
#include "export/export_run.h"
#include "files/project_file.h"
#include "files/settings_file.h"
#include "window_kit.h"

using krb::Screen;
using krb::window::Tkoujikeikaku;

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

// The lines a memo shows: its text less the empty line after a final break.
std::vector<std::string> linesShown(const QPlainTextEdit* memo) {
    // Lines are counted by line breaks and not by text blocks, so that the result can be compared
    // directly with the Form's own lines.
    std::vector<std::string> lines;
    const QString text = memo->toPlainText();
    if (text.isEmpty()) return lines;
    for (const QString& line : text.split('\n')) lines.push_back(line.toStdString());
    // split gives at least one piece, so back() is valid here. One empty line at the end is
    // dropped: "a\n" gives {"a"}, while "a\n\n" gives {"a", ""}.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

// Line and column count from 0, and the line must exist in the memo. With KeepAnchor the cursor
// moves but the anchor stays, so one call to set the anchor and a second one with KeepAnchor
// select the text between the two places.
void placeCursor(QPlainTextEdit* memo, int line, int column, QTextCursor::MoveMode mode = QTextCursor::MoveAnchor) {
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(memo->document()->findBlockByNumber(line).position() + column, mode);
    // textCursor() handed out a copy, so the move has no effect on the memo until the cursor is
    // set back.
    memo->setTextCursor(cursor);
}

}  // namespace

// Each test function, and each row of a data-driven one, builds its own window through open() and
// loses it in cleanup(), so the values and the modified flag of one test do not reach the next.
// The settings folder is shared by the tests that call open() without arguments; a test that needs
// files in it makes a folder of its own.
class WindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir settings_;  // an empty settings folder: no krb.ini
    std::unique_ptr<Tkoujikeikaku> window_;

    // The folder goes in with a trailing slash, because callers put file names straight behind it,
    // as the command line test does with "job.kpl".
    Tkoujikeikaku& open() { return open(settings_.path().toStdString() + "/"); }
    // The date is fixed so that tests can expect values made from it: 2024 in Edit90, 7 in Edit91
    // and 2024/7/5 in Edit214. The settings folder goes to the constructor, but the project file
    // waits for the first show. The returned reference is good until the next open() or cleanup().
    Tkoujikeikaku& open(const std::string& settingsFolder, const std::string& projectFile = {}) {
        window_ = std::make_unique<Tkoujikeikaku>("/usr/bin/kanrobe", settingsFolder, krb::Date{2024, 7, 5});
        window_->openAtFirstShow(projectFile);
        window_->show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(window_.get());
        // Keys sent to QApplication::focusWidget() and reactions to a moving focus need an active
        // window, so the window is activated and waited for before a test goes on. A wait that
        // times out does not end the test here; the checks that depend on it would fail later.
        window_->activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window_.get());
        return *window_;
    }
    template <class W>
    W* widget(const char* name) {
        // The leading :: is needed: inside the class the plain name means this member, which would
        // call itself instead of the shared helper.
        return ::widget<W>(*window_, name);
    }
    // Sends a press and a release to the middle of the widget. Looking it up as a plain QWidget
    // lets the same call serve buttons, boxes and fields.
    void click(const char* name) { QTest::mouseClick(widget<QWidget>(name), Qt::LeftButton); }

private slots:
    // Qt Test calls this after each test function and each data row, also when a check has failed
    // and left the function early.
    void cleanup() { window_.reset(); }

    void startsOnTheJobScreenWithTheDesignValues() {
        auto& w = open();
        QCOMPARE(w.form().screen(), Screen::JobInfo);
        // kidou is the modified flag: 0 for an untouched job, 1 once a field has reacted to the
        // user. Opening the window and filling in the date must leave it at 0.
        QCOMPARE(w.form().kidou, 0);
        QCOMPARE(widget<QLineEdit>("Edit55")->text(), qt(w.form().text("Edit55")));
        // The comparison above would also hold if the field and the Form were both empty, so the
        // text itself is checked too.
        QVERIFY(!widget<QLineEdit>("Edit55")->text().isEmpty());
        QCOMPARE(widget<QLineEdit>("Edit90")->text(), QString("2024"));
        QCOMPARE(widget<QLineEdit>("Edit91")->text(), QString("7"));
        QCOMPARE(widget<QLineEdit>("Edit12")->text(), QString());
        // The button of the screen being shown is disabled, and the window starts on the screen of
        // Button1.
        QVERIFY(!widget<QPushButton>("Button1")->isEnabled());
        QVERIFY(!widget<QLabel>("Label255")->isVisible());
        QVERIFY(w.findChild<QWidget*>("ComboBox19") == nullptr);  // never shown
    }

    // Each row names the button to press, the page it must bring up, and whether Label255 is seen
    // there. The job screen is the one without that note.
    void navigationShowsOneScreenAndDisablesItsButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("noteShown");
        QTest::newRow("basic information") << "Button133" << "Panel19" << true;
        QTest::newRow("outline (1)") << "Button129" << "Panel16" << true;
        QTest::newRow("outline (2)") << "Button131" << "Panel18" << true;
        QTest::newRow("back to job information") << "Button1" << "Panel1" << false;
    }
    void navigationShowsOneScreenAndDisablesItsButton() {
        QFETCH(QString, button);
        QFETCH(QString, panel);
        QFETCH(bool, noteShown);
        open();
        click("Button131");  // start elsewhere, so every row is a real change
        click(button.toUtf8().constData());
        // The stack is reached as the parent of one of its pages. The cast gives null if Panel1 is
        // no longer a direct page of a QStackedWidget, and the check below then stops the test.
        auto* screens = qobject_cast<QStackedWidget*>(widget<QWidget>("Panel1")->parentWidget());
        QVERIFY(screens);
        QCOMPARE(screens->currentWidget()->objectName(), panel);
        // Exactly the pressed button must be disabled. For the row with Button129 the expected
        // values are true, true, false, true in the order of this list.
        for (const char* other : {"Button1", "Button133", "Button129", "Button131"})
            QCOMPARE(widget<QPushButton>(other)->isEnabled(), button != other);
        QCOMPARE(widget<QLabel>("Label255")->isVisible(), noteShown);
        // Moving between screens does not count as a change to the job.
        QCOMPARE(window_->form().kidou, 0);
    }

    // Which user events set the modified flag, field by field.
    void keysSetTheModifiedFlagAsEachFieldReacts_data() {
        QTest::addColumn<QString>("screen");  // the navigation button of the field's screen
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // The flag expected after one key in a fresh window, where it starts at 0.
        QTest::addColumn<int>("kidou");
        QTest::newRow("letter") << "Button1" << "Edit55" << int(Qt::Key_A) << 0 << 1;
        QTest::newRow("backspace") << "Button1" << "Edit55" << int(Qt::Key_Backspace) << 0 << 1;
        QTest::newRow("enter") << "Button1" << "Edit55" << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("ctrl+v") << "Button1" << "Edit55" << int(Qt::Key_V) << int(Qt::ControlModifier) << 1;
        // Delete changes the text as Backspace does, yet leaves the flag alone. The rows record
        // how each field reacts to a key, not whether its text became different.
        QTest::newRow("delete") << "Button1" << "Edit55" << int(Qt::Key_Delete) << 0 << 0;
        QTest::newRow("arrow") << "Button1" << "Edit55" << int(Qt::Key_Left) << 0 << 0;
        // Edit84 reacts to the mouse and not to keys; mouseReleaseSetsTheFlagOfADateField covers
        // the other half.
        QTest::newRow("typing into a mouse-release field") << "Button1" << "Edit84" << int(Qt::Key_A) << 0 << 0;
        QTest::newRow("arrow in a key-down field") << "Button133" << "Edit126" << int(Qt::Key_Left) << 0 << 1;
        QTest::newRow("field without reaction") << "Button133" << "Edit109" << int(Qt::Key_A) << 0 << 0;
        QTest::newRow("typing into a list") << "Button129" << "ComboBox17" << int(Qt::Key_A) << 0 << 0;
        QTest::newRow("trade block name") << "Button129" << "Edit4" << int(Qt::Key_A) << 0 << 0;
    }
    void keysSetTheModifiedFlagAsEachFieldReacts() {
        QFETCH(QString, screen);
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, kidou);
        auto& w = open();
        if (field == "Edit4") w.form().setChecked("RadioButton2", true);  // the trade blocks on screen
        click(screen.toUtf8().constData());
        QWidget* target = widget<QWidget>(field.toUtf8().constData());
        // In an editable combo box the typing takes place in the line edit inside it, so that is
        // the widget that must be visible and get the focus.
        if (auto* combo = qobject_cast<QComboBox*>(target)) target = combo->lineEdit();
        QVERIFY(target->isVisible());
        target->setFocus();
        const std::string before = w.form().text(field.toStdString());
        // The key goes to the widget that really has the focus, because the line edit of a combo
        // box passes its focus on to the box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w.form().kidou, kidou);
        // Enter sets the flag in Edit55 but must not add anything to its text.
        if (key == Qt::Key_Return) QCOMPARE(w.form().text(field.toStdString()), before);
    }

    void typedTextGoesToTheFormAtOnce() {
        auto& w = open();
        auto* edit = widget<QLineEdit>("Edit59");
        edit->clear();
        // Both sides are emptied by hand, so the "abc" found in the Form below can have come from
        // nothing but the typing.
        w.form().setText("Edit59", "");
        QTest::keyClicks(edit, "abc");
        // The focus has not left the field and Enter was not pressed, so the Form has to be
        // updated with each key.
        QCOMPARE(w.form().text("Edit59"), std::string("abc"));
        QCOMPARE(w.form().kidou, 1);
    }

    void clicksAndDoubleClicks() {
        auto& w = open();
        // A click into a click-reaction field sets the flag; a double-click on
        // a clearing field empties it without setting the flag.
        QTest::mouseDClick(widget<QWidget>("Edit55"), Qt::LeftButton);
        QCOMPARE(widget<QLineEdit>("Edit55")->text(), QString());
        QCOMPARE(w.form().text("Edit55"), std::string());
        QCOMPARE(w.form().kidou, 0);

        click("Button133");
        // Edit122 is the counterpart of Edit55: a double-click neither empties it nor sets the
        // flag.
        const QString before = widget<QLineEdit>("Edit122")->text();
        QTest::mouseDClick(widget<QWidget>("Edit122"), Qt::LeftButton);
        QCOMPARE(widget<QLineEdit>("Edit122")->text(), before);
        QCOMPARE(w.form().kidou, 0);

        click("Edit214");
        // The flag was still 0 after the steps before, so the 1 comes from this single click.
        QCOMPARE(w.form().kidou, 1);
    }

    void mouseReleaseSetsTheFlagOfADateField() {
        auto& w = open();
        click("Edit84");
        QCOMPARE(w.form().kidou, 1);
    }

    void choosingAListEntryByArrowKeySetsTheFlag() {
        auto& w = open();
        click("Button133");
        auto* tiers = widget<QComboBox>("ComboBox96");
        tiers->setFocus();
        // Down picks the next entry without opening the list. This is a choice by the user, so it
        // sets the flag, unlike typing the same text in the next test.
        QTest::keyClick(tiers, Qt::Key_Down);
        QCOMPARE(w.form().text("ComboBox96"), std::string("2"));
        QCOMPARE(w.form().kidou, 1);
    }

    // Typing the text of an entry and ending the typing is no choice of it.
    void typingAnEntryIntoAListDoesNotChooseIt_data() {
        // Three ways to end the typing. On Enter, or when the focus leaves, an editable QComboBox
        // can look the text up among its entries and report it as activated, the same signal a
        // real choice gives. The flag must not follow that report.
        QTest::addColumn<int>("finish");
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("keypad enter") << int(Qt::Key_Enter);
        QTest::newRow("leaving the field") << int(Qt::Key_Tab);
    }
    void typingAnEntryIntoAListDoesNotChooseIt() {
        QFETCH(int, finish);
        auto& w = open();
        click("Button133");
        widget<QComboBox>("ComboBox96")->setFocus();
        QWidget* list = QApplication::focusWidget();
        // The box starts with a text of one character. Backspace removes it, so that "3" stands
        // alone and matches an entry exactly.
        QTest::keyClick(list, Qt::Key_Backspace);
        QTest::keyClicks(list, "3");
        QTest::keyClick(list, Qt::Key(finish));
        QCOMPARE(w.form().text("ComboBox96"), std::string("3"));
        QCOMPARE(widget<QComboBox>("ComboBox96")->currentText(), QString("3"));
        // The new text has reached the Form, but the flag stays at 0 since nothing was picked from
        // the list.
        QCOMPARE(w.form().kidou, 0);
    }

    void outlineSwitchShowsAndHidesTheTradeBlocks() {
        auto& w = open();
        click("Button129");
        QVERIFY(!widget<QWidget>("Panel20")->isVisible());
        click("RadioButton2");
        QVERIFY(widget<QRadioButton>("RadioButton2")->isChecked());
        QVERIFY(!widget<QRadioButton>("RadioButton1")->isChecked());
        QVERIFY(widget<QWidget>("Panel20")->isVisible());
        QVERIFY(widget<QWidget>("Panel47")->isVisible());
        // The trade blocks take the place of GroupBox23: either it is hidden, or the panel with
        // the blocks lies over it.
        QVERIFY(!widget<QWidget>("GroupBox23")->isVisible() ||
                widget<QWidget>("Panel20")->geometry().intersects(widget<QWidget>("GroupBox23")->geometry()));
        // Blocks numbered down the first column of four, then down the next.
        const auto at = [this](const char* name) { return widget<QWidget>(name)->mapTo(window_.get(), QPoint(0, 0)); };
        QVERIFY(at("Edit5").y() > at("Edit4").y() && at("Edit5").x() == at("Edit4").x());  // block 2 under block 1
        QVERIFY(at("Edit8").x() > at("Edit4").x() && at("Edit8").y() == at("Edit4").y());  // block 5 beside block 1
        // With four blocks to a column, block 12 is the fourth in the third column (11 / 4 = 2,
        // remainder 3), while block 5 heads the second. It must therefore be both further right
        // and lower.
        QVERIFY(at("Edit16").x() > at("Edit8").x() && at("Edit16").y() > at("Edit8").y());  // block 12 last
        click("Button131");
        QVERIFY(widget<QWidget>("Panel21")->isVisible());
        QVERIFY(widget<QWidget>("Panel21")->isAncestorOf(widget<QWidget>("Edit17")));  // blocks 13 to 24

        // The blocks keep their contents while hidden.
        auto* memo = widget<QPlainTextEdit>("Memo14");
        memo->setFocus();
        QTest::keyClicks(memo, "duct");
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, "fan");
        QCOMPARE(w.form().lines("Memo14"), (std::vector<std::string>{"duct", "fan"}));

        click("Button129");
        click("RadioButton1");
        // Switching back hides the blocks on this screen and, as checked after the next click,
        // those of the other outline screen too.
        QVERIFY(!widget<QWidget>("Panel20")->isVisible());
        QVERIFY(!widget<QWidget>("Panel47")->isVisible());
        click("Button131");
        QVERIFY(!widget<QWidget>("Panel21")->isVisible());
        click("RadioButton2");  // not on this screen: through the Form
        w.form().setChecked("RadioButton2", true);
        // The memo was hidden by the switch and has come back with the text typed before, so
        // hiding the blocks must not clear them or build them anew.
        QCOMPARE(memo->toPlainText(), QString("duct\nfan"));
        QCOMPARE(w.form().kidou, 0);  // neither the switch nor the blocks set the flag
    }

    void checkAllClearsAndTicksTheChapterBoxes() {
        auto& w = open();
        click("Button133");
        auto* button = widget<QPushButton>("Button134");
        // The caption is kept to show that the button changes between two texts and returns to
        // this first one after the second click.
        const QString clearAll = button->text();
        click("Button134");
        // The button reaches CheckBox42 to CheckBox58, both ends included. CheckBox59 and
        // CheckBox81, checked below, lie outside that range and must keep their ticks.
        for (int n = 42; n <= 58; ++n)
            QVERIFY2(!widget<QCheckBox>(("CheckBox" + std::to_string(n)).c_str())->isChecked(), qPrintable(QString::number(n)));
        QVERIFY(widget<QCheckBox>("CheckBox59")->isChecked());
        QVERIFY(widget<QCheckBox>("CheckBox81")->isChecked());
        QCOMPARE(button->text(), qt(w.form().caption("Button134")));
        QVERIFY(button->text() != clearAll);
        QCOMPARE(w.form().kidou, 1);
        click("Button134");
        for (int n = 42; n <= 58; ++n) QVERIFY(widget<QCheckBox>(("CheckBox" + std::to_string(n)).c_str())->isChecked());
        QCOMPARE(button->text(), clearAll);
    }

    void aTickedBoxGoesToTheForm() {
        auto& w = open();
        click("Button133");
        click("CheckBox45");
        // The box starts ticked, so a single click clears it, and clearing sets the flag as well.
        QVERIFY(!w.form().checked("CheckBox45"));
        QCOMPARE(w.form().kidou, 1);
    }

    void basicInformationFillInShowsOnScreen() {
        auto& w = open();
        auto* contractor = widget<QLineEdit>("Edit61");
        // With the old name selected, the first key replaces it, so the field holds exactly "XYZ".
        contractor->selectAll();
        QTest::keyClicks(contractor, "XYZ");
        click("Button133");
        // Values from the job screen must stand in the fields of this screen by the time it shows:
        // the contractor typed in Edit61 appears in Edit134, and Edit137 shows what Edit176 holds.
        // The date is written without leading zeros.
        QCOMPARE(widget<QLineEdit>("Edit134")->text(), QString("XYZ"));
        QCOMPARE(widget<QLineEdit>("Edit214")->text(), QString("2024/7/5"));
        QCOMPARE(widget<QLineEdit>("Edit137")->text(), qt(w.form().text("Edit176")));
        QVERIFY(widget<QLineEdit>("Edit214")->isVisible());
    }

    void companyHeadingFollowsEdit1WhenTheFocusLeaves() {
        auto& w = open();
        auto* company = widget<QLineEdit>("Edit1");
        company->setFocus();
        company->selectAll();
        QTest::keyClicks(company, "Kanden");
        // The heading still has its old text while the name is being typed. It changes when the
        // focus moves to Edit3 on the next line, in the label and in the Form's caption alike.
        QVERIFY(widget<QLabel>("Label221")->text() != QString("Kanden"));
        widget<QLineEdit>("Edit3")->setFocus();
        QCOMPARE(widget<QLabel>("Label221")->text(), QString("Kanden"));
        QCOMPARE(w.form().caption("Label221"), std::string("Kanden"));
    }

    void colourChartToggles() {
        auto& w = open();
        QVERIFY(!widget<QWidget>("Image18")->isVisible());
        const QString show = widget<QPushButton>("Button132")->text();
        click("Button132");
        QVERIFY(widget<QWidget>("Image18")->isVisible());
        // The widget and the Form must agree on the caption in the switched state; the last check
        // shows that a second click brings back the first one.
        QCOMPARE(widget<QPushButton>("Button132")->text(), qt(w.form().caption("Button132")));
        click("Button132");
        QVERIFY(!widget<QWidget>("Image18")->isVisible());
        QCOMPARE(widget<QPushButton>("Button132")->text(), show);
    }

    void formChangesShowAtOnce() {
        auto& w = open();
        // One change for each kind of view: line edit, check box, combo box and memo. No events
        // are processed before the comparisons, so a view that updates itself later would fail
        // here.
        w.form().setText("Edit63", "loaded");
        w.form().setChecked("CheckBox4", false);
        w.form().setText("ComboBox10", "12");
        w.form().setLines("Memo2", {"a", "b"});
        QCOMPARE(widget<QLineEdit>("Edit63")->text(), QString("loaded"));
        QVERIFY(!widget<QCheckBox>("CheckBox4")->isChecked());
        QCOMPARE(widget<QComboBox>("ComboBox10")->currentText(), QString("12"));
        QCOMPARE(widget<QPlainTextEdit>("Memo2")->toPlainText(), QString("a\nb"));
    }

    // Each edit of a memo reaches exactly the lines it touched, so the Form
    // holds what the memo shows after every step, undo and redo included.
    void memoEditsReachTheirLinesOfTheForm() {
        auto& w = open();
        // The memo belongs to the trade blocks, which are hidden until this type is chosen, and it
        // must be on screen to take the focus.
        w.form().setChecked("RadioButton2", true);
        click("Button129");
        auto* memo = widget<QPlainTextEdit>("Memo2");
        const std::vector<std::string> start{"one", "two", "three", "four"};
        w.form().setLines("Memo2", start);
        QCOMPARE(memo->toPlainText(), QString("one\ntwo\nthree\nfour"));
        QVERIFY(!memo->document()->isUndoAvailable());  // the program's own text is no edit
        memo->setFocus();

        using Lines = std::vector<std::string>;
        // One edit and the lines the Form must hold after it. The steps depend on their order:
        // each starts from the text the one before has left.
        struct Step {
            const char* what;
            std::function<void()> edit;
            Lines lines;
        };
        // A break at the very end adds no line until something is typed after it, so that step
        // expects the same lines as the one before. Shift+Enter normally puts a line separator
        // inside the block instead of starting a new block, yet it must count as a new line in the
        // Form.
        const std::vector<Step> steps{
            {"typed in the middle", [&] { placeCursor(memo, 1, 3); QTest::keyClicks(memo, "X"); },
             {"one", "twoX", "three", "four"}},
            {"deleted across lines",
             [&] {
                 // The selection runs from behind the "t" of "twoX" to behind the "th" of "three".
                 // Deleting it joins the remains, "t" and "ree", to "tree", and one line is gone.
                 placeCursor(memo, 1, 1);
                 placeCursor(memo, 2, 2, QTextCursor::KeepAnchor);
                 QTest::keyClick(memo, Qt::Key_Delete);
             },
             {"one", "tree", "four"}},
            {"pasted with line breaks",
             [&] {
                 // Pasted behind "one", the text gives "onep" and "q". Its final break leaves the
                 // empty rest of the old first line as a line of its own, hence the "" in the
                 // expected lines.
                 QApplication::clipboard()->setText("p\nq\n");
                 placeCursor(memo, 0, 3);
                 QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
             },
             {"onep", "q", "", "tree", "four"}},
            {"a final line break", [&] { memo->moveCursor(QTextCursor::End); QTest::keyClick(memo, Qt::Key_Return); },
             {"onep", "q", "", "tree", "four"}},
            {"a line after it", [&] { QTest::keyClicks(memo, "z"); }, {"onep", "q", "", "tree", "four", "z"}},
            {"Shift+Enter", [&] { QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier); QTest::keyClicks(memo, "y"); },
             {"onep", "q", "", "tree", "four", "z", "y"}},
            {"the first line's break removed", [&] { placeCursor(memo, 1, 0); QTest::keyClick(memo, Qt::Key_Backspace); },
             {"onepq", "", "tree", "four", "z", "y"}},
            {"everything selected and typed over",
             [&] {
                 memo->selectAll();
                 QTest::keyClicks(memo, "w");
             },
             {"w"}},
        };
        std::vector<Lines> seen{start};
        for (const Step& step : steps) {
            step.edit();
            // The Form is checked twice: against the expected lines, and against what the memo
            // shows, with the name of the step in the message.
            QCOMPARE(w.form().lines("Memo2"), step.lines);
            QVERIFY2(w.form().lines("Memo2") == linesShown(memo), step.what);
            seen.push_back(step.lines);
        }
        // Qt may join several keys into one undo step, so the states in between cannot be listed
        // beforehand. Memo and Form are compared after each undo instead, and exact lines are
        // expected at the two ends.
        while (memo->document()->isUndoAvailable()) {
            memo->undo();
            QVERIFY(w.form().lines("Memo2") == linesShown(memo));
        }
        // Undoing stops at the starting text because setting the lines through the Form left no
        // undo history.
        QCOMPARE(w.form().lines("Memo2"), start);
        while (memo->document()->isRedoAvailable()) {
            memo->redo();
            QVERIFY(w.form().lines("Memo2") == linesShown(memo));
        }
        QCOMPARE(w.form().lines("Memo2"), Lines{"w"});
    }

    // The Form's lines set elsewhere reach the memo, a long text set while the
    // memo is hidden by the time it shows, replacing what was typed.
    void formLinesReachTheMemo() {
        auto& w = open();
        std::vector<std::string> many;
        // The text must be long enough to be shown in parts; a short one, like the two lines set
        // further down, is complete at once.
        for (int n = 0; n < 5000; ++n) many.push_back("行" + std::to_string(n));
        w.form().setLines("Memo3", many);
        w.form().setChecked("RadioButton2", true);
        click("Button129");
        auto* memo = widget<QPlainTextEdit>("Memo3");
        QVERIFY(memo->isVisible());
        // A long text shows its first part at once and takes no typing
        // until the rest has followed; then nothing of it can be undone.
        QVERIFY(memo->isReadOnly());
        // Just the first line is compared, as the number of lines already shown at this moment is
        // not fixed.
        QCOMPARE(linesShown(memo).front(), many.front());
        // This retry processes events, which is what lets the remaining parts arrive.
        QTRY_VERIFY(linesShown(memo) == many);
        QVERIFY(!memo->isReadOnly());
        QVERIFY(!memo->document()->isUndoAvailable());

        memo->setFocus();
        // The last of the 5000 lines, counted from 0. At column 0 the "X" comes before the text,
        // so a single changed line far down must reach its own place in the Form.
        placeCursor(memo, 4999, 0);
        QTest::keyClicks(memo, "X");
        QCOMPARE(w.form().line("Memo3", 4999), std::string("X行4999"));
        w.form().setLines("Memo3", many);  // shown again part by part, and replaced while it is
        QVERIFY(memo->isReadOnly());
        w.form().setLines("Memo3", {"a", "b"});
        // The short text ends the unfinished showing of the long one, so typing is allowed again
        // straight away.
        QVERIFY(!memo->isReadOnly());
        QCOMPARE(memo->toPlainText(), QString("a\nb"));
        QTest::qWait(50);  // no part of the replaced text follows
        QCOMPARE(memo->toPlainText(), QString("a\nb"));
        QTest::keyClicks(memo, "c");  // the field's own cursor, after the new text was set
        QVERIFY(w.form().lines("Memo3") == linesShown(memo));
    }

    void progressStripFollowsTheExport() {
        auto& w = open();
        w.form().setVisible("Panel48", true);
        w.form().setVisible("ProgressBar3", true);
        w.form().setProgressMaximum(40);
        w.form().setProgressPosition(7);
        QVERIFY(widget<QWidget>("Panel48")->isVisible());
        // isVisible() is false for a hidden widget, not for one that is merely covered, so the
        // navigation really is hidden while the strip shows and comes back with the strip's end.
        QVERIFY(!widget<QWidget>("Button1")->isVisible());  // the strip lies over the navigation
        QCOMPARE(widget<QProgressBar>("ProgressBar3")->maximum(), 40);
        QCOMPARE(widget<QProgressBar>("ProgressBar3")->value(), 7);
        w.form().setVisible("Panel48", false);
        QVERIFY(widget<QWidget>("Button1")->isVisible());
    }

    // Notes stand where they explain: between the widget above and the one below.
    void notesStandBetweenTheirNeighbours_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("above");
        QTest::addColumn<QString>("below");  // empty: the note is at the frame's foot
        QTest::newRow("chapter selection, first") << "Button133" << "GroupBox42" << "※現場の規模により必要ない項目は"
                                                  << "CheckBox81" << "";
        QTest::newRow("chapter selection, second") << "Button133" << "GroupBox42"
                                                   << "チェックを外すことで作成されなくなります。" << "CheckBox81" << "";
        QTest::newRow("transformers") << "Button129" << "Substation" << "※これ以上のﾄﾗﾝｽ情報はｴｸｾﾙで編集してください。"
                                      << "ComboBox26" << "CheckBox6";
        QTest::newRow("power") << "Button129" << "Power" << "※容量は書かなければ表示しません。" << "CheckBox14"
                               << "CheckBox15";
        QTest::newRow("lighting") << "Button129" << "Lighting" << "※容量は書かなければ表示しません。" << "CheckBox17"
                                  << "CheckBox18";
        QTest::newRow("emergency lighting") << "Button129" << "EmergencyLighting" << "※台数は書かなければ表示しません。"
                                            << "CheckBox30" << "ComboBox60";
        QTest::newRow("exit lights") << "Button129" << "ExitLights" << "※台数は書かなければ表示しません。"
                                     << "CheckBox31" << "ComboBox62";
    }
    void notesStandBetweenTheirNeighbours() {
        QFETCH(QString, screen);
        QFETCH(QString, frame);
        QFETCH(QString, note);
        QFETCH(QString, above);
        QFETCH(QString, below);
        auto& w = open();
        click(screen.toUtf8().constData());
        QLabel* label = nullptr;
        // The search stays inside the frame because the same note can stand in more than one: the
        // power and lighting rows share their text. The text must match exactly.
        for (QLabel* l : widget<QWidget>(frame.toUtf8().constData())->findChildren<QLabel*>())
            if (l->text() == note) label = l;
        QVERIFY(label && label->isVisible());
        // The widgets may have different parents, so their positions are compared in the
        // coordinates of the window.
        const auto top = [&w](QWidget* x) { return x->mapTo(&w, QPoint(0, 0)).y(); };
        QWidget* upper = widget<QWidget>(above.toUtf8().constData());
        QVERIFY(top(label) >= top(upper) + upper->height());
        // The edges may touch but not overlap. A note at the foot of its frame has no neighbour
        // below, and this check is skipped for it.
        if (!below.isEmpty()) QVERIFY(top(label) + label->height() <= top(widget<QWidget>(below.toUtf8().constData())));
    }

    void captionsAndFieldsInTheirLook() {
        open();
        // Finds a caption by its exact text, since these labels are not looked up by name. A
        // missing one ends the whole run, as qFatal does not return.
        const auto labelled = [this](const QString& text) {
            for (QLabel* l : window_->findChildren<QLabel*>())
                if (l->text() == text) return l;
            qFatal("no label %s", qPrintable(text));
        };
        QLabel* colourNumber = labelled("色No.");  // navy bold, without a tile
        QCOMPARE(colourNumber->palette().color(QPalette::WindowText), krb::window::style::kNavy);
        QVERIFY(colourNumber->font().bold());
        QVERIFY(!colourNumber->autoFillBackground());
        QVERIFY(labelled("建築業者")->font().bold());
        QVERIFY(labelled("施工業者  （現場代理人）")->font().bold());

        // Section boxes and bold fields; boxes inside a section stay plain.
        const std::vector<std::pair<const char*, bool>> bold{
            {"CheckBox4", true},   {"CheckBox14", true}, {"CheckBox32", true},  {"CheckBox33", true},
            {"CheckBox41", true},  {"Edit121", true},    {"CheckBox15", false}, {"CheckBox6", false},
            {"CheckBox23", false}, {"CheckBox42", false}, {"Edit139", false},   {"CheckBox1", false},
        };
        for (const auto& [name, isBold] : bold) QVERIFY2(widget<QWidget>(name)->font().bold() == isBold, name);

        // The outline type switch is a cream strip on the green screen.
        QCOMPARE(widget<QWidget>("Panel17")->palette().color(QPalette::Window), krb::window::style::kCream);
        QCOMPARE(widget<QWidget>("GroupBox18")->palette().color(QPalette::Window), krb::window::style::kMoneyGreen);
    }

    // Every button of the title bar says what it does when the pointer rests on it.
    void theTitleBarButtonsHaveTips() {
        QTemporaryDir folder;
        open(folder.path().toStdString() + "/");
        for (const char* name : {"Button1", "Button133", "Button129", "Button131", "Button128", "PdfButton", "Button127"})
            QVERIFY2(!widget<QPushButton>(name)->toolTip().isEmpty(), name);
    }

    void commandLineOpenRunsOnceAfterTheFirstShow() {
        QTemporaryDir folder;
        const std::string dir = folder.path().toStdString() + "/";
        const std::string project = dir + "job.kpl";
        {
            auto& w = open(dir);
            w.form().setText("Edit1", "SettingsCo");
            // This writes the settings with "SettingsCo". The name is changed before the project
            // is saved, so the two files disagree on Edit1 and the check at the end can tell which
            // of them was used.
            krb::files::Button79Click(w.form());
            w.form().setText("Edit1", "ProjectCo");
            w.form().setText("Edit55", "JobX");
            krb::files::saveProjectAs(w.form(), project);
        }
        // Built here and not through open(), because the test must act between the constructor,
        // the first show and the reading of the file.
        window_ = std::make_unique<Tkoujikeikaku>("/usr/bin/kanrobe", dir, krb::Date{2024, 7, 5});
        window_->openAtFirstShow(project);
        // Leaves the job screen before the file is read, so that finding JobInfo afterwards shows
        // that opening a project goes back to it.
        window_->form().Button131Click();
        window_->show();
        // The window is shown before the file is read.
        QVERIFY(window_->form().text("Edit55") != "JobX");
        // The file is read from the event loop after the first show, so the test has to process
        // events until the text arrives.
        QTRY_COMPARE(widget<QLineEdit>("Edit55")->text(), QString("JobX"));
        QCOMPARE(window_->form().screen(), Screen::JobInfo);
        QCOMPARE(widget<QLineEdit>("Edit1")->text(), QString("SettingsCo"));  // the settings file wins
        QCOMPARE(window_->form().FileName, project);

        window_->form().setText("Edit55", "edited");
        // A second show must not open the project again: that would put "JobX" back over "edited".
        // The wait gives such a late reading time to happen.
        window_->hide();
        window_->show();
        QTest::qWait(50);
        QCOMPARE(window_->form().text("Edit55"), std::string("edited"));
    }

    // A settings file that ends too early: the file named in the error box,
    // the values read before it kept, and the window opens all the same.
    void aBrokenSettingsFileStillOpensTheWindow() {
        QTemporaryDir folder;
        QFile ini(folder.filePath("krb.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // The file holds a single value and then ends; that value belongs to Edit1, as the check
        // below shows.
        ini.write("ACME\r\n");
        ini.close();
        QString shown, detail;
        // The error box runs its own event loop inside open(), which does not return until the box
        // is closed. The answer is therefore queued before the call and runs in the box's loop.
        QTimer::singleShot(0, [&shown, &detail] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                detail = box->detailedText();
                box->accept();
            }
        });
        auto& w = open(folder.path().toStdString() + "/");
        QVERIFY(shown.contains(folder.filePath("krb.ini")));
        QVERIFY(!detail.isEmpty());  // the reader's own words
        QVERIFY(w.isVisible());
        QCOMPARE(widget<QLineEdit>("Edit1")->text(), QString("ACME"));
        // The date fields still hold what the constructor's date gave them, although the reading
        // of the settings broke off.
        QCOMPARE(widget<QLineEdit>("Edit90")->text(), QString("2024"));
        QCOMPARE(w.form().screen(), Screen::JobInfo);
    }
};

// Makes the QApplication and runs the private slots as tests. The class with Q_OBJECT stands in
// this source file and not in a header, so the output of moc has to be included after it.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
