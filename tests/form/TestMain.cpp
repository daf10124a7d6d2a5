// The print data log through the host, and the renderer reads its page
// descriptions with the XML parser: the small host offers its factories and
// the parser is initialised before any test runs, as a host does.
#include "host/HostServices.hpp"
#include "tests/support/ParserTestMain.hpp"

int main(int argc, char** argv) {
  kamso::host::offerHostFactories();
  return vimo::testsupport::runTestsWithParser(argc, argv);
}
