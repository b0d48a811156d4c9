// Starts the main window and runs the event loop until it is closed.
#pragma once

#include <functional>
#include <string>

namespace krb {

namespace window {
class Tkoujikeikaku;
}

struct WindowOptions {
    std::string projectFile;     // opened when the window is first shown (may be empty)
    std::string settingsFolder;  // the folder of krb.ini
    std::string executablePath;
    std::string guide;           // the user's guide that F1 opens
    std::function<void(window::Tkoujikeikaku&)> beforeShow;  // what a test build adds to the window
};

int runWindow(int argc, char** argv, const WindowOptions& options);

}  // namespace krb
