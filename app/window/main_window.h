// The main window koujikeikaku: the title bar, the menus, the four screens
// built from the registry, the colour chart and the trade block panels. It
// holds no job data of its own: every widget is a view of the Form.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <string>

#include "app/window/workbook_viewer.h"
#include "inputs/form.h"

class QLabel;
class QMenu;
class QScrollArea;
class QStackedWidget;

namespace krb::window {

class CheckList;
class ColourChart;
class FormBinding;
class FileCommands;
class PdfCommand;
class PreviewPane;
class PrintCommand;
class ScreenBuilder;
class TitleBar;

class Tkoujikeikaku : public QMainWindow {
    Q_OBJECT
public:
    // Runs the creation steps, with krb.ini in settingsFolder.
    Tkoujikeikaku(const std::string& executablePath, const std::string& settingsFolder, Date today,
                  QWidget* parent = nullptr);
    ~Tkoujikeikaku() override;

    Form& form() { return *form_; }
    FileCommands& files() { return *files_; }

    // The command-line open: the job information screen, the project file,
    // then the settings file again.
    void openFromCommandLine(const std::string& projectFile);
    // Runs the command-line open once, just after the window is first shown.
    void openAtFirstShow(std::string projectFile) { commandLineFile_ = std::move(projectFile); }
    // How a saved workbook is opened (the desktop's program unless replaced).
    void setFileOpener(FileOpener opener) { opener_ = std::move(opener); }
    // The user's guide that ヘルプ → 使い方ガイド opens.
    void setGuide(QString path) { guide_ = std::move(path); }

    // The window's handlers, as the buttons and menu items call them.
    void showScreen(Screen screen);
    void Button128Click();  // export
    void PdfClick();        // the export printed to a PDF
    void showPreview();     // プレビュー (Ctrl+F2), built when first shown
    void printJob();        // 印刷... (Ctrl+P)
    // The preview; null until first shown.
    PreviewPane* preview() { return preview_; }
    void N2Click();         // open
    void N3Click();         // save
    void saveAs();
    void Button4Click();    // company data to the settings file
    void showGuide();       // ヘルプ → 使い方ガイド (F1)
    // 入力チェック: the list of the values the export would refuse.
    void checkInputs();
    // Shows the input's screen and puts the cursor in it.
    void goToInput(const QString& name);

signals:
    void firstShown();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus(const QString& settingsFile);
    QWidget* buildScreens(QWidget* parent);
    ScreenBuilder screenBuilder();
    QScrollArea* buildScreen(std::size_t index);  // once, when first needed
    QWidget* extraAfter(std::string_view control, QWidget* parent);
    void fillRecentFiles(QMenu* menu);
    void placeOverlays();
    void fitToScreen();
    void refreshWindowState();
    bool previewShown() const;
    void leavePreview();
    void refreshTitle();
    QString exportFolder() const;
    // Runs a handler; an error that escapes it shows in the standard error box.
    template <class Handler>
    void guarded(Handler&& handler);

    std::unique_ptr<Form> form_;
    std::unique_ptr<FormBinding> binding_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<PdfCommand> pdf_;
    std::unique_ptr<PrintCommand> print_;
    FileOpener opener_;
    QString guide_;
    QStackedWidget* screens_ = nullptr;
    TitleBar* titleBar_ = nullptr;
    PreviewPane* preview_ = nullptr;
    ColourChart* colourChart_ = nullptr;
    CheckList* checkList_ = nullptr;
    std::array<QWidget*, 2> tradeBlocks_{};
    bool shownOnce_ = false;
    bool framed_ = false;  // fitted to the screen with the window manager's frame
    bool titlePending_ = false;
    std::string commandLineFile_;
};

}  // namespace krb::window
