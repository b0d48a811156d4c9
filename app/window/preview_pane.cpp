/*
 * Shows the laid-out job in one of three stacked widgets: a message, the scrolled page or a
 * refusal. PreviewLayout signals drive it: outOfDate marks what is shown as old, and laidOut swaps
 * in a new job, chooses the widget, refills the list and ends in showPage. Buttons, list and keys
 * also go through showPage, which clamps the index, hands the page to the view and refits the
 * zoom. The view borrows the page and faces that this pane owns.
 */
#include "app/window/preview_pane.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTreeWidget>
#include <algorithm>

#include "app/window/page_view.h"
#include "app/window/qt_text.h"
#include "app/window/window_style.h"
#include "app/window/window_texts.h"
#include "export/refusal_words.h"
#include "print/pdf_export.h"

namespace krb::window {
namespace {

struct ZoomChoice {
    const char* caption;
    PreviewPane::Zoom zoom;
};
// The order is also that of the combo box entries: the box's index is used directly as an index
// into this array.
constexpr std::array<ZoomChoice, 3> kZooms{{
    {text::kZoomWholePage, PreviewPane::Zoom::WholePage},
    {text::kZoomPageWidth, PreviewPane::Zoom::PageWidth},
    {text::kZoomActual, PreviewPane::Zoom::Actual},
}};

constexpr int kPageMargin = 12;  // grey around the page at the fitting zooms
constexpr int kPageListWidth = 210;

QPushButton* toolButton(const char* caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);  // the keys stay with the page
    return button;
}

}  // namespace

PreviewPane::PreviewPane(const Form& form, QWidget* parent) : QWidget(parent), layout_(form, this) {
    setObjectName("Preview");
    setFocusPolicy(Qt::StrongFocus);

    pageList_ = new QTreeWidget(this);
    pageList_->setObjectName("PreviewPageList");
    pageList_->setHeaderHidden(true);
    pageList_->setFixedWidth(kPageListWidth);
    pageList_->setFocusPolicy(Qt::NoFocus);
    // Each item carries a page index, chapter lines included, so one handler serves both levels.
    connect(pageList_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { showPage(item->data(0, Qt::UserRole).toInt()); });

    view_ = new PageView(this);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("PreviewScroll");
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidget(view_);

    message_ = new QLabel(text::kLayingOut, this);
    message_->setObjectName("PreviewMessage");
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);

    body_ = new QStackedWidget(this);
    // The first widget added becomes the current one, so the pane opens on the message that was
    // set above.
    body_->addWidget(message_);
    body_->addWidget(scroll_);
    body_->addWidget(buildRefusal());

    auto* lower = new QHBoxLayout;
    lower->setSpacing(6);
    lower->addWidget(pageList_);
    lower->addWidget(body_, 1);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(6, 4, 6, 6);
    rows->addWidget(buildToolBar());
    rows->addLayout(lower, 1);

    connect(&layout_, &PreviewLayout::outOfDate, this, &PreviewPane::showOutOfDate);
    connect(&layout_, &PreviewLayout::laidOut, this, &PreviewPane::showLaidOut);
}

PreviewPane::~PreviewPane() = default;

QWidget* PreviewPane::buildToolBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    previous_ = toolButton(text::kPreviousPage, "PreviewPrevious", bar);
    next_ = toolButton(text::kNextPage, "PreviewNext", bar);
    // No range check is needed here, since showPage clamps; on the first page, -1 becomes 0.
    connect(previous_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
    pageOf_ = new QLabel(bar);
    pageOf_->setObjectName("PreviewPageOf");
    pageOf_->setMinimumWidth(110);
    pageOf_->setAlignment(Qt::AlignCenter);
    zoomChoice_ = new QComboBox(bar);
    zoomChoice_->setObjectName("PreviewZoom");
    zoomChoice_->setFocusPolicy(Qt::NoFocus);
    for (const ZoomChoice& choice : kZooms) zoomChoice_->addItem(choice.caption);
    // activated fires only for the user's choice, so setZoom can set the box's index without being
    // called again.
    connect(zoomChoice_, &QComboBox::activated, this, [this](int i) { setZoom(kZooms[std::size_t(i)].zoom); });
    note_ = new QLabel(text::kOutOfDate, bar);
    note_->setObjectName("PreviewOutOfDate");
    style::setTile(note_, style::kYellow, style::kRed, true, 3);
    note_->hide();
    auto* print = toolButton(text::kPrint, "PreviewPrint", bar);
    // The pane does no printing itself; it only passes the request on as a signal.
    connect(print, &QPushButton::clicked, this, &PreviewPane::printRequested);

    row->addWidget(previous_);
    row->addWidget(pageOf_);
    row->addWidget(next_);
    row->addSpacing(12);
    row->addWidget(zoomChoice_);
    row->addSpacing(12);
    row->addWidget(note_);
    row->addStretch(1);
    row->addWidget(print);
    return bar;
}

QWidget* PreviewPane::buildRefusal() {
    refusal_ = new QWidget(this);
    refusal_->setObjectName("PreviewRefusal");
    auto* heading = new QLabel(text::kCannotPreview, refusal_);
    heading->setWordWrap(true);
    style::setText(heading, style::kRed, true);
    refusalText_ = new QLabel(refusal_);
    refusalText_->setObjectName("PreviewRefusalText");
    refusalText_->setWordWrap(true);
    refusalText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    goToInput_ = new QPushButton(text::kGoToInput, refusal_);
    goToInput_->setObjectName("PreviewGoToInput");
    auto* rows = new QVBoxLayout(refusal_);
    rows->setContentsMargins(24, 24, 24, 24);
    rows->addWidget(heading);
    rows->addWidget(refusalText_);
    rows->addWidget(goToInput_, 0, Qt::AlignLeft);
    rows->addStretch(1);
    return refusal_;
}

// Once built, the preview follows the job also while a screen is in front
// of it, so that it is current when the user comes back to it.
void PreviewPane::jobChanged() { layout_.jobChanged(); }

void PreviewPane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The list, the scroll area and the tool bar take no focus, so the paging keys arrive at
    // keyPressEvent.
    setFocus(Qt::OtherFocusReason);
    // Nothing is laid out until the pane is first shown or a change is reported. Later showings
    // find job_ set and start nothing.
    if (!job_ && !layout_.running()) layout_.layOutSoon();
}

void PreviewPane::showOutOfDate() {
    outOfDate_ = true;
    // Before the first layout the waiting message is already up, and there is no page to fade.
    if (!job_) return;
    note_->show();
    view_->setOutOfDate(true);
    // A refusal or a missing font is not shown as the state of a changed job.
    if (body_->currentWidget() != scroll_) {
        message_->setText(text::kLayingOut);
        body_->setCurrentWidget(message_);
    }
}

void PreviewPane::showLaidOut(std::shared_ptr<const LaidOutJob> job) {
    // The old job may be freed here while view_ still points into its pages, and later at faces
    // that are replaced. showPage at the end hands over the new ones, so nothing in between may
    // make the view paint or measure its page.
    job_ = std::move(job);
    outOfDate_ = false;
    note_->hide();
    view_->setOutOfDate(false);
    if (job_->refused) {
        const FailureCause& cause = *job_->refused;
        refusalText_->setText(qt(refusalInJapanese(cause)));
        refusalText_->setToolTip(qt(cause.text));
        // A refusal that names no input has nowhere to go, so the button is hidden.
        goToInput_->setVisible(!cause.input.empty());
        // The button outlives each refusal. Without this, a click would also emit the inputs of
        // earlier ones.
        goToInput_->disconnect();
        connect(goToInput_, &QPushButton::clicked, this, [this, name = qt(cause.input)] { emit inputChosen(name); });
        body_->setCurrentWidget(refusal_);
    } else {
        QString problem = job_->error;
        // The faces are built again only when the job needs a different list, not at each layout.
        // If building fails, facesFound_ keeps its old value, so the next layout tries again.
        if (problem.isEmpty() && facesFound_ != job_->printed.faces) {
            try {
                faces_ = std::make_unique<print::PrintFaces>(job_->printed.faces);
                facesFound_ = job_->printed.faces;
            } catch (const print::PdfError&) {
                problem = text::kFontMissing;
            }
        }
        if (problem.isEmpty() && job_->printed.pages.empty()) problem = text::kNoPages;
        message_->setText(problem);
        // The body must be switched before showPage below, which counts pages only while scroll_
        // is the current widget.
        body_->setCurrentWidget(problem.isEmpty() ? static_cast<QWidget*>(scroll_) : message_);
    }
    fillPageList();
    // Keeps the reader's place: on index 11 when the new job has 8 pages, the last one, index 7,
    // is shown. With no pages the -1 is clamped to 0, so the next good layout opens at the first
    // page.
    showPage(std::min(page_, int(job_->printed.pages.size()) - 1));
}

// A chapter's divider page ("3") and its sheet ("3.設備概要") under one line.
QString chapterOf(const std::string& sheet) { return qt(sheet).section('.', 0, 0); }

void PreviewPane::fillPageList() {
    pageList_->clear();
    if (!job_) return;
    QTreeWidgetItem* chapter = nullptr;
    const auto& pages = job_->printed.pages;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // At i = 0 chapter is null and the test stops there, so pages[i - 1] is not read before
        // the start.
        if (!chapter || chapterOf(pages[i].sheet) != chapterOf(pages[i - 1].sheet)) {
            chapter = new QTreeWidgetItem(pageList_);
            // A click on the chapter line shows the chapter's first page.
            chapter->setData(0, Qt::UserRole, int(i));
        }
        // Each page overwrites the chapter's text, so the last sheet's name stays: "3" first, then
        // "3.設備概要".
        chapter->setText(0, qt(pages[i].sheet));  // the chapter's own sheet names it
        auto* page = new QTreeWidgetItem(chapter, {QString(text::kPageInList).arg(i + 1)});
        page->setData(0, Qt::UserRole, int(i));
    }
}

void PreviewPane::showPage(int index) {
    // While a message or a refusal is in front the count is 0, which disables both buttons,
    // empties the label and takes the page from the view.
    const int count = job_ && body_->currentWidget() == scroll_ ? int(job_->printed.pages.size()) : 0;
    // The inner max keeps the upper bound from falling below the lower one when count is 0. With 5
    // pages, index 5 becomes 4, and the next button goes off because 4 + 1 is not below 5.
    page_ = std::clamp(index, 0, std::max(0, count - 1));
    previous_->setEnabled(page_ > 0);
    next_->setEnabled(page_ + 1 < count);
    pageOf_->setText(count ? QString(text::kPageOf).arg(page_ + 1).arg(count) : QString());
    view_->setPage(count ? &job_->printed.pages[std::size_t(page_)] : nullptr, faces_.get());
    // Comes after setPage, because the fitting zooms depend on this page's own paper size.
    fitZoom();
    scroll_->verticalScrollBar()->setValue(0);
    // The list follows: the page's line, its chapter opened.
    for (int c = 0; c < pageList_->topLevelItemCount(); ++c) {
        QTreeWidgetItem* chapter = pageList_->topLevelItem(c);
        for (int p = 0; p < chapter->childCount(); ++p)
            if (chapter->child(p)->data(0, Qt::UserRole).toInt() == page_) {
                chapter->setExpanded(true);
                // Only itemClicked is connected, so selecting the line from here does not call
                // showPage again.
                pageList_->setCurrentItem(chapter->child(p));
                pageList_->scrollToItem(chapter->child(p));
            }
    }
}

void PreviewPane::setZoom(Zoom zoom) {
    zoom_ = zoom;
    // Keeps the box right when the zoom is set by a caller rather than chosen in it.
    for (std::size_t i = 0; i < kZooms.size(); ++i)
        if (kZooms[i].zoom == zoom) zoomChoice_->setCurrentIndex(int(i));
    fitZoom();
}

// Recomputes the scale for the current page; with no page there is nothing to measure. At 96 dots
// per inch the actual size is 96 / 72, about 1.33 pixels per point.
void PreviewPane::fitZoom() {
    const pages::Page* page = view_->page();
    if (!page) return;
    // 100% is the paper's size at the screen's own resolution.
    const double actual = logicalDpiX() / 72.0;
    // maximumViewportSize counts as if no scroll bar showed, so a bar coming or going does not
    // change the zoom that caused it. A viewport 800 wide leaves 776 after both margins.
    const QSize room = scroll_->maximumViewportSize() - QSize(2 * kPageMargin, 2 * kPageMargin);
    // Space for the vertical bar is taken off whether or not it shows: 776 less a bar of 16 is
    // 760, or about 1.28 for a page 595 wide.
    const double width = (room.width() - scroll_->verticalScrollBar()->sizeHint().width()) / page->width;
    switch (zoom_) {
    // The smaller ratio lets both sides fit: room of 776 by 600 for a page of 595 by 842 gives
    // 1.30 and 0.71, so 0.71 is used.
    case Zoom::WholePage: view_->setPixelsPerPoint(std::min(room.width() / page->width, room.height() / page->height)); break;
    case Zoom::PageWidth: view_->setPixelsPerPoint(width); break;
    case Zoom::Actual: view_->setPixelsPerPoint(actual); break;
    }
}

void PreviewPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // At actual size the value comes out the same, and setPixelsPerPoint then keeps the image
    // already drawn.
    fitZoom();
}

void PreviewPane::keyPressEvent(QKeyEvent* event) {
    QScrollBar* down = scroll_->verticalScrollBar();
    QScrollBar* across = scroll_->horizontalScrollBar();
    switch (event->key()) {
    case Qt::Key_PageDown: return showPage(page_ + 1);
    case Qt::Key_PageUp: return showPage(page_ - 1);
    case Qt::Key_Home: return showPage(0);
    // An empty job gives -1 here, which showPage turns into 0.
    case Qt::Key_End: return showPage(job_ ? int(job_->printed.pages.size()) - 1 : 0);
    case Qt::Key_Down: return down->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    case Qt::Key_Up: return down->triggerAction(QAbstractSlider::SliderSingleStepSub);
    case Qt::Key_Right: return across->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    case Qt::Key_Left: return across->triggerAction(QAbstractSlider::SliderSingleStepSub);
    case Qt::Key_Space: return down->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // Keys not used here go to the base class, which lets them travel on to the parent widget.
    default: QWidget::keyPressEvent(event);
    }
}

}  // namespace krb::window
