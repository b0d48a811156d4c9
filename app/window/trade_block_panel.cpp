#include "app/window/trade_block_panel.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/window/field_views.h"
#include "app/window/window_style.h"

namespace krb::window {
namespace {

QWidget* view(FormBinding& binding, std::string_view name, QWidget* parent) {
    const Control* control = findControl(name);
    return control ? createFieldView(*control, binding, parent) : new QWidget(parent);
}

QFrame* blockFrame(FormBinding& binding, const TradeBlock& block, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName("TradeBlock");
    style::setFrame(frame, style::kMoneyGreen);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    auto* top = new QHBoxLayout;
    top->addWidget(view(binding, block.box, frame));
    top->addWidget(view(binding, block.name, frame), 1);
    layout->addLayout(top);
    layout->addWidget(view(binding, block.lines, frame), 1);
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
    for (int i = 0; i < kColumns * kRows && first + i < int(blocks.size()); ++i)
        grid->addWidget(blockFrame(binding, blocks[std::size_t(first + i)], this), i % kRows, i / kRows);
}

}  // namespace krb::window
