// The frame keeps the host's logger and settings factories from its first
// lookup on, so the small host offers them before any test runs; the reader's
// tests need the XML parser, which the host initialises.
#include "host/HostServices.hpp"
#include "tests/support/ParserTestMain.hpp"

int main(int argc, char** argv) {
  kamso::host::offerHostFactories();
  return vimo::testsupport::runTestsWithParser(argc, argv);
}
