#include "app/window/title_bar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>

#include "app/window/window_style.h"
#include "app/window/window_texts.h"

namespace krb::window {
namespace {

struct NavigationButton {
    const char* name;
    const char* caption;
    Screen screen;
};
constexpr std::array<NavigationButton, 4> kNavigation{{
    {"Button1", text::kJobInfo, Screen::JobInfo},
    {"Button133", text::kBasicInfo, Screen::BasicInfo},
    {"Button129", text::kOutline1, Screen::Outline1},
    {"Button131", text::kOutline2, Screen::Outline2},
}};

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TitleBar::TitleBar(FormBinding& binding, QWidget* parent) : QWidget(parent), form_(binding.form()) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(25, 3, 4, 3);
    layout->setSpacing(6);
    setFixedHeight(30);

    auto* title = new QLabel(text::kTitle, this);
    style::setText(title, style::kNavy, true);
    QFont titleFont = title->font();
    titleFont.setPixelSize(16);
    title->setFont(titleFont);
    layout->addWidget(title);

    // The navigation buttons, and the progress strip that covers them during the export.
    auto* buttons = new QWidget(this);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(0);
    for (std::size_t i = 0; i < kNavigation.size(); ++i) {
        auto* button = new QPushButton(kNavigation[i].caption, buttons);
        button->setObjectName(kNavigation[i].name);
        button->setFixedSize(95, 24);
        const Screen screen = kNavigation[i].screen;
        connect(button, &QPushButton::clicked, this, [this, screen] { emit screenChosen(screen); });
        buttonRow->addWidget(button);
        navigation_[i] = button;
    }
    buttonRow->addSpacing(12);
    // The note sits beside the buttons, under the progress strip while it shows.
    note_ = new QLabel(buttons);
    note_->setObjectName("Label255");
    style::setTile(note_, style::kMoneyGreen, style::kYellow, false, 3);
    buttonRow->addWidget(note_);
    buttonRow->addStretch(1);

    progressStrip_ = new QFrame(this);
    progressStrip_->setObjectName("Panel48");
    auto* progressRow = new QHBoxLayout(progressStrip_);
    progressRow->setContentsMargins(0, 0, 0, 0);
    progressLabel_ = new QLabel(progressStrip_);
    progressLabel_->setObjectName("Label19");
    style::setText(progressLabel_, style::kRed, true);
    progress_ = new QProgressBar(progressStrip_);
    progress_->setObjectName("ProgressBar3");
    progress_->setTextVisible(false);
    progressRow->addWidget(progressLabel_);
    progressRow->addWidget(progress_, 1);

    auto* stackHolder = new QWidget(this);
    stackHolder->setMinimumWidth(748);
    navigationOrProgress_ = new QStackedLayout(stackHolder);
    navigationOrProgress_->addWidget(buttons);
    navigationOrProgress_->addWidget(progressStrip_);
    layout->addWidget(stackHolder);

    layout->addStretch(1);

    auto* exportFrame = new QFrame(this);
    exportFrame->setObjectName("ExportFrame");
    exportFrame->setAutoFillBackground(true);
    QPalette green = exportFrame->palette();
    green.setColor(QPalette::Window, style::kGreen);
    exportFrame->setPalette(green);
    exportFrame->setFixedSize(120, 25);
    auto* exportLayout = new QHBoxLayout(exportFrame);
    exportLayout->setContentsMargins(2, 1, 2, 1);
    auto* exportButton = new QPushButton(text::kExport, exportFrame);
    exportButton->setObjectName("Button128");
    QFont bold = exportButton->font();
    bold.setBold(true);
    exportButton->setFont(bold);
    exportLayout->addWidget(exportButton);
    connect(exportButton, &QPushButton::clicked, this, &TitleBar::exportClicked);
    layout->addWidget(exportFrame);

    auto* pdfButton = new QPushButton(text::kPdf, this);
    pdfButton->setObjectName("PdfButton");
    pdfButton->setFixedHeight(24);
    connect(pdfButton, &QPushButton::clicked, this, &TitleBar::pdfClicked);
    layout->addWidget(pdfButton);

    auto* close = new QPushButton(text::kClose, this);
    close->setObjectName("Button127");
    close->setFixedSize(58, 24);
    connect(close, &QPushButton::clicked, this, &TitleBar::closeClicked);
    layout->addWidget(close);

    binding.onChange({"screen", "Label255", "Panel48", "Label19", "ProgressBar3"}, [this] { refresh(); });
    refresh();
}

void TitleBar::refresh() {
    for (std::size_t i = 0; i < kNavigation.size(); ++i)
        navigation_[i]->setEnabled(form_.navigationEnabled(kNavigation[i].screen));
    note_->setText(qt(form_.caption("Label255")));
    note_->setVisible(form_.visible("Label255"));

    const bool exporting = form_.visible("Panel48");
    progressLabel_->setText(qt(form_.caption("Label19")));
    progressLabel_->setVisible(form_.visible("Label19"));
    progress_->setRange(0, form_.progressMaximum());
    progress_->setValue(form_.progressPosition());
    progress_->setVisible(form_.visible("ProgressBar3"));
    QWidget* shown = exporting ? progressStrip_ : navigationOrProgress_->widget(0);
    if (navigationOrProgress_->currentWidget() != shown) navigationOrProgress_->setCurrentWidget(shown);
    // The export runs on this thread: paint its progress now, not after it ends.
    if (exporting) progressStrip_->repaint();
}

}  // namespace krb::window
