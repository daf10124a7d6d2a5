// The one zlib inflation: a whole stream into the room the caller grants,
// every failure an answer with what arrived, never a throw.
#include "platform/ZlibInflate.hpp"

#include <cstddef>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <zlib.h>

namespace kamso::platform {
namespace {

std::string packed(const std::string& text) {
  uLongf length = compressBound(static_cast<uLong>(text.size()));
  std::string bytes(length, '\0');
  if (compress(reinterpret_cast<Bytef*>(bytes.data()), &length, reinterpret_cast<const Bytef*>(text.data()),
               static_cast<uLong>(text.size())) != Z_OK) {
    throw std::runtime_error("compress failed");
  }
  bytes.resize(length);
  return bytes;
}

const std::string kText = "Kennzahl 81;Zeile 13\nKennzahl 86;Zeile 14\n";  // 42 bytes

// The deflate data of the stream with one byte changed: the stream's check
// value no longer matches what it inflates to.
std::string corrupted() {
  std::string bytes = packed(kText);
  bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x55);
  return bytes;
}

struct InflateCase {
  const char* name;
  std::string bytes;
  std::size_t room;
  int code;
  // The text's first bytes that arrive; unset where the damage leaves what
  // arrived before it to zlib.
  std::optional<std::size_t> written;
};

void PrintTo(const InflateCase& c, std::ostream* out) { *out << c.name; }

class InflateTest : public ::testing::TestWithParam<InflateCase> {};

TEST_P(InflateTest, AnswersTheCodeAndWhatArrivedInTheRoomItWasGiven) {
  const InflateCase& c = GetParam();
  std::string text(c.room, '#');
  const Inflation inflation = inflateZlib(c.bytes.data(), c.bytes.size(), text);
  EXPECT_EQ(inflation.zlibCode, c.code);
  EXPECT_EQ(inflation.ok(), c.code == kZlibOk);
  EXPECT_EQ(text.size(), c.room);
  EXPECT_LE(inflation.written, c.room);
  if (c.written) {
    EXPECT_EQ(inflation.written, *c.written);
    EXPECT_EQ(text.substr(0, inflation.written), kText.substr(0, inflation.written));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Streams, InflateTest,
    ::testing::Values(
        InflateCase{"WholeStreamInItsOwnSize", packed(kText), kText.size(), kZlibOk, kText.size()},
        InflateCase{"RoomToSpare", packed(kText), kText.size() + 8, kZlibOk, kText.size()},
        InflateCase{"OneByteMoreThanTheRoom", packed(kText), kText.size() - 1, kZlibBufferError, kText.size() - 1},
        InflateCase{"NoRoomForAText", packed(kText), 0, kZlibDataError, 0},
        InflateCase{"TruncatedStream", packed(kText).substr(0, 8), kText.size(), kZlibDataError, std::nullopt},
        InflateCase{"StreamWithoutItsCheckValue", packed(kText).substr(0, packed(kText).size() - 4), kText.size() + 1,
                    kZlibDataError, kText.size()},
        InflateCase{"CorruptStream", corrupted(), kText.size(), kZlibDataError, std::nullopt},
        InflateCase{"NotAStream", "not packed at all", kText.size(), kZlibDataError, 0},
        InflateCase{"NoBytes", "", kText.size(), kZlibDataError, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ZlibInflate, AnEmptyTextInflatesIntoNoRoom) {
  const std::string bytes = packed("");
  std::string text;
  const Inflation inflation = inflateZlib(bytes.data(), bytes.size(), text);
  EXPECT_TRUE(inflation.ok());
  EXPECT_EQ(inflation.written, 0U);
  EXPECT_EQ(inflation.consumed, bytes.size());
}

TEST(ZlibInflate, NoInputAtAllIsADataError) {
  std::string text(4, '\0');
  EXPECT_EQ(inflateZlib(nullptr, 0, text).zlibCode, kZlibDataError);
}

// Bytes after the end of the stream are left alone; the answer shows how
// many the stream took, so that a caller can refuse them.
TEST(ZlibInflate, BytesAfterTheStreamAreNotTaken) {
  const std::string stream = packed(kText);
  const std::string bytes = stream + "danach";
  std::string text(kText.size(), '\0');
  const Inflation inflation = inflateZlib(bytes.data(), bytes.size(), text);
  EXPECT_TRUE(inflation.ok());
  EXPECT_EQ(text, kText);
  EXPECT_EQ(inflation.consumed, stream.size());
}

}  // namespace
}  // namespace kamso::platform
