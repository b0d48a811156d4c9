// The colour chart Image18: the spreadsheet palette's 56 colours in eight
// columns, each swatch labelled with its colour index, for picking 色No.
#pragma once

#include <QWidget>

namespace krb::window {

class ColourChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 8;
    explicit ColourChart(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {500, 269}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace krb::window
