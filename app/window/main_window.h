// The main window koujikeikaku: the title bar, the menu, the four screens
// built from the registry, the colour chart and the trade block panels. It
// holds no job data of its own: every widget is a view of the Form.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>

#include "inputs/form.h"

class QStackedWidget;

namespace krb::window {

class FormBinding;
class FileCommands;
class PdfCommand;

class Tkoujikeikaku : public QMainWindow {
    Q_OBJECT
public:
    // Runs the creation steps; settingsFolder stands in for the executable's
    // folder when not empty.
    Tkoujikeikaku(const std::string& executablePath, const std::string& settingsFolder, Date today,
                  QWidget* parent = nullptr);
    ~Tkoujikeikaku() override;

    Form& form() { return *form_; }

    // The command-line open: the job information screen, the project file,
    // then the settings file again.
    void openFromCommandLine(const std::string& projectFile);
    // Runs the command-line open once, just after the window is first shown.
    void openAtFirstShow(std::string projectFile) { commandLineFile_ = std::move(projectFile); }

    // The window's handlers, as the buttons and menu items call them.
    void showScreen(Screen screen);
    void Button128Click();  // export
    void PdfClick();        // the export printed to a PDF
    void N2Click();         // open
    void N3Click();         // save
    void Button4Click();    // company data to the settings file

signals:
    void firstShown();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildScreens(QWidget* parent);
    QWidget* extraAfter(std::string_view control, QWidget* parent);
    void readSettings();
    void placeOverlays();
    void refreshWindowState();
    // Runs a handler; an error that escapes it shows in the standard error box.
    template <class Handler>
    void guarded(Handler&& handler);

    std::unique_ptr<Form> form_;
    std::unique_ptr<FormBinding> binding_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<PdfCommand> pdf_;
    QStackedWidget* screens_ = nullptr;
    QWidget* colourChart_ = nullptr;
    QWidget* tradeBlocks_[2] = {nullptr, nullptr};
    QWidget* outlineStrip_ = nullptr;  // the top strip the trade blocks leave free
    bool shownOnce_ = false;
    std::string commandLineFile_;
};

}  // namespace krb::window
