// The kamso program: checks and prints transfer documents through the
// plug-in, as a host loads it.
#include "cli/Commands.hpp"

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig keeps its configuration to the end of the process; a sanitizer
// build of the program would report that as a leak after every print.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_options() {
  return "print_suppressions=0";
}
#endif

int main(int argc, char** argv) { return kamso::cli::runKamso(argc, argv); }
