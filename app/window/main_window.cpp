#include "app/window/main_window.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>
#include <utility>

#include "app/window/colour_chart.h"
#include "app/window/file_commands.h"
#include "app/window/form_binding.h"
#include "app/window/screen_builder.h"
#include "app/window/title_bar.h"
#include "app/window/trade_block_panel.h"
#include "app/window/window_style.h"
#include "app/window/window_texts.h"
#include "app/window/workbook_viewer.h"
#include "export/export_run.h"
#include "workbook/application.h"
#include "files/settings_file.h"

namespace krb::window {
namespace {

QString qt(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

constexpr int kClientWidth = 1208, kClientHeight = 675;
constexpr std::array<Screen, 4> kScreens{Screen::JobInfo, Screen::BasicInfo, Screen::Outline1, Screen::Outline2};
constexpr std::array<const char*, 4> kScreenPanels{"Panel1", "Panel19", "Panel16", "Panel18"};

// A button of the window whose caption the Form keeps (色表示/閉じる, 全消去/全チェック).
QPushButton* captionButton(FormBinding& binding, const char* name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    Form& form = binding.form();
    auto refresh = [button, &form, name] { button->setText(qt(form.caption(name))); };
    binding.onChange(name, refresh);
    refresh();
    return button;
}

}  // namespace

template <class Handler>
void Tkoujikeikaku::guarded(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        QMessageBox::critical(this, windowTitle(), QString::fromStdString(e.what()));
    }
}

Tkoujikeikaku::Tkoujikeikaku(const std::string& executablePath, const std::string& settingsFolder, Date today,
                             QWidget* parent)
    : QMainWindow(parent), form_(std::make_unique<Form>()) {
    setObjectName("koujikeikaku");
    setWindowTitle(text::kWindowCaption);
    binding_ = std::make_unique<FormBinding>(*form_);
    files_ = std::make_unique<FileCommands>(*form_, this);

    setAutoFillBackground(true);
    QPalette sky = palette();
    sky.setColor(QPalette::Window, style::kSkyBlue);
    setPalette(sky);
    setCursor(Qt::PointingHandCursor);

    auto* file = menuBar()->addMenu(text::kFileMenu);
    file->addAction(text::kOpen, this, [this] { N2Click(); });
    file->addSeparator();
    file->addAction(text::kSave, this, [this] { N3Click(); });
    file->addSeparator();
    file->addAction(text::kClose, this, [this] { close(); });  // N4Click

    auto* panel149 = new QWidget(this);
    panel149->setObjectName("Panel149");
    auto* layout = new QVBoxLayout(panel149);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* titleBar = new TitleBar(*binding_, panel149);
    connect(titleBar, &TitleBar::screenChosen, this, &Tkoujikeikaku::showScreen);
    connect(titleBar, &TitleBar::exportClicked, this, &Tkoujikeikaku::Button128Click);
    connect(titleBar, &TitleBar::closeClicked, this, &QWidget::close);  // Button127Click
    layout->addWidget(titleBar);
    layout->addWidget(buildScreens(panel149), 1);
    panel149->setMinimumSize(kClientWidth, kClientHeight);
    setCentralWidget(panel149);

    binding_->onChange({"screen", "Image18", "Panel20", "Panel21", "Panel47"}, [this] { refreshWindowState(); });

    // Creation; the settings file is read at its step, and an error there
    // still lets the window open.
    const std::string exe = settingsFolder.empty() ? executablePath : settingsFolder + "kanrobe";
    guarded([&] { form_->FormCreate(today, exe, [this] { files_->readSettings(); }); });
    form_->strFileName = executablePath;
    binding_->refreshAll();
    resize(sizeHint().expandedTo(QSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height())));
}

Tkoujikeikaku::~Tkoujikeikaku() {
    // The widgets go first: their last events (focus leaving a field) still reach the Form.
    delete takeCentralWidget();
}

QWidget* Tkoujikeikaku::buildScreens(QWidget* parent) {
    ScreenExtras extras;
    extras.afterControl = [this](std::string_view control, QWidget* row) { return extraAfter(control, row); };
    extras.heading = [this](const Group& group, QWidget* frame) -> QWidget* {
        if (group.name != "GroupBox32") return nullptr;  // headed by the company name
        auto* heading = new QLabel(frame);
        heading->setObjectName("Label221");
        style::setText(heading, style::kNavy, true);
        auto refresh = [heading, this] { heading->setText(qt(form_->caption("Label221"))); };
        binding_->onChange("Label221", refresh);
        refresh();
        return heading;
    };
    extras.top = [this](const Group& group, QWidget* frame) -> QWidget* {
        if (group.name != "GroupBox42") return nullptr;  // check-all above the chapter boxes
        auto* button = captionButton(*binding_, "Button134", frame);
        connect(button, &QPushButton::clicked, this, [this] { guarded([this] { form_->Button134Click(); }); });
        return button;
    };
    ScreenBuilder builder(*binding_, extras);

    screens_ = new QStackedWidget(parent);
    for (std::size_t i = 0; i < kScreens.size(); ++i) {
        // A screen scrolls rather than cuts off where the window is smaller than it.
        auto* page = new QScrollArea(screens_);
        page->setObjectName(kScreenPanels[i]);
        page->setFrameShape(QFrame::NoFrame);
        page->setWidgetResizable(true);
        page->setWidget(builder.build(kScreens[i], page));
        page->widget()->setAutoFillBackground(false);
        page->viewport()->setAutoFillBackground(false);
        screens_->addWidget(page);
        if (kScreens[i] == Screen::JobInfo) {
            colourChart_ = new ColourChart(page);
            colourChart_->hide();
            // The credit line at the foot of the job information screen.
            auto* credit = new QLabel(text::kCredit, page->widget());
            style::setText(credit, style::kNavy);
            page->widget()->layout()->addWidget(credit);
            page->widget()->layout()->setAlignment(credit, Qt::AlignRight);
        }
        if (kScreens[i] == Screen::Outline1 || kScreens[i] == Screen::Outline2) {
            const int n = kScreens[i] == Screen::Outline1 ? 0 : 1;
            tradeBlocks_[n] = new TradeBlockPanel(*binding_, 12 * n, page);
            tradeBlocks_[n]->hide();
        }
        page->installEventFilter(this);  // overlays follow the page's size
    }
    return screens_;
}

QWidget* Tkoujikeikaku::extraAfter(std::string_view control, QWidget* row) {
    if (control == "Edit1") {  // leaving it updates the company heading
        if (auto* edit = row->findChild<QWidget*>("Edit1")) edit->installEventFilter(this);
        return nullptr;
    }
    if (control != "ComboBox10") return nullptr;
    // Beside the colour number: the colour chart toggle and 基本情報保存.
    auto* buttons = new QWidget(row);
    auto* layout = new QHBoxLayout(buttons);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* chart = captionButton(*binding_, "Button132", buttons);
    connect(chart, &QPushButton::clicked, this, [this] { guarded([this] { form_->Button132Click(); }); });
    auto* saveSettings = new QPushButton(text::kSaveSettings, buttons);
    saveSettings->setObjectName("Button4");
    connect(saveSettings, &QPushButton::clicked, this, &Tkoujikeikaku::Button4Click);
    layout->addWidget(chart);
    layout->addSpacing(20);
    layout->addWidget(saveSettings);
    return buttons;
}

void Tkoujikeikaku::refreshWindowState() {
    const Screen shown = form_->screen();
    for (std::size_t i = 0; i < kScreens.size(); ++i)
        if (kScreens[i] == shown && screens_->currentIndex() != int(i)) screens_->setCurrentIndex(int(i));
    colourChart_->setVisible(form_->visible("Image18"));
    tradeBlocks_[0]->setVisible(form_->visible("Panel20"));
    tradeBlocks_[1]->setVisible(form_->visible("Panel21"));
    if (auto* note = findChild<QWidget*>("Panel47")) note->setVisible(form_->visible("Panel47"));
    placeOverlays();
}

namespace {

// The bottom of a screen's top strip, in the screen's coordinates.
int topStripBottom(QScrollArea* page) {
    page->widget()->layout()->activate();  // also while the screen is hidden
    for (QWidget* w : page->widget()->findChildren<QWidget*>())
        if (w->property("topStrip").toBool()) return w->mapTo(page, QPoint(0, w->height())).y() + 2;
    return 0;
}

}  // namespace

void Tkoujikeikaku::placeOverlays() {
    // The colour chart opens above its button, so that the button stays free to close it.
    auto* jobPage = static_cast<QScrollArea*>(screens_->widget(0));
    if (auto* button = jobPage->findChild<QWidget*>("Button132")) {
        jobPage->widget()->layout()->activate();
        const QPoint corner = button->mapTo(jobPage, QPoint(button->width(), 0));
        colourChart_->move(std::max(0, corner.x() - colourChart_->width()),
                           std::max(0, corner.y() - colourChart_->height() - 4));
    }
    colourChart_->raise();
    // The trade blocks cover each outline screen below its top strip.
    for (int n = 0; n < 2; ++n) {
        auto* page = static_cast<QScrollArea*>(tradeBlocks_[n]->parentWidget());
        const int top = topStripBottom(page);
        tradeBlocks_[n]->setGeometry(0, top, page->width(), page->height() - top);
        tradeBlocks_[n]->raise();
    }
}

void Tkoujikeikaku::showScreen(Screen screen) {
    guarded([&] {
        switch (screen) {
        case Screen::JobInfo: form_->Button1Click(); break;
        case Screen::BasicInfo: form_->Button133Click(); break;
        case Screen::Outline1: form_->Button129Click(); break;
        case Screen::Outline2: form_->Button131Click(); break;
        }
    });
}

void Tkoujikeikaku::Button128Click() {
    guarded([this] {
        ExportedWorkbook result = krb::Button128Click(*form_, [] { return workbook::createApplication(); });
        if (!result.workbook) {
            QMessageBox::information(this, windowTitle(), qt(failureMessage(result)));
            return;
        }
        showWorkbook(*result.workbook, form_->text("Edit55"), this);
    });
}

void Tkoujikeikaku::N2Click() { guarded([this] { files_->open(); }); }
void Tkoujikeikaku::N3Click() { guarded([this] { files_->save(); }); }
void Tkoujikeikaku::Button4Click() { guarded([this] { files_->saveSettings(); }); }

void Tkoujikeikaku::readSettings() {
    guarded([this] { files_->readSettings(); });
}

void Tkoujikeikaku::openFromCommandLine(const std::string& projectFile) {
    form_->FileName = projectFile;
    form_->Button1Click();
    guarded([this] { files_->readProjectFile(); });
    readSettings();
}

void Tkoujikeikaku::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    placeOverlays();
    // The window is on screen before the file is read.
    if (!commandLineFile_.empty())
        QTimer::singleShot(0, this, [this] { openFromCommandLine(std::exchange(commandLineFile_, {})); });
    emit firstShown();
}

bool Tkoujikeikaku::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched->parent() == screens_) placeOverlays();
    if (event->type() == QEvent::FocusOut && watched->objectName() == "Edit1") {
        // Leaving the field for another one; not the window losing the focus.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            guarded([this] { form_->Edit1Exit(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace krb::window
