// Answers the modal dialogs a command shows, as a user would: in order, one
// answer each; any dialog beyond the answers given is cancelled.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <vector>

class DialogScript {
public:
    using Answer = std::function<void(QWidget*)>;
    explicit DialogScript(std::vector<Answer> answers) : answers_(std::move(answers)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == current_ || !modal->isVisible()) return;
            current_ = modal;
            if (shown_ < answers_.size()) answers_[shown_](modal);
            else if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            ++shown_;
        });
        timer_.start(10);
    }
    std::size_t shown() const { return shown_; }

private:
    std::vector<Answer> answers_;
    QTimer timer_;
    QPointer<QWidget> current_;
    std::size_t shown_ = 0;
};

// Closes a dialog other than the one expected, so the command returns.
inline void refuse(QWidget* modal, const char* expected) {
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    QFAIL(qPrintable(QString("expected %1, got %2").arg(expected, modal->metaObject()->className())));
}

struct SeenDialog {
    QString folder, selected;  // where the file dialog started, and the name it offered
};

// Chooses a path in a file dialog.
inline DialogScript::Answer choose(const QString& path, SeenDialog& seen) {
    return [path, &seen](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) return refuse(modal, "a file dialog");
        seen = {dialog->directory().absolutePath(), dialog->selectedFiles().value(0)};
        // Typed into the name field, as a user would: selectFile() alone may
        // lose to the dialog's folder model when it loads late.
        dialog->selectFile(path);
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        name->setText(path);
        static_cast<QDialog*>(dialog)->accept();  // protected in QFileDialog
    };
}

inline DialogScript::Answer choose(const QString& path) {
    static SeenDialog ignored;
    return choose(path, ignored);
}

// Takes the file name a file dialog proposes, in `folder`; `name` receives it.
inline DialogScript::Answer keepProposedName(const QString& folder, QString& name) {
    return [folder, &name](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) return refuse(modal, "a file dialog");
        name = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        choose(QDir(folder).filePath(name))(modal);
    };
}

// Presses the button of a message box that has this text (a standard
// button's or our own); `text` receives the box's text.
inline DialogScript::Answer press(const QString& button, QString& text) {
    return [button, &text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return refuse(modal, "a message box");
        text = box->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove('&') == button) return b->click();
        box->reject();
        QFAIL(qPrintable("no button " + button));
    };
}

// Reads a message box, its text and its details (詳細), and closes it.
inline DialogScript::Answer acknowledge(QString& text, QString& details) {
    return [&text, &details](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return refuse(modal, "a message box");
        text = box->text();
        details = box->detailedText();
        box->accept();
    };
}

inline DialogScript::Answer answer(QMessageBox::StandardButton button, QString& text) {
    return [button, &text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return refuse(modal, "a message box");
        text = box->text();
        box->button(button)->click();
    };
}
