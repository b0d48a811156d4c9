// Switches of the window program's test build (kanrobe-window-probe) for the
// tools around the program (make screenshots), read from the
// environment, never from the command line:
//   KANROBE_SCREENSHOT_DIR=DIR  writes a PNG of the whole screen, then of each
//                               screen of the window, of other-equipment mode,
//                               of the colour chart and of the preview (cover,
//                               contents, a table, the schedule), as the screen
//                               shows them, to DIR (document date 2024/7/15) and quits;
//   KANROBE_FIRST_PAINT=1       prints the wall-clock time of the window's
//                               first paint (nanoseconds since the epoch) and quits.
#pragma once

namespace krb::window {

class Tkoujikeikaku;
void installProbes(Tkoujikeikaku& window);

}  // namespace krb::window
