// Payloads from outside must not make the reader open files, expand entities
// or take memory out of proportion to the payload.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "rules-runtime/core/KelbonRulesException.hpp"
#include "rules-runtime/xml/QXMLReader.hpp"
#include "tests/rules-runtime/xml/AllocationCounting.hpp"
#include "tests/support/CountingMemoryManager.hpp"
#include "tests/support/HostileDocuments.hpp"
#include "tests/support/PayloadDocument.hpp"
#include "tests/support/ReaderTesting.hpp"
#include "tests/support/WatchedFile.hpp"
#include "util/xml/DocumentTypeRefusal.hpp"

namespace kelbonrules_54_0 {
namespace {

using testing::Config;
using ::testing::IsEmpty;
using testing::ReadSinks;

// Prefix of the messages the reader throws for a failed parse; the tests use it to tell the reason
// that follows from the bare prefix.
constexpr const char* kParseFailure = "Fehler beim Parsen des qXMLs: ";
const std::string kRefused = std::string(kParseFailure) + vimo::util::xml::kDocumentTypeRefused;

// What a read may take beyond the payload's own size, per byte of payload
// and for the parser's set-up.
constexpr std::size_t kBytesPerPayloadByte = 4;
// 4 MiB. The shift is done in std::size_t, like the sum it enters.
constexpr std::size_t kFixedBytes = std::size_t{4} << 20;

// Each test gets a fresh watched file and measures a read against the memory held just before it.
class ReaderHostileTest : public ::testing::Test {
 protected:
  // Reads the payload and returns the reader's exception text, "" when the
  // read succeeded. Checks that the file stayed untouched and that the
  // parser's memory and the heap together stayed within the bound.
  std::string readWatched(const std::string& payload, ReadSinks& read) {
    auto& parser = vimo::testsupport::parserMemory();
    const std::size_t parserBefore = parser.heldBytes();
    const std::size_t heapBefore = testing::heldHeapBytes();
    // Resetting sets both peaks back to what is held now, so earlier reads and the payload, which
    // is already built, do not count.
    parser.resetPeak();
    testing::resetHeapPeak();
    std::string failure;
    try {
      read.read(Config::MetaModel, payload);
    } catch (const XMLException& e) {
      failure = e.what();
    }
    // The two peaks may fall at different moments, so their sum can exceed what was held at once,
    // but never understates it.
    const std::size_t taken = (parser.peakBytes() - parserBefore) + (testing::peakHeapBytes() - heapBefore);
    EXPECT_LT(taken, kFixedBytes + kBytesPerPayloadByte * payload.size()) << "payload of " << payload.size();
    EXPECT_FALSE(file.wasOpened());
    return failure;
  }

  void expectRefused(const std::string& payload, const std::string& failure) {
    ReadSinks read;
    EXPECT_EQ(readWatched(payload, read), failure);
    // A refusal must come before any value is delivered, not merely end the read with an
    // exception.
    EXPECT_THAT(read.daten.values, IsEmpty());
  }

  // The content works as an external DTD that declares `secret`, and the file would also be opened
  // as a plain external entity, so either way of following a reference shows up in wasOpened.
  vimo::testsupport::WatchedFile file{"<!ENTITY secret \"geheim\">geheim"};
};

TEST_F(ReaderHostileTest, ExternalEntityOnALocalFile) {
  expectRefused("<?xml version=\"1.0\"?>\n<!DOCTYPE R [\n <!ENTITY x SYSTEM \"" + file.uri() +
                    "\">\n]>\n<R version=\"1\"><L>&x;</L></R>",
                kRefused);
  // The second form names the file by its bare path and uses the entity in an attribute value.
  expectRefused("<!DOCTYPE R [<!ENTITY x SYSTEM \"" + file.path() + "\">]><R version=\"&x;\"/>", kRefused);
}

// Covers the external subset with a system and a public identifier, and a parameter entity that
// would pull the file into the internal subset.
TEST_F(ReaderHostileTest, ExternalDtdAndParameterEntity) {
  expectRefused("<!DOCTYPE R SYSTEM \"" + file.uri() + "\"><R version=\"1\"><L>&secret;</L></R>", kRefused);
  expectRefused("<!DOCTYPE R PUBLIC \"-//x//y\" \"" + file.uri() + "\"><R/>", kRefused);
  expectRefused("<!DOCTYPE R [<!ENTITY % p SYSTEM \"" + file.uri() + "\"> %p;]><R>&secret;</R>", kRefused);
}

TEST_F(ReaderHostileTest, NestedEntityExpansion) {
  expectRefused(vimo::testsupport::nestedEntityDocument("R", "<R version=\"1\"><L>&lol9;</L></R>"), kRefused);
}

// The declaration is refused for being there at all, even with no entity and no external name, and
// also after a comment.
TEST_F(ReaderHostileTest, EmptyDocumentTypeDeclaration) {
  expectRefused("<!DOCTYPE R><R version=\"1\"><L>1</L></R>", kRefused);
  expectRefused("<?xml version=\"1.0\"?><!-- Kommentar --><!DOCTYPE R><R/>", kRefused);
}

// Without a document type declaration the refusal does not apply; the parser itself rejects the
// unknown entity, so only the prefix is fixed.
TEST_F(ReaderHostileTest, UndeclaredEntityIsAParseError) {
  ReadSinks read;
  EXPECT_THAT(readWatched("<R version=\"1\"><L>&secret;</L></R>", read), ::testing::StartsWith(kParseFailure));
}

TEST_F(ReaderHostileTest, InvalidUtf8) {
  ReadSinks read;
  // C3 opens a two-byte sequence and needs a byte from 80 to BF next, but "(" is 28.
  const std::string failure = readWatched("<R version=\"1\"><L>ok</L><M>\xC3(</M></R>", read);
  EXPECT_THAT(failure, ::testing::StartsWith(kParseFailure));
  // The message must carry a reason after the prefix.
  EXPECT_GT(failure.size(), std::string(kParseFailure).size());
}

TEST_F(ReaderHostileTest, TruncatedDocument) {
  const std::string payload = vimo::testsupport::makePayload(100);
  ReadSinks read;
  const std::string failure = readWatched(payload.substr(0, payload.size() / 2), read);
  EXPECT_THAT(failure, ::testing::StartsWith(kParseFailure));
  EXPECT_GT(failure.size(), std::string(kParseFailure).size());
  // Values read before the break stay in the sink, so a caller must not take their presence as a
  // sign of success.
  EXPECT_FALSE(read.daten.values.empty());
}

// Here the depth includes R: nested(3) is R, a, a. The loops start at 1 for that reason.
std::string nested(std::size_t depth) {
  std::string payload = "<R version=\"1\">";
  for (std::size_t i = 1; i < depth; ++i) {
    payload += "<a>";
  }
  payload += "v";
  for (std::size_t i = 1; i < depth; ++i) {
    payload += "</a>";
  }
  return payload + "</R>";
}

TEST_F(ReaderHostileTest, HundredThousandNestingLevels) {
  expectRefused(nested(100000), kParseFailure + QXMLReader::nestingRefusedMessage());
}

TEST_F(ReaderHostileTest, NestingUpToTheBoundIsRead) {
  ReadSinks read;
  EXPECT_EQ(readWatched(nested(QXMLReader::kMaxNestingDepth), read), "");
  ASSERT_EQ(read.daten.values.size(), 1u);
  // One level more is refused, which places the bound exactly at kMaxNestingDepth.
  expectRefused(nested(QXMLReader::kMaxNestingDepth + 1), kParseFailure + QXMLReader::nestingRefusedMessage());
}

// A large value is data, not an attack: it is read whole, in memory that
// grows with it.
TEST_F(ReaderHostileTest, TenMegabyteValue) {
  // 10 MiB, so the bound for this read is about 44 MiB: 4 fixed plus 4 times the payload.
  const std::string value(10 << 20, 'x');
  ReadSinks read;
  EXPECT_EQ(readWatched("<R version=\"1\"><L>" + value + "</L></R>", read), "");
  ASSERT_EQ(read.daten.values.size(), 1u);
  // EXPECT_TRUE on the comparison keeps a failure from printing two texts of 10 MiB. The path
  // begins with the model's name for the root, not with the R of the payload.
  EXPECT_TRUE(read.daten.values[0] == "/Anmeldungssteuern/L[1,1]=" + value);
}

// Schema hints are read as attributes; the schemas they name are not loaded.
TEST_F(ReaderHostileTest, SchemaLocationsAreNotFollowed) {
  // One hint is a URI on the root, the other a bare path on the leaf; readWatched checks that
  // neither opens the file.
  ReadSinks read;
  EXPECT_EQ(readWatched("<R xmlns=\"urn:a\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                        "xsi:schemaLocation=\"urn:a " +
                            file.uri() + "\" version=\"1\"><L xsi:noNamespaceSchemaLocation=\"" + file.path() +
                            "\">1</L></R>",
                        read),
            "");
  EXPECT_THAT(read.daten.values, ::testing::ElementsAre("/Anmeldungssteuern/L[1,1]=1"));
}

}  // namespace
}  // namespace kelbonrules_54_0
