// The title bar across the top of the window: the title, the four navigation
// buttons (or, while the export runs, the progress strip Panel48 over them),
// the note Label255, the export button on its green frame and the close
// button. Where the window is too narrow for one row, the note and then the
// title move to a second row, so that the buttons always stay on screen.
#pragma once

#include <QWidget>
#include <array>

#include "app/window/form_binding.h"

class QBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedLayout;

namespace krb::window {

class TitleBar : public QWidget {
    Q_OBJECT
public:
    TitleBar(FormBinding& binding, QWidget* parent);

    // While the preview shows, every screen's button leads back to its screen.
    void setPreviewShown(bool shown);

signals:
    void screenChosen(krb::Screen screen);
    void exportClicked();
    void pdfClicked();
    void previewClicked();
    void closeClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    // Puts the title and the note on the first row or the second, as the width allows.
    void arrange();
    // The navigation and the buttons on the right: the rest may move down.
    int buttonsWidth() const;

    Form& form_;
    std::array<QPushButton*, 4> navigation_{};
    QPushButton* preview_ = nullptr;
    bool previewShown_ = false;
    QBoxLayout* firstRow_ = nullptr;
    QBoxLayout* secondRow_ = nullptr;
    QBoxLayout* navigationRow_ = nullptr;
    QWidget* navigationPage_ = nullptr;
    QBoxLayout* buttons_ = nullptr;  // the export button and the close button, right-aligned
    QLabel* title_ = nullptr;
    QStackedLayout* navigationOrProgress_ = nullptr;
    QWidget* progressStrip_ = nullptr;
    QLabel* progressLabel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* note_ = nullptr;
};

}  // namespace krb::window
