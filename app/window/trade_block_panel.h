// The panels of trade blocks (Panel20 with blocks 1 to 12, Panel21 with 13 to
// 24) that cover the outline screens in other-equipment mode: three columns
// of four blocks, numbered down each column.
#pragma once

#include <QWidget>

#include "app/window/form_binding.h"

namespace krb::window {

class TradeBlockPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 3, kRows = 4;
    // Blocks first .. first + 11 of the registry's trade blocks.
    TradeBlockPanel(FormBinding& binding, int first, QWidget* parent);
};

}  // namespace krb::window
