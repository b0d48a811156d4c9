#include "app/window/messages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include "app/window/window_texts.h"

namespace krb::window {

bool useJapanese(QCoreApplication& app) {
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    auto* qtTexts = new QTranslator(&app);
    if (!qtTexts->load(japanese, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
    return app.installTranslator(qtTexts);
}

void showError(QWidget* parent, const QString& text, const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, text::kWindowCaption, text, QMessageBox::Ok, parent);
    box.setDetailedText(QString::fromStdString(error.what()));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

void showInformation(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, text::kWindowCaption, text, QMessageBox::Ok, parent);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

bool askYesNo(QWidget* parent, const QString& text) {
    return QMessageBox::warning(parent, text::kWindowCaption, text, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace krb::window
