// The processing information: lookups from the front by exact key, the typed
// readers with their defaults and failures, and the service whose first set
// of a key wins.
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include "comp/vimozym2/services/DataProcessingInfo.hpp"
#include "comp/vimozym2/services/ProcessingInfoService.hpp"
#include "host/HostContext.hpp"

namespace vimo::zym2 {
namespace {

struct MultipleDataCase {
  const char* name;
  ProcessingInformation information;
  // Empty for a value that cannot be read.
  std::optional<std::uint32_t> maximum;
};

void PrintTo(const MultipleDataCase& c, std::ostream* out) { *out << c.name; }

class AllowMultipleDataTest : public ::testing::TestWithParam<MultipleDataCase> {};

// Checks the method and the free function side by side, so that the two ways of reading the same
// key cannot drift apart.
TEST_P(AllowMultipleDataTest, ReadsTheFirstEntryOfTheExactKey) {
  const MultipleDataCase& c = GetParam();
  const DataProcessingInfo info(c.information);
  // Starts as true so that the later false proves that getUnsigned wrote it.
  bool found = true;
  if (c.maximum) {
    EXPECT_EQ(info.getAllowMultipleData(), *c.maximum);
    EXPECT_EQ(allowMultipleDataOf(c.information), *c.maximum);
  } else {
    EXPECT_THROW(info.getAllowMultipleData(), boost::bad_lexical_cast);
    EXPECT_THROW(allowMultipleDataOf(c.information), boost::bad_lexical_cast);
    // The same unreadable value that throws above is reported here as 0 with found false:
    // getUnsigned swallows the conversion error.
    EXPECT_EQ(info.getUnsigned(kKeyAllowMultipleData, found), 0u);
    EXPECT_FALSE(found);
  }
}

// A missing key allows 1, and a key in other case counts as missing. 4294967295 is the largest
// 32-bit value; one more is refused. "-1" must be refused as well, although a plain lexical_cast
// to an unsigned type would wrap it round to a large number. In FirstOfTwo the unreadable second
// entry does no harm because it is not read.
INSTANTIATE_TEST_SUITE_P(
    Lists, AllowMultipleDataTest,
    ::testing::Values(MultipleDataCase{"Missing", {{"datenArt", "Kamso"}}, 1u},
                      MultipleDataCase{"Largest", {{"allowMultipleData", "4294967295"}}, 4294967295u},
                      MultipleDataCase{"FirstOfTwo", {{"allowMultipleData", "3"}, {"allowMultipleData", "x"}}, 3u},
                      MultipleDataCase{"KeyOfOtherCase", {{"AllowMultipleData", "7"}}, 1u},
                      MultipleDataCase{"Letters", {{"allowMultipleData", "viele"}}, std::nullopt},
                      MultipleDataCase{"Negative", {{"allowMultipleData", "-1"}}, std::nullopt},
                      MultipleDataCase{"BeyondRange", {{"allowMultipleData", "4294967296"}}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing entry and an empty one both fall back to 'F'. Otherwise the first byte of the first
// entry counts, so "Land" gives 'L' and the later "F" is ignored.
TEST(DataProcessingInfo, ValidReceiverIsTheFirstByteOrTaxOffice) {
  EXPECT_EQ(DataProcessingInfo(ProcessingInformation{}).getValidReceiver(), 'F');
  EXPECT_EQ(DataProcessingInfo(ProcessingInformation{{"validReceiver", ""}}).getValidReceiver(), 'F');
  EXPECT_EQ(
      DataProcessingInfo(ProcessingInformation{{"validReceiver", "Land"}, {"validReceiver", "F"}}).getValidReceiver(),
      'L');
}

TEST(DataProcessingInfo, GetUnsignedTellsWhetherItFoundANumber) {
  const DataProcessingInfo info({{"anzahl", "12"}, {"leer", ""}});
  bool found = false;
  EXPECT_EQ(info.getUnsigned("anzahl", found), 12u);
  EXPECT_TRUE(found);
  EXPECT_EQ(info.getUnsigned("leer", found), 0u);
  EXPECT_FALSE(found);
  // Set back to true, since it is already false from the empty value and the next check would
  // otherwise prove nothing.
  found = true;
  EXPECT_EQ(info.getUnsigned("fehlt", found), 0u);
  EXPECT_FALSE(found);
}

TEST(DataProcessingInfo, HoldsACopyWithOrderAndDuplicates) {
  ProcessingInformation source{{"b", "1"}, {"a", "2"}, {"b", "3"}};
  DataProcessingInfo info(source);
  // Emptying the source shows that the information does not refer to it.
  source.clear();
  const ProcessingInformation expected{{"b", "1"}, {"a", "2"}, {"b", "3"}};
  EXPECT_EQ(info.getInformation(), expected);
  // Equal addresses: both accessors refer to the one held list, so a change made through the first
  // is seen through the second.
  EXPECT_EQ(&info.getInformationConst(), &info.getInformation());
}

TEST(ProcessingInfoService, TheFirstSetOfAKeyWinsAndUnknownKeysLeaveTheOutputAlone) {
  kamso::host::ContextRecord record;
  {
    // The inner block ends the service's life before the deletion count is read. The starting
    // entries obey the same rule as set: the first "isBetaVersion" wins.
    const std::unique_ptr<ProcessingInfoService> service(ProcessingInfoService::create(
        new kamso::host::HostContext(nullptr, &record), {{"isBetaVersion", "false"}, {"isBetaVersion", "true"}}));
    service->set("datenArt", "Kamso");
    service->set("datenArt", "Andere");
    std::string value;
    EXPECT_TRUE(service->get("isBetaVersion", value));
    EXPECT_EQ(value, "false");
    EXPECT_TRUE(service->get("datenArt", value));
    EXPECT_EQ(value, "Kamso");
    // A marker for the failed lookup; "datenart" differs from the stored key only in case.
    value = "vorher";
    EXPECT_FALSE(service->get("datenart", value));
    EXPECT_EQ(value, "vorher");
  }
  EXPECT_EQ(record.deletions, 1);
}

}  // namespace
}  // namespace vimo::zym2
