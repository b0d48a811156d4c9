// The main window driven by real events: navigation, the reactions of the
// fields, the outline type switch, check-all, the fill-in and the views'
// following of the Form.
#include <QCheckBox>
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
#include <QtTest>
#include <memory>

#include "app/window/main_window.h"
#include "export/export_run.h"

using krb::Screen;
using krb::window::Tkoujikeikaku;

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir settings_;  // an empty settings folder: no krb.ini
    std::unique_ptr<Tkoujikeikaku> window_;

    Tkoujikeikaku& open() {
        window_ = std::make_unique<Tkoujikeikaku>("/usr/bin/kanrobe", settings_.path().toStdString() + "/",
                                                  krb::Date{2024, 7, 5});
        window_->show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(window_.get());
        window_->activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window_.get());
        return *window_;
    }
    template <class W>
    W* widget(const char* name) {
        auto* w = window_->findChild<W*>(name);
        if (!w) qFatal("no widget %s", name);
        return w;
    }
    void click(const char* name) { QTest::mouseClick(widget<QWidget>(name), Qt::LeftButton); }

private slots:
    void cleanup() { window_.reset(); }

    void startsOnTheJobScreenWithTheDesignValues() {
        auto& w = open();
        QCOMPARE(w.form().screen(), Screen::JobInfo);
        QCOMPARE(w.form().kidou, 0);
        QCOMPARE(widget<QLineEdit>("Edit55")->text(), qt(w.form().text("Edit55")));
        QVERIFY(!widget<QLineEdit>("Edit55")->text().isEmpty());
        QCOMPARE(widget<QLineEdit>("Edit90")->text(), QString("2024"));
        QCOMPARE(widget<QLineEdit>("Edit91")->text(), QString("7"));
        QCOMPARE(widget<QLineEdit>("Edit12")->text(), QString());
        QVERIFY(!widget<QPushButton>("Button1")->isEnabled());
        QVERIFY(!widget<QLabel>("Label255")->isVisible());
        QVERIFY(w.findChild<QWidget*>("ComboBox19") == nullptr);  // never shown
        QCOMPARE(w.windowTitle(), QString("Kanrobe 【Ver1.00】"));
    }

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
        auto* screens = qobject_cast<QStackedWidget*>(widget<QWidget>("Panel1")->parentWidget());
        QVERIFY(screens);
        QCOMPARE(screens->currentWidget()->objectName(), panel);
        for (const char* other : {"Button1", "Button133", "Button129", "Button131"})
            QCOMPARE(widget<QPushButton>(other)->isEnabled(), button != other);
        QCOMPARE(widget<QLabel>("Label255")->isVisible(), noteShown);
        QCOMPARE(window_->form().kidou, 0);
    }

    // Which user events set the modified flag, field by field.
    void keysSetTheModifiedFlagAsEachFieldReacts_data() {
        QTest::addColumn<QString>("screen");  // the navigation button of the field's screen
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("kidou");
        QTest::newRow("letter") << "Button1" << "Edit55" << int(Qt::Key_A) << 0 << 1;
        QTest::newRow("backspace") << "Button1" << "Edit55" << int(Qt::Key_Backspace) << 0 << 1;
        QTest::newRow("enter") << "Button1" << "Edit55" << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("ctrl+v") << "Button1" << "Edit55" << int(Qt::Key_V) << int(Qt::ControlModifier) << 1;
        QTest::newRow("delete") << "Button1" << "Edit55" << int(Qt::Key_Delete) << 0 << 0;
        QTest::newRow("arrow") << "Button1" << "Edit55" << int(Qt::Key_Left) << 0 << 0;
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
        w.form().setChecked("RadioButton2", true);  // the trade blocks are on screen too
        click(screen.toUtf8().constData());
        QWidget* target = widget<QWidget>(field.toUtf8().constData());
        if (auto* combo = qobject_cast<QComboBox*>(target)) target = combo->lineEdit();
        QVERIFY(target->isVisible());
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w.form().kidou, kidou);
    }

    void typedTextGoesToTheFormAtOnce() {
        auto& w = open();
        auto* edit = widget<QLineEdit>("Edit59");
        edit->clear();
        w.form().setText("Edit59", "");
        QTest::keyClicks(edit, "abc");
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
        const QString before = widget<QLineEdit>("Edit122")->text();
        QTest::mouseDClick(widget<QWidget>("Edit122"), Qt::LeftButton);
        QCOMPARE(widget<QLineEdit>("Edit122")->text(), before);
        QCOMPARE(w.form().kidou, 0);

        click("Edit214");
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
        QTest::keyClick(tiers, Qt::Key_Down);
        QCOMPARE(w.form().text("ComboBox96"), std::string("2"));
        QCOMPARE(w.form().kidou, 1);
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
        QVERIFY(!widget<QWidget>("GroupBox23")->isVisible() ||
                widget<QWidget>("Panel20")->geometry().intersects(widget<QWidget>("GroupBox23")->geometry()));
        click("Button131");
        QVERIFY(widget<QWidget>("Panel21")->isVisible());

        // The blocks keep their contents while hidden.
        auto* memo = widget<QPlainTextEdit>("Memo14");
        memo->setFocus();
        QTest::keyClicks(memo, "duct");
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, "fan");
        QCOMPARE(w.form().lines("Memo14"), (std::vector<std::string>{"duct", "fan"}));

        click("Button129");
        click("RadioButton1");
        QVERIFY(!widget<QWidget>("Panel20")->isVisible());
        QVERIFY(!widget<QWidget>("Panel47")->isVisible());
        click("Button131");
        QVERIFY(!widget<QWidget>("Panel21")->isVisible());
        click("RadioButton2");  // not on this screen: through the Form
        w.form().setChecked("RadioButton2", true);
        QCOMPARE(memo->toPlainText(), QString("duct\nfan"));
        QCOMPARE(w.form().kidou, 0);  // neither the switch nor the blocks set the flag
    }

    void checkAllClearsAndTicksTheChapterBoxes() {
        auto& w = open();
        click("Button133");
        auto* button = widget<QPushButton>("Button134");
        const QString clearAll = button->text();
        click("Button134");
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
        QVERIFY(!w.form().checked("CheckBox45"));
        QCOMPARE(w.form().kidou, 1);
    }

    void basicInformationFillInShowsOnScreen() {
        auto& w = open();
        auto* contractor = widget<QLineEdit>("Edit61");
        contractor->selectAll();
        QTest::keyClicks(contractor, "XYZ");
        click("Button133");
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
        QCOMPARE(widget<QPushButton>("Button132")->text(), qt(w.form().caption("Button132")));
        click("Button132");
        QVERIFY(!widget<QWidget>("Image18")->isVisible());
        QCOMPARE(widget<QPushButton>("Button132")->text(), show);
    }

    void formChangesShowAtOnce() {
        auto& w = open();
        w.form().setText("Edit63", "loaded");
        w.form().setChecked("CheckBox4", false);
        w.form().setText("ComboBox10", "12");
        w.form().setLines("Memo2", {"a", "b"});
        QCOMPARE(widget<QLineEdit>("Edit63")->text(), QString("loaded"));
        QVERIFY(!widget<QCheckBox>("CheckBox4")->isChecked());
        QCOMPARE(widget<QComboBox>("ComboBox10")->currentText(), QString("12"));
        QCOMPARE(widget<QPlainTextEdit>("Memo2")->toPlainText(), QString("a\nb"));
    }

    void progressStripFollowsTheExport() {
        auto& w = open();
        w.form().setVisible("Panel48", true);
        w.form().setVisible("ProgressBar3", true);
        w.form().setProgressMaximum(40);
        w.form().setProgressPosition(7);
        QVERIFY(widget<QWidget>("Panel48")->isVisible());
        QVERIFY(!widget<QWidget>("Button1")->isVisible());  // the strip lies over the navigation
        QCOMPARE(widget<QProgressBar>("ProgressBar3")->maximum(), 40);
        QCOMPARE(widget<QProgressBar>("ProgressBar3")->value(), 7);
        w.form().setVisible("Panel48", false);
        QVERIFY(widget<QWidget>("Button1")->isVisible());
    }

    void aFailedExportShowsTheFixedMessage() {
        auto& w = open();
        w.form().setText("ComboBox10", "abc");  // not a colour number
        QString shown;
        QTimer::singleShot(0, [&shown] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        click("Button128");
        QCOMPARE(shown, qt(std::string(krb::kExportFailedMessage)));
        QVERIFY(!widget<QWidget>("Panel48")->isVisible());
        QVERIFY(widget<QWidget>("Button1")->isVisible());
    }

    void closingFromTheButtonAndTheMenu_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("button") << false;
        QTest::newRow("menu") << true;
    }
    void closingFromTheButtonAndTheMenu() {
        QFETCH(bool, fromMenu);
        auto& w = open();
        w.form().kidou = 1;  // unsaved changes are not asked about
        if (fromMenu) {
            QAction* close = nullptr;
            for (QAction* a : w.findChildren<QAction*>())
                if (a->text() == QString("閉じる")) close = a;
            QVERIFY(close);
            close->trigger();
        } else {
            click("Button127");
        }
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
