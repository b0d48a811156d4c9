// The colour chart Image18: the spreadsheet palette's 56 colours in eight
// columns, each swatch labelled with its colour index. Clicking a swatch
// chooses its number for 色No.; the number chosen now is framed.
#pragma once

#include <QWidget>

namespace krb::window {

class ColourChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumns = 8;
    explicit ColourChart(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {500, 269}; }

    // The colour index to frame (none when it is no palette index).
    void setCurrent(int index);
    // The colour index at a point of the chart; 0 outside the swatches.
    int indexAt(QPoint point) const;

signals:
    void colourChosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRectF cell(int index) const;
    int current_ = 0;
};

}  // namespace krb::window
