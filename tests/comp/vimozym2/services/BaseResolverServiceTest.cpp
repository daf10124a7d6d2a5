// The schema resolver: the versions of URIs, the version rule over the
// envelope, base-schema and schema-version entries, registration and the
// lookup of registered schemas, with exact and bare names.
#include "comp/vimozym2/services/BaseResolverService.hpp"

#include <cstdint>
#include <thread>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/vimozym2/base/HostLog.hpp"
#include "host/HostContext.hpp"
#include "tests/support/LoggingFixture.hpp"

namespace vimo::zym2 {
namespace {

using kamso::host::ContextRecord;
using kamso::host::HostContext;
using kamso::host::HostLogger;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct UriVersionCase {
  const char* uri;
  // 0 when the URI carries no version prefix; such an entry is later treated as valid for any
  // version.
  int version;
};

void PrintTo(const UriVersionCase& c, std::ostream* out) { *out << '"' << c.uri << '"'; }

class TransferHeaderVersionOfUri : public ::testing::TestWithParam<UriVersionCase> {};

TEST_P(TransferHeaderVersionOfUri, FollowsThePrefix) {
  EXPECT_EQ(transferHeaderVersionOfUri(GetParam().uri), GetParam().version);
}

INSTANTIATE_TEST_SUITE_P(Uris, TransferHeaderVersionOfUri,
                         ::testing::Values(UriVersionCase{"vimo://th11/a.xsd", 11},
                                           UriVersionCase{"vimo://th12/header/b.xsd", 12},
                                           UriVersionCase{"vimo://th11/", 11}, UriVersionCase{"vimo://a.xsd", 0},
                                           UriVersionCase{"vimo://TH11/a.xsd", 0},
                                           UriVersionCase{"vimo://th11a.xsd", 0},
                                           UriVersionCase{"x/vimo://th12/a.xsd", 0}, UriVersionCase{"", 0}));

constexpr const char* kTh11 = "vimo://th11/umschlag11.xsd";
constexpr const char* kTh12 = "vimo://th12/umschlag12.xsd";
// Must stay the two URIs above joined by a semicolon, since the expected answers compare against
// those constants.
constexpr const char* kEnvelopes = "vimo://th11/umschlag11.xsd;vimo://th12/umschlag12.xsd";

// Ownership of the new context passes to the resolver. A null list means no entries, which differs
// from "", a list with one empty entry.
std::unique_ptr<BaseResolverService> resolverOf(const char* envelopes, const char* bases, const char* version) {
  return std::make_unique<BaseResolverService>(new HostContext(), envelopes, bases, version);
}

// The answer of one of the two URI lookups; none leaves the out-parameter
// untouched.
std::optional<std::string> lookUp(const BaseResolverService& resolver,
                                  bool (BaseResolverService::*lookup)(std::string&) const) {
  // A marker no list contains, so that a write by a failing lookup shows up.
  std::string uri = "unberuehrt";
  // Calling through a member pointer lets the envelope and the base-schema lookup share the check
  // below; the inner parentheses are required because the call binds tighter than .*.
  if (!(resolver.*lookup)(uri)) {
    EXPECT_EQ(uri, "unberuehrt");
    return std::nullopt;
  }
  return uri;
}

std::optional<std::string> envelopeOf(const BaseResolverService& resolver) {
  return lookUp(resolver, &BaseResolverService::getNutzdatenSchema);
}

std::optional<std::string> baseOf(const BaseResolverService& resolver) {
  return lookUp(resolver, &BaseResolverService::getBasisSchema);
}

// A URI list, a transfer-header version, the envelope the service answers
// with and the lines it logs on the way.
struct ListCase {
  const char* name;
  // Null for no list at all.
  const char* list;
  int version;
  // nullopt means that the lookup answered false; an empty string is a real answer, as the empty
  // list shows.
  std::optional<std::string> answer;
  // The complete expected log in order, so an empty list demands silence.
  std::vector<HostLogger::Line> log;
};

void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one LoggingTest already has.
class ResolverVersionRule : public testing::LoggingTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ResolverVersionRule, AnswersTheEnvelopeOfTheVersion) {
  // Set up before the resolver is made, so that lines logged during construction are caught as
  // well as those of the lookup.
  logWithThreshold(0);
  const auto resolver = resolverOf(GetParam().list, nullptr, nullptr);
  resolver->setTransferHeaderVersion(GetParam().version);
  EXPECT_EQ(envelopeOf(*resolver), GetParam().answer);
  EXPECT_EQ(lines(), GetParam().log);
}

// Built as std::string because a logged line holds its text that way.
const std::string kDuplicateEnvelope(kLogDuplicateNutzdatenSchema);
const std::string kAmbiguousEnvelope(kLogAmbiguousNutzdatenSchema);

INSTANTIATE_TEST_SUITE_P(
    Lists, ResolverVersionRule,
    ::testing::Values(ListCase{"Version11", kEnvelopes, 11, kTh11, {}},
                      ListCase{"Version12", kEnvelopes, 12, kTh12, {}},
                      ListCase{"Version13HasNone", kEnvelopes, 13, std::nullopt, {}},
                      ListCase{"NoListNoAnswer", nullptr, 11, std::nullopt, {}},
                      ListCase{
                          "AnyVersionEntryAloneAnswersVersion13", "vimo://umschlag.xsd", 13, "vimo://umschlag.xsd", {}},
                      ListCase{"FirstOfTwoOfOneVersionStays",
                               "vimo://th12/erster.xsd;vimo://th12/zweiter.xsd",
                               12,
                               "vimo://th12/erster.xsd",
                               {{kLogError, kDuplicateEnvelope}}},
                      ListCase{"TrailingSeparatorMakesAnAmbiguousEmptyEntry",
                               "vimo://th11/umschlag11.xsd;",
                               11,
                               std::nullopt,
                               {{kLogError, kAmbiguousEnvelope}}},
                      ListCase{"EmptyListIsOneEmptyEntryOfAnyVersion", "", 12, "", {}}),
    [](const ::testing::TestParamInfo<ListCase>& test) { return std::string(test.param.name); });

class ResolverService : public testing::LoggingTest {};

TEST_F(ResolverService, BaseSchemasGoToTheirOwnMapWithTheirOwnMessages) {
  HostLogger& log = logWithThreshold(0);
  // Three entries give two errors: the second repeats version 11 and is dropped, then the third,
  // of version 0, stands beside the first and makes the lookup ambiguous. The envelope lookup
  // between them adds no line, its map being empty.
  const auto resolver = resolverOf(nullptr, "vimo://th11/basis.xsd;vimo://th11/noch.xsd;vimo://basis.xsd", nullptr);
  EXPECT_EQ(envelopeOf(*resolver), std::nullopt);
  EXPECT_EQ(baseOf(*resolver), std::nullopt);
  EXPECT_THAT(log.lines(), ElementsAre(HostLogger::Line{kLogError, std::string(kLogDuplicateBasisSchema)},
                                       HostLogger::Line{kLogError, std::string(kLogAmbiguousBasisSchema)}));

  // Nothing but a base schema is given, so the envelope lookup must stay without an answer even
  // under the matching version.
  const auto single = resolverOf(nullptr, "vimo://th12/basis.xsd", nullptr);
  single->setTransferHeaderVersion(12);
  EXPECT_EQ(baseOf(*single), "vimo://th12/basis.xsd");
  EXPECT_EQ(envelopeOf(*single), std::nullopt);
}

TEST_F(ResolverService, SchemaVersionFollowsTheVersionRuleOrIsNN) {
  HostLogger& log = logWithThreshold(0);
  // A version given as plain text holds for any transfer-header version, so switching to 13 does
  // not lose it.
  const auto given = resolverOf(kEnvelopes, nullptr, "Form (1.0)");
  given->setTransferHeaderVersion(13);
  EXPECT_EQ(given->getSchemaVersion(), "Form (1.0)");
  EXPECT_EQ(resolverOf(kEnvelopes, nullptr, nullptr)->getSchemaVersion(), "NN");

  // The map constructor takes versions explicitly. No version is set here, so the starting version
  // 11 picks "elf".
  const BaseResolverService byVersion(new HostContext(), {}, {}, {{11, "elf"}, {12, "zwoelf"}});
  EXPECT_EQ(byVersion.getSchemaVersion(), "elf");
  // The entry for 12 does not match the current version 11, yet its presence is enough to make the
  // entry of version 0 ambiguous. The answer falls back to "NN" with a logged error, while the
  // absent version above gave "NN" without one.
  const BaseResolverService ambiguous(new HostContext(), {}, {}, {{0, "alle"}, {12, "zwoelf"}});
  EXPECT_EQ(ambiguous.getSchemaVersion(), "NN");
  EXPECT_THAT(log.lines(), ElementsAre(HostLogger::Line{kLogError, std::string(kLogAmbiguousSchemaVersion)}));
}

TEST_F(ResolverService, MapConstructorStartsAtVersion11WithoutSchemas) {
  const BaseResolverService resolver(new HostContext(), {{11, kTh11}, {12, kTh12}}, {}, {});
  EXPECT_EQ(resolver.getTransferHeaderVersion(), 11);
  EXPECT_EQ(envelopeOf(resolver), kTh11);
  const void* data = nullptr;
  std::size_t unpacked = 0;
  std::size_t packed = 0;
  // Knowing an envelope's URI is not having its content: streams come only from registerSchemas,
  // so even a listed URI is not resolved here.
  EXPECT_FALSE(resolver.resolve(kTh11, data, unpacked, packed));
  EXPECT_EQ(resolver.getExtraText(), "");
}

TEST_F(ResolverService, DeletesItsContextOnce) {
  // Declared before the resolver so that it is still alive when the context's deletion is counted.
  ContextRecord record;
  auto resolver = std::make_unique<BaseResolverService>(new HostContext(nullptr, &record), kEnvelopes, nullptr, "");
  EXPECT_EQ(record.deletions, 0);
  resolver.reset();
  EXPECT_EQ(record.deletions, 1);
}

// --- Registered schemas ---------------------------------------------------------

const unsigned char kBytesA[] = {1, 2, 3};
const unsigned char kBytesB[] = {4, 5};
const unsigned char kBytesC[] = {6};
const unsigned char kBytesD[] = {7, 8};
const unsigned char kBytesE[] = {9};

// Registered in this row order; "vimo://a/bogen.xsd" sorts before
// "vimo://th11/bogen.xsd", both end with "/bogen.xsd".
const unsigned char* const kData[] = {kBytesA, kBytesB, kBytesC, kBytesD, kBytesE, nullptr};
// Row i of this table belongs to row i of kData, kPacked and kUnpacked. A null pointer ends the
// rows, so a new schema goes before it in all four tables.
const char* const kUris[] = {"vimo://th11/bogen.xsd",      "vimo://a/bogen.xsd",         "vimo://Form-2026.xsd",
                             "vimo://th12/umschlag12.xsd", "vimo://th11/umschlag11.xsd", nullptr};
// These match the lengths of the byte arrays above.
const std::uint32_t kPacked[] = {3, 2, 1, 2, 1, 0};
// Made-up sizes that differ from row to row, so a mixed-up row is noticed. Nothing is unpacked;
// the resolver merely hands the number back.
const std::uint32_t kUnpacked[] = {30, 20, 10, 25, 15, 0};

std::unique_ptr<BaseResolverService> registeredResolver() {
  auto resolver = resolverOf(kEnvelopes, nullptr, nullptr);
  resolver->registerSchemas(kData, kUris, kPacked, kUnpacked);
  return resolver;
}

// A URI asked under a transfer-header version and the row it finds (-1: none).
struct ResolveCase {
  const char* name;
  int version;
  const char* uri;
  // Index into the registration tables, not the place in sorted order.
  int row;
};

void PrintTo(const ResolveCase& c, std::ostream* out) { *out << c.name; }

class ResolverResolve : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolverResolve, HandsOutTheRegisteredStreamOrNothing) {
  const auto resolver = registeredResolver();
  resolver->setTransferHeaderVersion(GetParam().version);
  // Its address and the two sizes below are markers that a failed lookup must leave unchanged.
  int marker = 0;
  const void* data = &marker;
  std::size_t unpacked = 77;
  std::size_t packed = 88;
  const bool found = resolver->resolve(GetParam().uri, data, unpacked, packed);
  if (GetParam().row < 0) {
    EXPECT_FALSE(found);
    EXPECT_EQ(data, &marker);
    EXPECT_EQ(unpacked, 77u);
    EXPECT_EQ(packed, 88u);
    // Leaves before the tables are indexed with -1.
    return;
  }
  ASSERT_TRUE(found);
  // Compares addresses, not contents: the resolver hands out the registered pointer itself, so the
  // registered arrays have to outlive its use.
  EXPECT_EQ(data, kData[GetParam().row]);
  EXPECT_EQ(unpacked, kUnpacked[GetParam().row]);
  EXPECT_EQ(packed, kPacked[GetParam().row]);
}

INSTANTIATE_TEST_SUITE_P(
    Uris, ResolverResolve,
    ::testing::Values(ResolveCase{"ExactUri", 11, "vimo://Form-2026.xsd", 2},
                      ResolveCase{"ExactUriOfVersion12UnderVersion11", 11, "vimo://th12/umschlag12.xsd", 3},
                      ResolveCase{"ExactUriUnderVersion13", 13, "vimo://th11/umschlag11.xsd", 4},
                      ResolveCase{"BareNameOfAnyVersionUnder11", 11, "Form-2026.xsd", 2},
                      ResolveCase{"BareNameOfVersion11Under11", 11, "umschlag11.xsd", 4},
                      ResolveCase{"BareNameOfVersion12Under11", 11, "umschlag12.xsd", -1},
                      ResolveCase{"BareNameUnder12", 12, "Form-2026.xsd", -1},
                      ResolveCase{"BareNameOfVersion12Under12", 12, "umschlag12.xsd", -1},
                      ResolveCase{"BareNameTakesTheFirstInByteOrder", 11, "bogen.xsd", 1},
                      ResolveCase{"PathTailAfterAPrefix", 11, "th11/bogen.xsd", 0},
                      ResolveCase{"PartOfANameIsNoName", 11, "2026.xsd", -1},
                      ResolveCase{"CaseCounts", 11, "vimo://form-2026.xsd", -1},
                      ResolveCase{"UnregisteredHeaderSchema", 11, "vimo://th11/kopf.xsd", -1},
                      ResolveCase{"EmptyUri", 11, "", -1}),
    [](const ::testing::TestParamInfo<ResolveCase>& test) { return std::string(test.param.name); });

TEST_F(ResolverService, ARepeatedUriIsLoggedAndKeepsItsFirstRegistration) {
  HostLogger& log = logWithThreshold(0);
  const auto resolver = registeredResolver();
  // Other bytes and another size under a known URI, so that the lookup below can tell which
  // registration survived.
  const unsigned char* const again[] = {kBytesE, nullptr};
  const char* const againUris[] = {"vimo://Form-2026.xsd", nullptr};
  const std::uint32_t againPacked[] = {1, 0};
  const std::uint32_t againUnpacked[] = {99, 0};
  resolver->registerSchemas(again, againUris, againPacked, againUnpacked);
  // A repeated URI is a warning, not an error as with repeated list entries.
  EXPECT_THAT(log.lines(), ElementsAre(HostLogger::Line{kLogWarning, std::string(kLogDuplicateSchema)}));

  const void* data = nullptr;
  std::size_t unpacked = 0;
  std::size_t packed = 0;
  ASSERT_TRUE(resolver->resolve("vimo://Form-2026.xsd", data, unpacked, packed));
  // Still the bytes and the size 10 of the first registration, not kBytesE and 99.
  EXPECT_EQ(data, kBytesC);
  EXPECT_EQ(unpacked, 10u);
}

TEST_F(ResolverService, LooksUpWithoutLogging) {
  HostLogger& log = logWithThreshold(0);
  const auto resolver = registeredResolver();
  const void* data = nullptr;
  std::size_t unpacked = 0;
  std::size_t packed = 0;
  // A miss by full URI and, below, one by bare name, since the two are searched differently. A
  // miss is a normal answer and must not reach the host's log.
  resolver->resolve("vimo://fehlt.xsd", data, unpacked, packed);
  resolver->resolve("fehlt.xsd", data, unpacked, packed);
  EXPECT_THAT(log.lines(), IsEmpty());
}

// Setting the version must be possible during lookups. Both versions used have an envelope, so a
// reader may see either one but must get a complete answer each time.
TEST(ResolverConcurrency, TheHostSetsTheVersionWhileOtherThreadsLookUp) {
  const auto resolver = registeredResolver();
  constexpr int kRounds = 2000;
  std::thread setter([&resolver] {
    for (int round = 0; round < kRounds; ++round) {
      // Even rounds set 12 and odd ones 11, so the version changes constantly while the readers
      // run.
      resolver->setTransferHeaderVersion(round % 2 == 0 ? 12 : 11);
    }
  });
  std::vector<std::thread> readers;
  // One counter per reader, created up front so that the references held by the threads stay valid
  // and no two threads write the same element.
  std::vector<int> unexpected(2, 0);
  for (int& count : unexpected) {
    readers.emplace_back([&resolver, &count] {
      for (int round = 0; round < kRounds; ++round) {
        const std::optional<std::string> envelope = envelopeOf(*resolver);
        // The condition binds before ?:, so this adds 1 when the answer is neither envelope,
        // including no answer at all. Counting keeps a failure to one report instead of thousands.
        count += envelope == kTh11 || envelope == kTh12 ? 0 : 1;
      }
    });
  }
  // The counters may be read only after the joins, and destroying a thread that was not joined
  // would end the program.
  setter.join();
  for (std::thread& reader : readers) {
    reader.join();
  }
  EXPECT_THAT(unexpected, ElementsAre(0, 0));
}

}  // namespace
}  // namespace vimo::zym2
