// Shell commands from a test, and reading a PDF back the way a person's
// tools do: its text through poppler's pdftotext, its structure through
// qpdf --check, a page as PNG through pdftoppm, its words' boxes through
// pdftotext -bbox.
#pragma once

#include <cstdio>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace kamso::testing {

struct CommandResult {
  int exitCode = -1;
  std::string output;
};

// Runs the shell command; its stdout and exit code.
inline CommandResult runCommand(const std::string& command) {
  CommandResult result;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, read);
  const int status = ::pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

inline std::string quoted(const std::string& path) { return "'" + path + "'"; }

// The PDF's text in reading order; empty when pdftotext fails.
inline std::string pdfText(const std::string& pdf) {
  const CommandResult result = runCommand("pdftotext -enc UTF-8 -layout " + quoted(pdf) + " - 2>/dev/null");
  return result.exitCode == 0 ? result.output : "";
}

// qpdf's verdict: 0 for a valid file.
inline int qpdfCheck(const std::string& pdf) {
  return runCommand("qpdf --check " + quoted(pdf) + " >/dev/null 2>&1").exitCode;
}

// Renders page 1 to `<pngStem>.png`; pdftoppm's exit code.
inline int renderFirstPage(const std::string& pdf, const std::string& pngStem) {
  return runCommand("pdftoppm -png -r 60 -f 1 -l 1 -singlefile " + quoted(pdf) + " " + quoted(pngStem) + " 2>/dev/null")
      .exitCode;
}

// The first page's size and each word's box, in points from its page's top
// left, as pdftotext -bbox gives them.
struct WordBox {
  std::string word;
  double xMin, yMin, xMax, yMax;
};

inline std::vector<WordBox> wordBoxes(const std::string& pdf, double& width, double& height) {
  const std::string html = runCommand("pdftotext -bbox " + quoted(pdf) + " -").output;
  std::smatch size;
  if (std::regex_search(html, size, std::regex("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""))) {
    width = std::stod(size[1]);
    height = std::stod(size[2]);
  }
  std::vector<WordBox> boxes;
  const std::regex word(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
  for (std::sregex_iterator it(html.begin(), html.end(), word), last; it != last; ++it) {
    boxes.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  }
  return boxes;
}

}  // namespace kamso::testing
