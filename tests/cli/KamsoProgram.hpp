// Starting the built kamso program from a test: its arguments, working
// folder and standard input chosen, its exit code and output kept.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "tests/support/ExternalTools.hpp"
#include "tests/support/FileText.hpp"
#include "tests/support/TemporaryFolder.hpp"

namespace kamso::cli::testing {

struct ProgramRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

using ::kamso::testing::readFileText;

inline void writeText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::filesystem::path sourceDir() { return KAMSO_SOURCE_TREE; }
inline std::filesystem::path examplesDir() { return sourceDir() / "examples"; }

// The bundled example of one valid block.
inline std::string validDocument() { return readFileText(examplesDir() / "valid.xml"); }

// The text with the first `from` replaced by `to`; `from` must be there.
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

// The text with its first element `name` (written "<name>") and all in it
// taken out; the element must be there.
inline std::string withoutElement(std::string text, const std::string& name) {
  const std::size_t begin = text.find("<" + name + ">");
  const std::string end = "</" + name + ">";
  return text.erase(begin, text.find(end, begin) + end.size() - begin);
}

// Runs `kamso ARGS` (ARGS as shell words) in `folder`; stdin from `input`
// when given, stdout into `output` when given (run.out stays empty then).
inline ProgramRun runKamso(const std::string& args, const std::filesystem::path& folder, const std::string& input = "",
                           const std::string& output = "") {
  const ::kamso::testing::TemporaryFolder streams;
  std::string command = "cd " + ::kamso::testing::quoted(folder.string()) + " && " KAMSO_PROGRAM_PATH " " + args;
  command += " >" + ::kamso::testing::quoted(output.empty() ? (streams.path() / "out").string() : output);
  command += " 2>" + ::kamso::testing::quoted((streams.path() / "err").string());
  command += " <" + (input.empty() ? std::string("/dev/null") : ::kamso::testing::quoted(input));
  const int status = std::system(command.c_str());
  ProgramRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = readFileText(streams.path() / "out");
  run.err = readFileText(streams.path() / "err");
  return run;
}

}  // namespace kamso::cli::testing
