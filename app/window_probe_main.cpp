// The window program's test build: the same program with the probes that
// make screenshots take their pictures (app/window/probe).
#include "app/window/probe/window_probe.h"
#include "window_program.h"

int main(int argc, char** argv) { return krb::windowProgram(argc, argv, krb::window::installProbes); }
