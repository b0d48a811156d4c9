/*
 * Builds its buttons, labels and progress strip once, in the constructor, and afterwards only
 * updates and rearranges them. The binding's callback and setPreviewShown() both lead to
 * refresh(), which carries captions, visibility and progress from the form into the widgets and
 * ends in arrange(). A resize goes straight to arrange(), which compares the width with size hints
 * and moves the title and the note between two rows. Clicks travel the other way and leave as
 * signals, so the receiver decides what they do.
 */
#include "app/window/title_bar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>

#include "app/window/qt_text.h"
#include "app/window/window_style.h"
#include "app/window/window_texts.h"
#include "inputs/input_caption.h"

namespace krb::window {
namespace {

// One entry of the table below: the object name, the tooltip and the screen that a click asks for.
struct NavigationButton {
    const char* name;
    const char* tip;
    Screen screen;
};
// The order here is the order on the bar. The array navigation_ in the header has room for four
// buttons, so its size has to grow together with this table; the sums and the insert position in
// arrange() follow kNavigation.size() by themselves.
constexpr std::array<NavigationButton, 4> kNavigation{{
    {"Button1", text::kTipJobInfo, Screen::JobInfo},
    {"Button133", text::kTipBasicInfo, Screen::BasicInfo},
    {"Button129", text::kTipOutline1, Screen::Outline1},
    {"Button131", text::kTipOutline2, Screen::Outline2},
}};

constexpr int kNoteGap = 12;  // between the navigation buttons and the note

// Every row starts without margins and with 6 pixels between its items. With a null parent the
// layout belongs to nobody until it is added to another layout, as buttons_ is.
QHBoxLayout* row(QWidget* parent) {
    auto* layout = new QHBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    return layout;
}

// Takes the widget out of whichever of the layouts holds it.
void takeOut(QWidget* widget, std::initializer_list<QBoxLayout*> layouts) {
    // removeWidget does nothing in a layout that does not hold the widget, so the caller need not
    // know where it is now.
    for (QBoxLayout* layout : layouts) layout->removeWidget(widget);
}

}  // namespace

TitleBar::TitleBar(FormBinding& binding, QWidget* parent) : QWidget(parent), form_(binding.form()) {
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(25, 3, 4, 3);
    rows->setSpacing(0);

    title_ = new QLabel(text::kTitle, this);
    style::setText(title_, style::kNavy, true);
    QFont titleFont = title_->font();
    titleFont.setPixelSize(16);
    title_->setFont(titleFont);

    // The navigation buttons, and the progress strip that covers them during the export.
    navigationPage_ = new QWidget(this);
    navigationRow_ = row(navigationPage_);
    // No space between the buttons, so five of them take exactly 5 * 95 = 475 pixels, the figure
    // buttonsWidth() counts on.
    navigationRow_->setSpacing(0);
    for (std::size_t i = 0; i < kNavigation.size(); ++i) {
        auto* button = new QPushButton(qt(screenName(kNavigation[i].screen)), navigationPage_);
        button->setObjectName(kNavigation[i].name);
        button->setToolTip(kNavigation[i].tip);
        button->setFixedSize(95, 24);
        // A copy for the lambda, which runs long after this loop and its counter are gone.
        const Screen screen = kNavigation[i].screen;
        connect(button, &QPushButton::clicked, this, [this, screen] { emit screenChosen(screen); });
        navigationRow_->addWidget(button);
        navigation_[i] = button;
    }
    preview_ = new QPushButton(text::kPreview, navigationPage_);
    preview_->setObjectName("PreviewButton");
    preview_->setToolTip(text::kTipPreview);
    preview_->setFixedSize(95, 24);
    connect(preview_, &QPushButton::clicked, this, &TitleBar::previewClicked);
    navigationRow_->addWidget(preview_);
    navigationRow_->addSpacing(kNoteGap);
    // The note sits beside the buttons, under the progress strip while it shows.
    note_ = new QLabel(navigationPage_);
    note_->setObjectName("Label255");
    style::setTile(note_, style::kMoneyGreen, style::kYellow, false, 3);
    navigationRow_->addWidget(note_);
    navigationRow_->addStretch(1);

    progressStrip_ = new QFrame(this);
    progressStrip_->setObjectName("Panel48");
    auto* progressRow = row(progressStrip_);
    progressLabel_ = new QLabel(progressStrip_);
    progressLabel_->setObjectName("Label19");
    progressLabel_->setMinimumWidth(40);  // not the whole text: the strip has the room of the buttons only
    style::setText(progressLabel_, style::kRed, true);
    progress_ = new QProgressBar(progressStrip_);
    progress_->setObjectName("ProgressBar3");
    progress_->setTextVisible(false);
    progressRow->addWidget(progressLabel_);
    progressRow->addWidget(progress_, 1);

    // Both pages share one place in the row and one is visible at a time. The page added first,
    // the navigation, is the current one at the start.
    auto* stackHolder = new QWidget(this);
    navigationOrProgress_ = new QStackedLayout(stackHolder);
    navigationOrProgress_->addWidget(navigationPage_);
    navigationOrProgress_->addWidget(progressStrip_);

    auto* exportFrame = new QFrame(this);
    exportFrame->setObjectName("ExportFrame");
    // Without this a child widget does not paint its own background and the green would not show.
    // The margins of 2 and 1 leave the button 116 by 23 pixels inside the frame.
    exportFrame->setAutoFillBackground(true);
    QPalette green = exportFrame->palette();
    green.setColor(QPalette::Window, style::kGreen);
    exportFrame->setPalette(green);
    exportFrame->setFixedSize(120, 25);
    auto* exportLayout = new QHBoxLayout(exportFrame);
    exportLayout->setContentsMargins(2, 1, 2, 1);
    auto* exportButton = new QPushButton(text::kExport, exportFrame);
    exportButton->setObjectName("Button128");
    exportButton->setToolTip(text::kTipExport);
    QFont bold = exportButton->font();
    bold.setBold(true);
    exportButton->setFont(bold);
    exportLayout->addWidget(exportButton);
    connect(exportButton, &QPushButton::clicked, this, &TitleBar::exportClicked);

    auto* pdfButton = new QPushButton(text::kPdf, this);
    pdfButton->setObjectName("PdfButton");
    pdfButton->setToolTip(text::kTipPdf);
    pdfButton->setFixedHeight(24);
    connect(pdfButton, &QPushButton::clicked, this, &TitleBar::pdfClicked);

    auto* close = new QPushButton(text::kClose, this);
    close->setObjectName("Button127");
    close->setToolTip(text::kTipClose);
    close->setFixedSize(58, 24);
    connect(close, &QPushButton::clicked, this, &TitleBar::closeClicked);

    auto* firstRowWidget = new QWidget(this);
    firstRow_ = row(firstRowWidget);
    firstRow_->addWidget(title_);
    firstRow_->addWidget(stackHolder, 1);
    // Further buttons of the title bar go here, beside the export button.
    buttons_ = row(nullptr);
    buttons_->addWidget(exportFrame);
    buttons_->addWidget(pdfButton);
    buttons_->addWidget(close);
    firstRow_->addLayout(buttons_);
    rows->addWidget(firstRowWidget);

    auto* secondRowWidget = new QWidget(this);
    secondRow_ = row(secondRowWidget);
    secondRow_->setContentsMargins(0, 3, 0, 0);
    // The stretch stays last and keeps the title and the note at the left, since arrange() inserts
    // them before it.
    secondRow_->addStretch(1);
    secondRowWidget->hide();
    rows->addWidget(secondRowWidget);

    // Narrower than its one row, the title bar moves the title and the note down.
    setMinimumWidth(buttonsWidth());
    // These names cover the captions, visibility and progress that refresh() reads. The callback
    // holds a bare this, so it must not run once the bar is gone; the direct call after it sets
    // the first state without waiting for a change.
    binding.onChange({"screen", "Label255", "Panel48", "Label19", "ProgressBar3"}, [this] { refresh(); });
    refresh();
}

// Adds up what must stay on the first row: margins 25 + 4, five buttons 475, the gap 12 and the
// spacing 6 make 522, plus the size hint of the group on the right. The constructor calls it only
// after the rows and buttons exist, because it reads them all.
int TitleBar::buttonsWidth() const {
    const QMargins margins = layout()->contentsMargins();
    return margins.left() + margins.right() + int(kNavigation.size() + 1) * navigation_[0]->width() + kNoteGap +
           firstRow_->spacing() + buttons_->sizeHint().width();
}

void TitleBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange();
}

// The note gives way first, then the title. If the buttons need 800 pixels, the title 260 with its
// spacing and the note 150 with its gap, a width of 1210 holds everything, 1209 sends the note
// down and 1059 the title too. A hidden note counts as 0 and so goes where the title goes.
void TitleBar::arrange() {
    const bool noteShown = form_.visible("Label255");
    const int title = title_->sizeHint().width() + firstRow_->spacing();
    const int note = noteShown ? kNoteGap + note_->sizeHint().width() : 0;
    const bool titleUp = buttonsWidth() + title <= width();
    const bool noteUp = titleUp && buttonsWidth() + title + note <= width();

    // Where the widgets are now is read from the layouts themselves. Moving them only on a
    // difference ends the chain in which a new row changes the bar's height and brings another
    // resize event.
    if (titleUp != (firstRow_->indexOf(title_) >= 0) || noteUp != (navigationRow_->indexOf(note_) >= 0)) {
        takeOut(title_, {firstRow_, secondRow_});
        takeOut(note_, {navigationRow_, secondRow_});
        if (titleUp) firstRow_->insertWidget(0, title_);
        else secondRow_->insertWidget(0, title_);
        // 4 + 2 = 6: items 0 to 3 are the screens' buttons, 4 the preview and 5 the gap, which
        // puts the note just before the stretch.
        if (noteUp) navigationRow_->insertWidget(int(kNavigation.size()) + 2, note_);  // after the preview's button and the gap
        else secondRow_->insertWidget(titleUp ? 0 : 1, note_);
        // Qt hides a widget that gets a new parent, and the two rows belong to different parents.
        // The note's visibility is set right after this block.
        title_->show();
    }
    note_->setVisible(noteShown);
    secondRow_->parentWidget()->setVisible(!titleUp || (!noteUp && noteShown));
}

// The form does not hold this state, so no change callback would report it and refresh() is called
// directly.
void TitleBar::setPreviewShown(bool shown) {
    previewShown_ = shown;
    refresh();
}

void TitleBar::refresh() {
    for (std::size_t i = 0; i < kNavigation.size(); ++i)
        navigation_[i]->setEnabled(previewShown_ || form_.navigationEnabled(kNavigation[i].screen));
    preview_->setEnabled(!previewShown_);
    note_->setText(qt(form_.caption("Label255")));
    note_->setVisible(form_.visible("Label255"));

    const bool exporting = form_.visible("Panel48");
    progressLabel_->setText(qt(form_.caption("Label19")));
    progressLabel_->setVisible(form_.visible("Label19"));
    // The range comes before the value, because QProgressBar ignores a value outside its range:
    // position 30 would be lost while the maximum was still 10.
    progress_->setRange(0, form_.progressMaximum());
    progress_->setValue(form_.progressPosition());
    progress_->setVisible(form_.visible("ProgressBar3"));
    QWidget* shown = exporting ? progressStrip_ : navigationPage_;
    if (navigationOrProgress_->currentWidget() != shown) navigationOrProgress_->setCurrentWidget(shown);
    // Comes after the note's new text and visibility, since its size hint decides which row it
    // fits on.
    arrange();
    // The export runs on this thread: paint its progress now, not after it ends.
    if (exporting) progressStrip_->repaint();
}

}  // namespace krb::window
