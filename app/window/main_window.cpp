#include "app/window/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <exception>
#include <utility>

#include "app/window/check_list.h"
#include "app/window/colour_chart.h"
#include "app/window/file_commands.h"
#include "app/window/form_binding.h"
#include "app/window/pdf_command.h"
#include "app/window/preview_pane.h"
#include "app/window/print_command.h"
#include "app/window/messages.h"
#include "app/window/qt_text.h"
#include "app/window/screen_builder.h"
#include "app/window/title_bar.h"
#include "app/window/trade_block_panel.h"
#include "app/window/window_style.h"
#include "app/window/window_texts.h"
#include "chapters/chapter_table.h"
#include "export/export_run.h"
#include "export/form_check.h"
#include "files/settings_file.h"
#include "platform/settings_folder.h"
#include "workbook/application.h"

namespace krb::window {
namespace {

constexpr int kClientWidth = 1208, kClientHeight = 675;
constexpr std::array<Screen, 4> kScreens{Screen::JobInfo, Screen::BasicInfo, Screen::Outline1, Screen::Outline2};
constexpr std::array<const char*, 4> kScreenPanels{"Panel1", "Panel19", "Panel16", "Panel18"};
constexpr int kStatusMessageMs = 8000;
const QString kExportFolderKey = "exportFolder";
const QString kWindowSettingsFile = "krb-window.ini";  // recent files and folders, beside krb.ini

// A button of the window whose caption the Form keeps (色表示/閉じる, 全消去/全チェック).
QPushButton* captionButton(FormBinding& binding, const char* name, const char* tip, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    Form& form = binding.form();
    auto refresh = [button, &form, name] { button->setText(qt(form.caption(name))); };
    binding.onChange(name, refresh);
    refresh();
    return button;
}

// The first row of a screen, which the trade blocks leave free.
QWidget* topStrip(QScrollArea* page) {
    for (QWidget* w : page->widget()->findChildren<QWidget*>())
        if (w->property("topStrip").toBool()) return w;
    qFatal("a screen without its top strip");
}
constexpr int kTradeBlockMargin = 8;  // the frame's margins and spacing below the blocks

bool anyChapterTicked(const Form& form) {
    for (const ChapterRow& row : chapterTable())
        if (form.checked(row.box)) return true;
    return false;
}

}  // namespace

template <class Handler>
void Tkoujikeikaku::guarded(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        showError(this, text::kUnexpectedError, e);
    }
}

Tkoujikeikaku::Tkoujikeikaku(const std::string& executablePath, const std::string& settingsFolder, Date today,
                             QWidget* parent)
    : QMainWindow(parent), form_(std::make_unique<Form>()), opener_(desktopOpener()) {
    setObjectName("koujikeikaku");
    setFont(style::windowFont());  // also where the program has not set it for the whole application
    binding_ = std::make_unique<FormBinding>(*form_);
    files_ = std::make_unique<FileCommands>(*form_, this, qt(settingsFolder) + kWindowSettingsFile);
    // Through the opener the window has at the time (tests put in their own).
    pdf_ = std::make_unique<PdfCommand>(*form_, this, [this](const QString& path, std::function<void()> nothingOpened) {
        opener_(path, std::move(nothingOpened));
    });
    print_ = std::make_unique<PrintCommand>(*form_, this);

    setAutoFillBackground(true);
    QPalette sky = palette();
    sky.setColor(QPalette::Window, style::kSkyBlue);
    setPalette(sky);
    setCursor(Qt::PointingHandCursor);

    auto* panel149 = new QWidget(this);
    panel149->setObjectName("Panel149");
    auto* layout = new QVBoxLayout(panel149);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    titleBar_ = new TitleBar(*binding_, panel149);
    connect(titleBar_, &TitleBar::screenChosen, this, &Tkoujikeikaku::showScreen);
    connect(titleBar_, &TitleBar::previewClicked, this, &Tkoujikeikaku::showPreview);
    connect(titleBar_, &TitleBar::exportClicked, this, &Tkoujikeikaku::Button128Click);
    connect(titleBar_, &TitleBar::pdfClicked, this, &Tkoujikeikaku::PdfClick);
    connect(titleBar_, &TitleBar::closeClicked, this, &QWidget::close);  // Button127Click
    layout->addWidget(titleBar_);
    layout->addWidget(buildScreens(panel149), 1);
    setCentralWidget(panel149);

    binding_->onChange({"screen", "Image18", "Panel20", "Panel21", "Panel47"}, [this] { refreshWindowState(); });

    // Creation; the settings file is read at its step, and an error there
    // still lets the window open.
    guarded([&] {
        form_->FormCreate(today, executablePath, [&] {
            form_->strFilePath = settingsFolder;
            files_->readSettings();
        });
    });
    binding_->refreshAll();
    files_->markSaved();
    buildMenus(qt(files::settingsPath(*form_)));

    // The title follows every change of an input, once per turn of the event loop.
    binding_->onEveryChange([this](std::string_view name) {
        if (!findControl(name)) return;
        files_->jobChanged();
        if (preview_) preview_->jobChanged();
        if (titlePending_) return;
        titlePending_ = true;
        QTimer::singleShot(0, this, [this] { refreshTitle(); });
    });
    connect(files_.get(), &FileCommands::stateChanged, this, &Tkoujikeikaku::refreshTitle);
    connect(files_.get(), &FileCommands::saved, this, [this](const QString& path) {
        statusBar()->showMessage(QString(text::kSaved).arg(QDir::toNativeSeparators(path)), kStatusMessageMs);
    });
    refreshTitle();
    resize(sizeHint().expandedTo(QSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height() +
                                                         statusBar()->sizeHint().height())));
}

Tkoujikeikaku::~Tkoujikeikaku() {
    // The widgets go first: their last events (focus leaving a field) still reach the Form.
    delete takeCentralWidget();
}

void Tkoujikeikaku::buildMenus(const QString& settingsFile) {
    auto* file = menuBar()->addMenu(QString(text::kFileMenu) + "(&F)");
    file->addAction(text::kOpen, QKeySequence::Open, this, [this] { N2Click(); });
    file->addSeparator();
    file->addAction(text::kSave, QKeySequence::Save, this, [this] { N3Click(); });
    file->addAction(text::kSaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this, [this] { saveAs(); });
    file->addSeparator();
    file->addAction(text::kPdf, this, [this] { PdfClick(); });
    // The print preview's key in the spreadsheet programs the users know.
    file->addAction(text::kPreview, QKeySequence(Qt::CTRL | Qt::Key_F2), this, [this] { showPreview(); });
    file->addAction(text::kPrint, QKeySequence::Print, this, [this] { printJob(); });
    file->addAction(text::kCheck, QKeySequence(Qt::Key_F7), this, [this] { checkInputs(); });
    file->addSeparator();
    QMenu* recent = file->addMenu(text::kRecentFiles);
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { fillRecentFiles(recent); });
    file->addSeparator();
    file->addAction(text::kClose, this, [this] { close(); });  // N4Click

    auto* help = menuBar()->addMenu(QString(text::kHelpMenu) + "(&H)");
    help->addAction(text::kGuide, QKeySequence::HelpContents, this, [this] { showGuide(); });
    help->addSeparator();
    help->addAction(text::kAbout, this, [this, settingsFile] {
        QMessageBox::about(this, text::kAbout,
                           QString(text::kAboutText)
                               .arg(text::kVersion,
                                    QString(text::kSettingsFileIs).arg(QDir::toNativeSeparators(settingsFile)),
                                    qVersion()));
    });

    // Which settings file 基本情報保存 writes, always in sight (the home folder as "~").
    const QString shown = qt(platform::shownFromHome(settingsFile.toStdString()));
    auto* settings = new QLabel(QString(text::kSettingsFileIs).arg(shown));
    settings->setObjectName("SettingsFile");
    settings->setToolTip(QDir::toNativeSeparators(settingsFile));
    statusBar()->addPermanentWidget(settings);
    if (auto* button = findChild<QPushButton*>("Button4"))
        button->setToolTip(QString(text::kTipSaveSettings).arg(QDir::toNativeSeparators(settingsFile)));
}

void Tkoujikeikaku::showGuide() {
    const QString shown = QDir::toNativeSeparators(guide_);
    if (!QFileInfo(guide_).isFile()) return showInformation(this, QString(text::kGuideMissing).arg(shown));
    opener_(guide_, [window = QPointer<QWidget>(this), shown] {
        showInformation(window, QString(text::kGuideNotOpened).arg(shown));
    });
}

void Tkoujikeikaku::fillRecentFiles(QMenu* menu) {
    menu->clear();
    const QStringList recent = files_->recentFiles();
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        menu->addAction(QString("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)), this,
                        [this, path] { guarded([&] { files_->openRecent(path); }); });
    }
    if (recent.isEmpty()) menu->addAction(text::kNoRecentFiles)->setEnabled(false);
}

void Tkoujikeikaku::refreshTitle() {
    titlePending_ = false;
    setWindowTitle(QString("%1[*] - %2").arg(files_->jobName(), text::kWindowCaption));
    setWindowModified(files_->unsaved());
}

QWidget* Tkoujikeikaku::buildScreens(QWidget* parent) {
    screens_ = new QStackedWidget(parent);
    for (const char* name : kScreenPanels) {
        // A screen scrolls rather than cuts off where the window is smaller than it.
        auto* page = new QScrollArea(screens_);
        page->setObjectName(name);
        page->setFrameShape(QFrame::NoFrame);
        page->setWidgetResizable(true);
        page->viewport()->setAutoFillBackground(false);
        screens_->addWidget(page);
        page->installEventFilter(this);  // the trade blocks fill the page's height
    }
    // Only the job information screen, where the window starts, is built
    // before the window is shown; the others follow once it is on screen
    // (eventFilter), or as one of them is shown first.
    buildScreen(0);
    return screens_;
}

ScreenBuilder Tkoujikeikaku::screenBuilder() {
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
        auto* button = captionButton(*binding_, "Button134", text::kTipCheckAll, frame);
        connect(button, &QPushButton::clicked, this, [this] { guarded([this] { form_->Button134Click(); }); });
        return button;
    };
    return ScreenBuilder(*binding_, extras);
}

QScrollArea* Tkoujikeikaku::buildScreen(std::size_t i) {
    auto* page = static_cast<QScrollArea*>(screens_->widget(int(i)));
    if (page->widget()) return page;
    page->setWidget(screenBuilder().build(kScreens[i], page));
    page->widget()->setAutoFillBackground(false);
    if (kScreens[i] == Screen::JobInfo) {
        colourChart_ = new ColourChart(page->widget());
        colourChart_->hide();
        connect(colourChart_, &ColourChart::colourChosen, this,
                [this](int index) { form_->setText("ComboBox10", std::to_string(index)); });
        auto showCurrent = [this] {
            bool isNumber = false;
            const int index = qt(form_->text("ComboBox10")).trimmed().toInt(&isNumber);
            colourChart_->setCurrent(isNumber ? index : 0);
        };
        binding_->onChange("ComboBox10", showCurrent);
        showCurrent();
        // The credit line at the foot of the job information screen.
        auto* credit = new QLabel(text::kCredit, page->widget());
        style::setText(credit, style::kNavy);
        page->widget()->layout()->addWidget(credit);
        page->widget()->layout()->setAlignment(credit, Qt::AlignRight);
    }
    if (kScreens[i] == Screen::Outline1 || kScreens[i] == Screen::Outline2) {
        // The trade blocks stand under the screen's top strip, in place of the rows below it.
        const int n = kScreens[i] == Screen::Outline1 ? 0 : 1;
        QWidget* strip = topStrip(page);
        auto* frame = static_cast<QBoxLayout*>(strip->parentWidget()->layout());
        tradeBlocks_[n] = new TradeBlockPanel(*binding_, 12 * n, strip->parentWidget());
        frame->insertWidget(frame->indexOf(strip) + 1, tradeBlocks_[n]);
        tradeBlocks_[n]->hide();
    }
    page->widget()->installEventFilter(this);  // the page follows its fields' widths
    return page;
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
    auto* chart = captionButton(*binding_, "Button132", text::kTipColourChart, buttons);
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
        if (kScreens[i] == shown && screens_->currentIndex() != int(i) && !previewShown()) {
            screens_->setCurrentWidget(buildScreen(i));
            binding_->refreshNew();  // a screen built just now shows the Form as it stands
        }
    colourChart_->setVisible(form_->visible("Image18"));
    for (QWidget* panel : tradeBlocks_) {
        if (!panel) continue;  // its screen is not built yet
        const bool shown = form_->visible(panel->objectName().toStdString());
        QLayout* frame = panel->parentWidget()->layout();
        for (int i = 0; i < frame->count(); ++i)
            if (QWidget* row = frame->itemAt(i)->widget(); row && row != panel && !row->property("topStrip").toBool())
                row->setVisible(!shown);
        panel->setVisible(shown);
    }
    if (auto* note = findChild<QWidget*>("Panel47")) note->setVisible(form_->visible("Panel47"));
    placeOverlays();
}

void Tkoujikeikaku::placeOverlays() {
    // The colour chart opens above its button, so that the button stays free
    // to close it; it scrolls with the screen.
    auto* jobScreen = static_cast<QScrollArea*>(screens_->widget(0))->widget();
    if (auto* button = jobScreen->findChild<QWidget*>("Button132")) {
        jobScreen->layout()->activate();
        const QPoint corner = button->mapTo(jobScreen, QPoint(button->width(), 0));
        colourChart_->move(std::max(0, corner.x() - colourChart_->width()),
                           std::max(0, corner.y() - colourChart_->height() - 4));
    }
    colourChart_->raise();
    // The trade blocks reach down to the foot of the page at least.
    for (QWidget* panel : tradeBlocks_) {
        if (!panel) continue;
        auto* page = static_cast<QScrollArea*>(screens_->widget(panel == tradeBlocks_[0] ? 2 : 3));
        QWidget* strip = topStrip(page);
        const int below = strip->mapTo(page->widget(), QPoint(0, strip->height())).y() + kTradeBlockMargin;
        panel->setMinimumHeight(std::max(0, page->maximumViewportSize().height() - below));
    }
}

bool Tkoujikeikaku::previewShown() const { return preview_ && screens_->currentWidget() == preview_; }

void Tkoujikeikaku::showPreview() {
    if (!preview_) {
        preview_ = new PreviewPane(*form_, screens_);
        connect(preview_, &PreviewPane::inputChosen, this, &Tkoujikeikaku::goToInput);
        connect(preview_, &PreviewPane::printRequested, this, &Tkoujikeikaku::printJob);
        screens_->addWidget(preview_);
    }
    screens_->setCurrentWidget(preview_);
    titleBar_->setPreviewShown(true);
}

// Back to the screen the form is on, under the preview.
void Tkoujikeikaku::leavePreview() {
    if (!previewShown()) return;
    titleBar_->setPreviewShown(false);
    for (std::size_t i = 0; i < kScreens.size(); ++i)
        if (kScreens[i] == form_->screen()) screens_->setCurrentWidget(buildScreen(i));
    binding_->refreshNew();
    refreshWindowState();
}

void Tkoujikeikaku::showScreen(Screen screen) {
    leavePreview();
    // The fill-in of the basic information screen is no change of the user's.
    guarded([&] {
        files_->keepingSavedState([&] {
            switch (screen) {
            case Screen::JobInfo: form_->Button1Click(); break;
            case Screen::BasicInfo: form_->Button133Click(); break;
            case Screen::Outline1: form_->Button129Click(); break;
            case Screen::Outline2: form_->Button131Click(); break;
            }
        });
    });
}

QString Tkoujikeikaku::exportFolder() const {
    const std::string& project = files_->projectPath();
    if (!project.empty()) return QFileInfo(qt(project)).absolutePath();
    const QString remembered = files_->rememberedFolder(kExportFolderKey);
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void Tkoujikeikaku::Button128Click() {
    guarded([this] {
        if (!anyChapterTicked(*form_) && !askYesNo(this, text::kNoChapterTicked)) return;
        // Every value the export would refuse at once, not one export at a time.
        if (!checkForm(*form_, workbook::embeddedApplication()).empty()) return checkInputs();
        const SaveAnswer answer = askWhereToSave(this, workbookSaveQuestion(exportFolder(), form_->text("Edit55")));
        if (answer.cancelled()) return;
        files_->rememberFolder(kExportFolderKey, QFileInfo(answer.written).absolutePath());

        ExportedWorkbook result;
        files_->keepingSavedState(  // the overall schedule may write its start date
            [&] { result = krb::Button128Click(*form_, workbook::embeddedApplication()); });
        if (!result.workbook) {
            showExportFailure(this, result.failure);
            return;
        }
        saveAndOpenWorkbook(*result.workbook, answer.written, this, opener_);
    });
}

void Tkoujikeikaku::checkInputs() {
    guarded([this] {
        if (!checkList_) {
            checkList_ = new CheckList([this] { return checkForm(*form_, workbook::embeddedApplication()); }, this);
            connect(checkList_, &CheckList::inputChosen, this, &Tkoujikeikaku::goToInput);
        }
        checkList_->refresh();
        checkList_->show();
        checkList_->raise();
        checkList_->activateWindow();
    });
}

void Tkoujikeikaku::goToInput(const QString& name) {
    const Control* control = findControl(name.toStdString());
    if (!control) return;
    showScreen(control->screen);
    auto* page = static_cast<QScrollArea*>(screens_->currentWidget());
    auto* field = page->widget()->findChild<QWidget*>(name);
    if (!field) return;
    activateWindow();
    page->ensureWidgetVisible(field);
    field->setFocus(Qt::OtherFocusReason);
}

void Tkoujikeikaku::PdfClick() { guarded([this] { pdf_->run(); }); }
void Tkoujikeikaku::printJob() { guarded([this] { print_->run(); }); }

void Tkoujikeikaku::N2Click() { guarded([this] { files_->open(); }); }
void Tkoujikeikaku::N3Click() { guarded([this] { files_->save(); }); }
void Tkoujikeikaku::saveAs() { guarded([this] { files_->saveAs(); }); }
void Tkoujikeikaku::Button4Click() { guarded([this] { files_->saveSettings(); }); }

void Tkoujikeikaku::openFromCommandLine(const std::string& projectFile) {
    guarded([&] {
        form_->Button1Click();
        files_->openFromCommandLine(projectFile);
    });
}

void Tkoujikeikaku::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    fitToScreen();
    placeOverlays();
    windowHandle()->installEventFilter(this);  // builds the other screens once this one is on screen
    // The window is on screen before the file is read, or a job left unsaved
    // by a window that ended is offered in its place.
    QTimer::singleShot(0, this, [this] {
        bool restored = false;
        guarded([&] { restored = files_->offerRecovery(); });
        if (!restored && !commandLineFile_.empty()) openFromCommandLine(std::exchange(commandLineFile_, {}));
    });
    emit firstShown();
}

// The window manager's frame is known once it has framed the window, which
// it moves into the frame.
void Tkoujikeikaku::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (shownOnce_ && !framed_ && windowHandle() && !windowHandle()->frameMargins().isNull()) {
        framed_ = true;
        fitToScreen();
    }
}

// The window, frame and title bar to status bar, within the screen's
// available area and centred on it: on a screen smaller than the form it is
// smaller, and the screens scroll.
void Tkoujikeikaku::fitToScreen() {
    QScreen* screen = this->screen();
    if (!screen || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    resize(size().boundedTo(available.size().shrunkBy(frame)));
    move(available.center() - QRect(QPoint(), size().grownBy(frame)).center());
}

// Closing asks about changes not yet saved, as opening another job does.
void Tkoujikeikaku::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    guarded([&] { mayClose = files_->offerToSave(); });
    if (mayClose) event->accept();
    else event->ignore();
}

bool Tkoujikeikaku::eventFilter(QObject* watched, QEvent* event) {
    // The first screen is painted first; the others are built just after,
    // all at once, while the user looks at it.
    if (event->type() == QEvent::Expose && watched == windowHandle()) {
        watched->removeEventFilter(this);
        watched->event(event);
        for (std::size_t i = 1; i < kScreens.size(); ++i) buildScreen(i);
        binding_->refreshNew();
        refreshWindowState();
        return true;
    }
    if (event->type() == QEvent::Resize && watched->parent() == screens_) placeOverlays();
    // A field that widened for its text widens its screen: the scroll area
    // learns of it only when asked.
    if (event->type() == QEvent::LayoutRequest && watched->parent() && watched->parent()->parent() &&
        watched->parent()->parent()->parent() == screens_)
        QCoreApplication::postEvent(watched->parent()->parent(), new QEvent(QEvent::LayoutRequest));
    if (event->type() == QEvent::FocusOut && watched->objectName() == "Edit1") {
        // Leaving the field for another one; not the window losing the focus.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            guarded([this] { form_->Edit1Exit(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace krb::window
