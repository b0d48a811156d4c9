// 入力チェック in the window: the list of every value the export would
// refuse, where a double-click on a line shows that input's screen with the
// cursor in it; エクセル変換 shows the same list instead of a failed export.
#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include "app/window/check_list.h"
#include "app/window/file_commands.h"
#include "app/window/main_window.h"
#include "app/window/messages.h"
#include "app/window/window_texts.h"
#include "dialog_script.h"
#include "window_kit.h"

using krb::window::Tkoujikeikaku;
namespace text = krb::window::text;

class CheckListTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Tkoujikeikaku> window_;

    // Five values the export refuses, on three screens.
    void typeRefusedValues(krb::Form& form) {
        form.setText("ComboBox10", "青");                                   // 工事情報: no colour number
        form.setText("Edit55", std::string(40000, 'x'));                   // 工事情報: too long for a cell
        form.setText("Edit214", "令和6年13月1日");                           // 基本情報: no date
        form.setText("ComboBox96", "三");                                   // 基本情報: no whole number
        form.setText("Edit139", std::string(40000, '1'));                  // 設備概要書(1): too long for a cell
    }
    QListWidget* checkListLines() {
        auto* list = window_->findChild<QListWidget*>("CheckListLines");
        return list && list->isVisible() ? list : nullptr;
    }

private slots:
    void initTestCase() { setUpWindowTests(); }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        window_ = std::make_unique<Tkoujikeikaku>("/usr/bin/kanrobe", dir_->path().toStdString() + "/",
                                                  krb::Date{2024, 7, 15});
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void doubleClickGoesToEachInput() {
        typeRefusedValues(window_->form());
        QTest::keyClick(window_.get(), Qt::Key_F7);
        QTRY_VERIFY(checkListLines());
        QListWidget* list = checkListLines();
        const struct {
            const char* input;
            krb::Screen screen;
        } expected[] = {{"ComboBox10", krb::Screen::JobInfo},  {"Edit55", krb::Screen::JobInfo},
                        {"Edit214", krb::Screen::BasicInfo},   {"ComboBox96", krb::Screen::BasicInfo},
                        {"Edit139", krb::Screen::Outline1}};
        QCOMPARE(list->count(), int(std::size(expected)));
        QStringList named;
        for (int i = 0; i < list->count(); ++i) named << list->item(i)->data(Qt::UserRole).toString();
        for (const auto& e : expected) {
            QVERIFY2(named.contains(e.input), qPrintable(named.join(' ')));
            QListWidgetItem* line = list->item(int(named.indexOf(e.input)));
            QVERIFY(line->text().contains(QString("(%1) の「").arg(e.input)));
            list->scrollToItem(line);
            const QPoint at = list->visualItemRect(line).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);  // a double-click's first press
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            QTRY_COMPARE(window_->form().screen(), e.screen);
            QWidget* field = window_->findChild<QWidget*>(e.input);
            // The window's focus (the list's window may stay active here, without a window manager).
            QTRY_VERIFY2(field && (window_->focusWidget() == field || field->isAncestorOf(window_->focusWidget())),
                         e.input);
        }
        // One put right and checked again: four are left.
        window_->form().setText("ComboBox10", "55");
        for (QAbstractButton* button : list->window()->findChildren<QAbstractButton*>())
            if (button->text() == text::kCheckAgain) button->click();
        QCOMPARE(list->count(), 4);
    }

    void exportShowsTheListInsteadOfFailing() {
        typeRefusedValues(window_->form());
        DialogScript noDialog({});  // neither a file dialog nor a failure message
        window_->Button128Click();
        QTRY_VERIFY(checkListLines());
        QCOMPARE(checkListLines()->count(), 5);
        QCOMPARE(noDialog.shown(), 0u);
    }
};

QTEST_MAIN(CheckListTest)
#include "check_list_test.moc"
