// Compiled as a chapter is (layers_enforced_test): the command line lies
// above the chapters, so its header must not be found.
#include "app/cli/command_line.h"
