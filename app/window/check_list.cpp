#include "app/window/check_list.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/window/qt_text.h"
#include "app/window/window_texts.h"
#include "export/refusal_words.h"

namespace krb::window {

CheckList::CheckList(std::function<std::vector<FailureCause>()> check, QWidget* parent)
    : QDialog(parent), check_(std::move(check)), heading_(new QLabel(this)), list_(new QListWidget(this)) {
    setObjectName("CheckList");
    setWindowTitle(QString("%1 - %2").arg(text::kCheck, text::kWindowCaption));
    heading_->setWordWrap(true);
    list_->setObjectName("CheckListLines");
    list_->setWordWrap(true);
    list_->setTextElideMode(Qt::ElideNone);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* again = buttons->addButton(text::kCheckAgain, QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(text::kClose, QDialogButtonBox::RejectRole);
    connect(again, &QPushButton::clicked, this, &CheckList::refresh);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (const QString name = item->data(Qt::UserRole).toString(); !name.isEmpty()) emit inputChosen(name);
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);
    resize(760, 360);
}

void CheckList::refresh() {
    const std::vector<FailureCause> refused = check_();
    list_->clear();
    for (const FailureCause& cause : refused) {
        auto* line = new QListWidgetItem(qt(refusalInJapanese(cause)), list_);
        line->setData(Qt::UserRole, qt(cause.input));
        line->setToolTip(qt(cause.text));  // the command line's words
    }
    heading_->setText(refused.empty() ? QString(text::kNothingRefused)
                                      : QString(text::kRefusedValues).arg(refused.size()));
}

}  // namespace krb::window
