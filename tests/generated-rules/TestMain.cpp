// Test entry point: initialises the XML parser for the process.
#include "tests/support/ParserTestMain.hpp"

int main(int argc, char** argv) { return vimo::testsupport::runTestsWithParser(argc, argv); }
