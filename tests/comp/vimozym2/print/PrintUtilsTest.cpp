// The print template record's forms of the page description and the label.
#include "comp/vimozym2/print/PrintUtils.hpp"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include <zlib.h>

#include <gtest/gtest.h>

#include "host/HostContext.hpp"

namespace vimo::zym2::PrintUtils {
namespace {

const std::string kTemplate = "<?xml version=\"1.0\"?><vimoprint tq-label=\"6.0\"/>";

// Compresses `text` into a zlib stream, standing in for the built-in template. The length of the
// text is not returned, so callers must supply it themselves to inflate the bytes again.
std::vector<unsigned char> packed(const std::string& text) {
  // The worst-case size, which `compress` needs as room; it replaces `length` with the number of
  // bytes really written.
  uLongf length = compressBound(static_cast<uLong>(text.size()));
  std::vector<unsigned char> bytes(length);
  EXPECT_EQ(
      compress(bytes.data(), &length, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size())),
      Z_OK);
  // Cuts off the unused tail, so that `bytes.size()` is the length of the packed data.
  bytes.resize(length);
  return bytes;
}

// Only the file name and the version enter the label, joined by "*"; both overloads must agree on
// it.
TEST(PrintTemplateRecord, LabelJoinsTheFileNameAndTheVersion) {
  const PrintTemplateRecord record{"6.0", "2026", "Kamso", "2026_kamso.xml", 0};
  EXPECT_EQ(druckvorlageInformation(record), "2026_kamso.xml*6.0");
  EXPECT_EQ(druckvorlageInformation(record), druckvorlageInformation("2026_kamso.xml", "6.0"));
}

struct SizeCase {
  const char* name;
  std::size_t unpackedSize;
  bool usable;
};

void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }

class RecordPageDescription : public ::testing::TestWithParam<SizeCase> {};

// Without an external template the built-in one is inflated to the record's
// size, and only the true size inflates.
TEST_P(RecordPageDescription, InflatesToTheRecordsUnpackedSize) {
  const std::vector<unsigned char> bytes = packed(kTemplate);
  const PrintTemplateRecord record{"6.0", "2026", "Kamso", "2026_kamso.xml", GetParam().unpackedSize};
  ::kamso::host::HostContext withoutSettings;
  // Old content shows that the output is replaced even when the call fails.
  std::string out = "alt";
  EXPECT_EQ(getPageDescription(withoutSettings, bytes.data(), bytes.size(), record, out), GetParam().usable);
  // Holds for failures too: TooSmall leaves a text one byte short of the template, None an empty
  // one. Hence callers must go by the result, not by the size.
  EXPECT_EQ(out.size(), record.unpackedSize);
  if (GetParam().usable) {
    EXPECT_EQ(out, kTemplate);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RecordPageDescription,
                         ::testing::Values(SizeCase{"TrueSize", kTemplate.size(), true},
                                           SizeCase{"TooSmall", kTemplate.size() - 1, false},
                                           SizeCase{"None", 0, false}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vimo::zym2::PrintUtils
