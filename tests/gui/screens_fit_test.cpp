// Every screen with the sample job, in windows the size of common screens:
// the window takes that size, the menu and the buttons of the title bar stay
// inside it, and no caption, button or field cuts off its text. CTest runs it
// at 100 %, 125 % and 200 % scaling (QT_SCALE_FACTOR).
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/window/file_commands.h"
#include "app/window/main_window.h"

using krb::Screen;
using krb::window::Tkoujikeikaku;

namespace {

// The text of the widget when it cannot show all of it; empty when it can.
QString cutText(QWidget* w) {
    const QFontMetrics metrics = w->fontMetrics();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        const QRect area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        constexpr int kMargins = 2 * 2;  // QLineEdit's own, inside the contents
        const bool fits =
            metrics.horizontalAdvance(edit->text()) <= area.width() - kMargins && area.height() >= metrics.height();
        return fits ? QString() : edit->text();
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        constexpr int kMargins = 2 * 4;
        return metrics.horizontalAdvance(button->text()) + kMargins <= button->width() ? QString() : button->text();
    }
    if (auto* box = qobject_cast<QAbstractButton*>(w))  // boxes and options
        return box->width() >= box->sizeHint().width() ? QString() : box->text();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty() || label->wordWrap()) return {};
        const QSize need = label->sizeHint();
        return label->width() >= need.width() && label->height() >= metrics.height() ? QString() : label->text();
    }
    return {};
}

}  // namespace

class ScreensFitTest : public QObject {
    Q_OBJECT

    QTemporaryDir settings_;
    std::unique_ptr<Tkoujikeikaku> window_;

    // What the window shows cut off: texts of visible widgets, and the
    // title bar's buttons and the menu outside the window.
    QStringList cutOff() {
        QStringList cut;
        const QRect inside = window_->rect();
        for (const char* name : {"Button1", "Button133", "Button129", "Button131", "Button128", "Button127"}) {
            auto* button = window_->findChild<QWidget*>(name);
            if (!inside.contains(QRect(button->mapTo(window_.get(), QPoint()), button->size())))
                cut << QString("%1 outside the window").arg(name);
        }
        if (window_->menuBar()->geometry().right() > inside.right()) cut << "the menu outside the window";
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window_.get())) continue;
            if (const QString text = cutText(w); !text.isEmpty())
                cut << QString("%1 \"%2\" (%3x%4, font %5 px high)")
                           .arg(w->metaObject()->className(), text)
                           .arg(w->width())
                           .arg(w->height())
                           .arg(w->fontMetrics().height());
        }
        return cut;
    }

private slots:
    void initTestCase() {
        for (const char* file : {"sample.kpl", "krb.ini"})
            QVERIFY(QFile::copy(QString(KANROBE_SOURCE_DIR "/examples/") + file, settings_.filePath(file)));
        window_ = std::make_unique<Tkoujikeikaku>("/usr/bin/kanrobe", settings_.path().toStdString() + "/",
                                                  krb::Date{2024, 7, 15});
        window_->openAtFirstShow(settings_.filePath("sample.kpl").toStdString());
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QTRY_VERIFY(!window_->files().projectPath().empty());
    }
    void cleanupTestCase() { window_.reset(); }

    void everyScreenFits_data() {
        QTest::addColumn<QSize>("size");  // in the window's own pixels, less a task bar
        QTest::newRow("design size") << QSize(1208, 720);
        QTest::newRow("1366x768 at 125 %") << QSize(1093, 580);
        QTest::newRow("1920x1080 at 200 %") << QSize(960, 520);
        QTest::newRow("900x600") << QSize(900, 560);
    }
    void everyScreenFits() {
        QFETCH(QSize, size);
        window_->resize(size);
        QTRY_COMPARE(window_->size(), size);
        for (bool otherEquipment : {false, true}) {
            window_->form().setChecked(otherEquipment ? "RadioButton2" : "RadioButton1", true);
            for (Screen screen : {Screen::JobInfo, Screen::BasicInfo, Screen::Outline1, Screen::Outline2}) {
                window_->showScreen(screen);
                [[maybe_unused]] const bool settled = QTest::qWaitFor([this] { return cutOff().isEmpty(); }, 1000);
                QVERIFY2(cutOff().isEmpty(), qPrintable(QString("screen %1%2: ").arg(int(screen)).arg(
                                                            otherEquipment ? " (other equipment)" : "") +
                                                        cutOff().join("; ")));
            }
        }
    }
};

QTEST_MAIN(ScreensFitTest)
#include "screens_fit_test.moc"
