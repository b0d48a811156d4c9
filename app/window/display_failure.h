// Qt ends the program (a fatal message, then abort) inside QApplication's
// constructor when no platform plugin starts: DISPLAY naming no X server,
// WAYLAND_DISPLAY no compositor, an unknown QT_QPA_PLATFORM. While one of
// these lives, Qt's messages are held back, and a fatal one ends the program
// with one line that says why and exit 1 instead.
#pragma once

#include <QtGlobal>
#include <string>

namespace krb::window {

// The one line on standard error that says the window has no display, and why.
void sayNoDisplay(const std::string& why);

class DisplayFailure {
public:
    DisplayFailure();
    // The application stands: Qt's messages held back go out as they came.
    ~DisplayFailure();
    DisplayFailure(const DisplayFailure&) = delete;
    DisplayFailure& operator=(const DisplayFailure&) = delete;

private:
    QtMessageHandler previous_;
};

}  // namespace krb::window
