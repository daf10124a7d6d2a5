// The schema tests parse with Xerces, which the test process initialises.
#include "tests/support/ParserTestMain.hpp"

int main(int argc, char** argv) { return vimo::testsupport::runTestsWithParser(argc, argv); }
