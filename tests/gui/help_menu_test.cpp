// ヘルプ → 使い方ガイド (F1): the guide opens with the desktop's opener; a
// guide that is missing, or that no program opens, is said in Japanese with
// its path.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/window/main_window.h"
#include "app/window/window_texts.h"
#include "dialog_script.h"

using krb::window::Tkoujikeikaku;
namespace text = krb::window::text;

class HelpMenuTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;  // the settings folder (no krb.ini) and the guide
    std::unique_ptr<Tkoujikeikaku> window_;

private slots:
    void cleanup() { window_.reset(); }

    void f1OpensTheGuide_data() {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("message");  // empty: none
        QTest::newRow("opened") << true << true << QString();
        QTest::newRow("nothing opens it") << true << false << QString(text::kGuideNotOpened);
        QTest::newRow("not installed") << false << true << QString(text::kGuideMissing);
    }
    void f1OpensTheGuide() {
        QFETCH(bool, installed);
        QFETCH(bool, opens);
        QFETCH(QString, message);
        QVERIFY(QDir(dir_.path()).mkpath("使い方 ガイド"));  // a path of the user's language, with a blank
        const QString guide = dir_.filePath("使い方 ガイド/guide-ja.html");
        QFile::remove(guide);
        if (installed) {
            QFile file(guide);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<html lang=\"ja\"></html>");
        }

        window_ = std::make_unique<Tkoujikeikaku>("/usr/bin/kanrobe", dir_.path().toStdString() + "/",
                                                  krb::Date{2024, 7, 15});
        QStringList opened;
        window_->setFileOpener([&opened, opens](const QString& path, std::function<void()> nothingOpened) {
            opened << path;
            if (!opens) nothingOpened();
        });
        window_->setGuide(guide);
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));

        QString said;
        DialogScript script({answer(QMessageBox::Ok, said)});
        QTest::keyClick(window_.get(), Qt::Key_F1);
        QCOMPARE(opened, installed ? QStringList{guide} : QStringList{});
        if (message.isEmpty()) {
            QTest::qWait(50);  // a message would be shown by now
            QCOMPARE(script.shown(), 0u);
        } else {
            QCOMPARE(script.shown(), 1u);
            QCOMPARE(said, message.arg(QDir::toNativeSeparators(guide)));
        }
    }
};

QTEST_MAIN(HelpMenuTest)
#include "help_menu_test.moc"
