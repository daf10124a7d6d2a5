// Paths: the utility library's Windows file paths taken apart and put
// together, and the rules runtime's field paths.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules-runtime/values/FieldPaths.hpp"
#include "util/FilePath.hpp"

namespace {

// Nothing is caught here, so arbitrary bytes must pass through every FilePath operation without an
// exception.
void filePaths(const std::string& text, const std::string& other) {
  using vimo::util::FilePath;
  const FilePath path(text);
  FilePath directory;
  FilePath stem;
  FilePath extension;
  path.split(directory, stem, extension);
  (void)path.extension();
  (void)path.stem();
  (void)path.fileName();
  (void)path.parentPath();
  (void)path.extensionPosition();
  (void)path.rootEnd();
  // The edits build on one another in a copy: the appended parts meet a path whose extension has
  // already been replaced.
  FilePath changed = path;
  changed.replaceExtension(other);
  changed /= other;
  changed += other;
  changed += '.';
  std::string slashes = text;
  FilePath::toBackslashes(slashes);
}

void fieldPaths(const std::string& text, const std::string& other, std::uint64_t n) {
  namespace k = kelbonrules_54_0;
  (void)k::countSlashes(text);
  (void)k::pathDepth(text);
  (void)k::pathPrefix(text, n);
  (void)k::prependSlash(text);
  (void)k::isBelowPath(text, other);
  // The source has 0 to 15 elements while the range may start as high as 64, so requests past the
  // end are common. A text of 20 bytes gives 4 elements; with n = 3 and a 5-byte other, the range
  // 3 to 8 is asked for. std::invalid_argument is the one accepted refusal.
  const std::vector<int> source(text.size() % 16, 7);
  std::vector<int> target;
  try {
    k::copyRange(source, n, n + other.size(), target);
  } catch (const std::invalid_argument&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::uint64_t n = input.ConsumeIntegralInRange<std::uint64_t>(0, 64);
  // This takes at most 32 bytes and may stop earlier, even at none, so an empty second operand
  // occurs as well.
  const std::string other = input.ConsumeRandomLengthString(32);
  const std::string text = input.ConsumeRemainingBytesAsString();
  filePaths(text, other);
  fieldPaths(text, other, n);
  return 0;
}
