// Hidden switches for the tools around the program, read from the
// environment, never from the command line:
//   KANROBE_SCREENSHOT_DIR=DIR  writes a PNG of each screen and of
//                               other-equipment mode to DIR and quits;
//   KANROBE_FIRST_PAINT=1       prints the wall-clock time of the window's
//                               first paint (nanoseconds since the epoch) and quits.
#pragma once

namespace krb::window {

class Tkoujikeikaku;
void installProbes(Tkoujikeikaku& window);

}  // namespace krb::window
