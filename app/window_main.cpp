// The window program as users have it.
#include "window_program.h"

int main(int argc, char** argv) { return krb::windowProgram(argc, argv, {}); }
