// プレビュー: the job's pages as they will print, beside the four screens.
// A list of the pages by chapter, the previous and next page, the zoom;
// laid out again in the background as the job changes. While a change is
// not yet laid out the page shows faded under a note; a job the export
// would refuse shows which input to put right instead of any page.
#pragma once

#include <QWidget>
#include <memory>

#include "app/window/preview_layout.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTreeWidget;

namespace krb::window {

class PageView;

class PreviewPane : public QWidget {
    Q_OBJECT
public:
    enum class Zoom { WholePage, PageWidth, Actual };

    PreviewPane(const Form& form, QWidget* parent);
    ~PreviewPane() override;

    // An input changed: laid out again once the typing pauses.
    void jobChanged();

    // The job as laid out last; null before the first layout.
    const LaidOutJob* laidOut() const { return job_.get(); }
    // True while the pages shown are those of the job as it stands.
    bool current() const { return job_ && !outOfDate_; }
    int pageIndex() const { return page_; }
    void showPage(int index);
    void setZoom(Zoom zoom);

signals:
    // The button under a refused input: show that input.
    void inputChosen(const QString& name);
    void printRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildToolBar();
    QWidget* buildRefusal();
    void showLaidOut(std::shared_ptr<const LaidOutJob> job);
    void showOutOfDate();
    void fillPageList();
    void fitZoom();

    PreviewLayout layout_;
    std::shared_ptr<const LaidOutJob> job_;
    std::unique_ptr<print::PrintFaces> faces_;  // this thread's, for the shown job's faces
    std::vector<pages::Face> facesFound_;
    bool outOfDate_ = true;
    int page_ = 0;
    Zoom zoom_ = Zoom::WholePage;

    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QLabel* pageOf_ = nullptr;
    QComboBox* zoomChoice_ = nullptr;
    QLabel* note_ = nullptr;
    QTreeWidget* pageList_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    PageView* view_ = nullptr;
    QLabel* message_ = nullptr;  // laying out, or a font missing
    QWidget* refusal_ = nullptr;
    QLabel* refusalText_ = nullptr;
    QPushButton* goToInput_ = nullptr;
};

}  // namespace krb::window
