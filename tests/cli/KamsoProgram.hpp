// Starting the built kamso program from a test: its arguments, working
// folder and standard input chosen, its exit code and output kept.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "tests/support/ExternalTools.hpp"
#include "tests/support/TemporaryFolder.hpp"

namespace kamso::cli::testing {

struct ProgramRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void writeText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::filesystem::path sourceDir() { return KAMSO_SOURCE_TREE; }
inline std::filesystem::path examplesDir() { return sourceDir() / "examples"; }

// Runs `kamso ARGS` (ARGS as shell words) in `folder`; stdin from `input`
// when given.
inline ProgramRun runKamso(const std::string& args, const std::filesystem::path& folder,
                           const std::string& input = "") {
  const ::kamso::testing::TemporaryFolder streams;
  std::string command = "cd " + ::kamso::testing::quoted(folder.string()) + " && " KAMSO_PROGRAM_PATH " " + args;
  command += " >" + ::kamso::testing::quoted((streams.path() / "out").string());
  command += " 2>" + ::kamso::testing::quoted((streams.path() / "err").string());
  command += " <" + (input.empty() ? std::string("/dev/null") : ::kamso::testing::quoted(input));
  const int status = std::system(command.c_str());
  ProgramRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = readText(streams.path() / "out");
  run.err = readText(streams.path() / "err");
  return run;
}

}  // namespace kamso::cli::testing
