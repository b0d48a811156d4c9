/*
 * Lays out one panel of numbered blocks in a grid. The constructor takes its run of blocks from
 * the registry, starting at the index it is given, and blockFrame() builds each one from a caption
 * and three field views that createFieldView ties to the binding. The panel keeps no pointers to
 * them: Qt's parent tree owns the widgets.
 */
#include "app/window/trade_block_panel.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/window/field_views.h"
#include "app/window/window_style.h"
#include "app/window/window_texts.h"

namespace krb::window {
namespace {

// A name the registry does not know gives an empty widget, never null, so the layout code needs no
// test and the casts to an edit field simply fail.
QWidget* view(FormBinding& binding, std::string_view name, QWidget* parent) {
    const Control* control = findControl(name);
    return control ? createFieldView(*control, binding, parent) : new QWidget(parent);
}

// A block: its number as a caption, the box, the trade's name and its lines,
// with hints of what goes where while they are empty.
QFrame* blockFrame(FormBinding& binding, const TradeBlock& block, int number, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName("TradeBlock");
    style::setFrame(frame, style::kMoneyGreen);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    auto* top = new QHBoxLayout;
    auto* caption = new QLabel(QString(text::kTradeBlockCaption).arg(number), frame);
    style::setTile(caption, style::kDarkGreen, Qt::white, true, 4);
    // Measured with the highest number: with 24 blocks, the caption of block 1 becomes as wide as
    // that of block 24.
    const QString widest = QString(text::kTradeBlockCaption).arg(tradeBlocks().size());
    caption->setMinimumWidth(caption->fontMetrics().horizontalAdvance(widest) + caption->contentsMargins().left() +
                             caption->contentsMargins().right() + 2);  // the blocks' fields line up
    top->addWidget(caption);
    QWidget* box = view(binding, block.box, frame);
    box->setToolTip(text::kTipTradeBlockBox);
    top->addWidget(box);
    QWidget* name = view(binding, block.name, frame);
    if (auto* edit = qobject_cast<QLineEdit*>(name)) edit->setPlaceholderText(text::kTradeBlockNameHint);
    top->addWidget(name, 1);
    layout->addLayout(top);
    QWidget* lines = view(binding, block.lines, frame);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(lines)) memo->setPlaceholderText(text::kTradeBlockLinesHint);
    layout->addWidget(lines, 1);
    return frame;
}

}  // namespace

TradeBlockPanel::TradeBlockPanel(FormBinding& binding, int first, QWidget* parent) : QWidget(parent) {
    setObjectName(first == 0 ? "Panel20" : "Panel21");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, style::kMoneyGreen);
    setPalette(p);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(6);
    const auto blocks = tradeBlocks();
    // Stops at 12 blocks or at the end of the registry. With first = 12, i = 5 is block 18 and
    // goes to row 5 % 4 = 1, column 5 / 4 = 1.
    for (int i = 0; i < kColumns * kRows && first + i < int(blocks.size()); ++i)
        grid->addWidget(blockFrame(binding, blocks[std::size_t(first + i)], first + i + 1, this), i % kRows, i / kRows);
    // Equal stretches keep every cell the same share, even in a panel whose blocks run out early.
    for (int c = 0; c < kColumns; ++c) grid->setColumnStretch(c, 1);
    for (int r = 0; r < kRows; ++r) grid->setRowStretch(r, 1);
}

}  // namespace krb::window
