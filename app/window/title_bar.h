// The title bar across the top of the window: the title, the four navigation
// buttons (or, while the export runs, the progress strip Panel48 over them),
// the note Label255, the export button on its green frame and the close button.
#pragma once

#include <QWidget>
#include <array>

#include "app/window/form_binding.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedLayout;

namespace krb::window {

class TitleBar : public QWidget {
    Q_OBJECT
public:
    TitleBar(FormBinding& binding, QWidget* parent);

signals:
    void screenChosen(krb::Screen screen);
    void exportClicked();
    void pdfClicked();
    void closeClicked();

private:
    void refresh();

    Form& form_;
    std::array<QPushButton*, 4> navigation_{};
    QStackedLayout* navigationOrProgress_ = nullptr;
    QWidget* progressStrip_ = nullptr;
    QLabel* progressLabel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* note_ = nullptr;
};

}  // namespace krb::window
