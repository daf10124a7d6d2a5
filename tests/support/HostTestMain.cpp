// The main of the test folders whose code logs through the host or reads XML:
// the frame keeps the host's logger and settings factories from its first
// lookup on, so the small host offers them before any test runs, and the XML
// parser is initialised once for the process, as a host does.
#include "host/HostServices.hpp"
#include "tests/support/ParserTestMain.hpp"

int main(int argc, char** argv) {
  kamso::host::offerHostFactories();
  return vimo::testsupport::runTestsWithParser(argc, argv);
}
