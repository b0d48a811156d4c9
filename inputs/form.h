// The job as the main window holds it: every input by control name, and the
// window state of the main window (modified flag, screen shown, notes,
// panels, progress). No Qt here: the window is a view of this model, and the
// files, the export and the command line use it headless.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "inputs/registry.h"

namespace krb {

// The note of the title bar (Label255), shown again after every export.
inline constexpr std::string_view kExampleNote =
    "※すべて入力例で記入しています、自分で修正して使ってください。";

struct Date {
    int year = 2000, month = 1, day = 1;
};

class Form {
public:
    // Every input at its design default; window fields as before creation.
    Form();

    // ---- values (throw std::out_of_range for an unknown name or wrong kind)
    bool has(std::string_view name) const;
    // Text and list fields. Set by the program: no reaction. A line break in
    // the value is dropped (single-line fields never hold one).
    const std::string& text(std::string_view name) const;
    void setText(std::string_view name, std::string_view value);
    // Boxes and options. Set by the program: the click reaction runs when the
    // state actually changes (for an option only when it becomes chosen;
    // choosing one option clears its partner).
    bool checked(std::string_view name) const;
    void setChecked(std::string_view name, bool on);
    // Lines fields: the lines, without line breaks.
    const std::vector<std::string>& lines(std::string_view name) const;
    int lineCount(std::string_view name) const;
    const std::string& line(std::string_view name, int index) const;
    void clearLines(std::string_view name);
    void appendLine(std::string_view name, std::string_view line);
    void setLines(std::string_view name, std::vector<std::string> lines);
    // Replaces the `count` lines from line `first` by `replacement`: an edit
    // of a long field costs what it changed, not the whole field.
    void replaceLines(std::string_view name, std::size_t first, std::size_t count,
                      std::vector<std::string> replacement);

    // ---- the user's events on a field: each raises exactly the reaction of
    // the field's registry row (set kidou, or empty the field), or nothing.
    void keyPress(std::string_view name);     // a key that produces a character
    void keyDown(std::string_view name);      // any key pressed down
    void mouseUp(std::string_view name);      // mouse button released over it
    // Click into a text field, list entry chosen; on a box it toggles the box,
    // on an option it chooses it (each then reacts as setChecked does).
    void click(std::string_view name);
    void doubleClick(std::string_view name);

    // ---- window fields
    int kidou = 0;
    std::string FileName;
    std::string strFileName;
    std::string strFilePath;  // ends with the path delimiter

    // ---- window handlers
    // Creation steps; readSettings runs at the step that reads the settings file.
    void FormCreate(Date today, const std::string& executablePath,
                    const std::function<void()>& readSettings = {});
    void Button1Click();    // job information screen
    void Button133Click();  // basic information screen, with its fill-in
    void Button129Click();  // equipment outline screen (1)
    void Button131Click();  // equipment outline screen (2)
    void Button132Click();  // colour chart toggle
    void Button134Click();  // check-all
    void Edit1Exit();       // company heading

    Screen screen() const { return screen_; }
    bool navigationEnabled(Screen s) const { return s != screen_; }
    bool otherEquipmentMode() const { return checked("RadioButton2"); }

    // Shown/hidden state and captions of window elements that are not inputs:
    // "Panel20", "Panel21", "Panel47", "Label255", "Image18", "Panel48",
    // "ProgressBar3"; captions of "Label255", "Label221", "Button134",
    // "Button132".
    bool visible(std::string_view element) const;
    void setVisible(std::string_view element, bool shown);
    const std::string& caption(std::string_view element) const;
    void setCaption(std::string_view element, std::string_view text);

    // ProgressBar3 (minimum 0, maximum 100 as placed).
    int progressPosition() const { return progressPosition_; }
    int progressMaximum() const { return progressMaximum_; }
    void setProgressPosition(int position);
    void setProgressMaximum(int maximum);

    // ---- the inputs changed since markUnchanged(), for telling cheaply
    // whether the job is still what it was then: the names of the inputs set
    // to another value since, and of a lines field how many lines at its
    // start (head) and at its end (tail) no change has touched.
    struct Untouched {
        std::size_t head = 0, tail = 0;
    };
    void markUnchanged() { changed_.clear(); }
    const std::map<std::string, Untouched, std::less<>>& changedSinceMark() const { return changed_; }

    // Called with the control or element name after every change of a value
    // or of window state ("screen" when the screen changes, "kidou" when the
    // flag changes), so a view can follow.
    void setObserver(std::function<void(std::string_view)> observer) { observer_ = std::move(observer); }

private:
    void notify(std::string_view name);
    void changedValue(std::string_view name);
    void replaceRun(std::string_view name, std::vector<std::string>& all, std::size_t first, std::size_t count,
                    std::vector<std::string> replacement);
    void runReaction(const Control& control, unsigned event);
    void showScreen(Screen s);

    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, bool, std::less<>> states_;
    std::map<std::string, std::vector<std::string>, std::less<>> lines_;
    std::map<std::string, bool, std::less<>> visible_;
    std::map<std::string, std::string, std::less<>> captions_;
    Screen screen_ = Screen::JobInfo;
    int progressPosition_ = 0;
    int progressMaximum_ = 100;
    std::function<void(std::string_view)> observer_;
    std::map<std::string, Untouched, std::less<>> changed_;
};

}  // namespace krb
