// A payload block: its values by occurrence, its iterators, what equality
// compares, the header-version guard and its dump.
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/vimozym2/base/HostLog.hpp"
#include "comp/vimozym2/model/ZYMDaten.hpp"
#include "tests/support/LoggingFixture.hpp"
#include "tests/support/Zym2Testing.hpp"
#include "util/ResultCodes.hpp"
#include "util/VimoException.hpp"

namespace vimo::zym2 {
namespace {

using kamso::host::HostLogger;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::PlainIdentifier;

// Each path level has its own index, so four segments go with four indices. The two Kz81 constants
// share path and indices and differ in the Usb alone, which lets the tests show that the Usb is
// part of an occurrence's identity.
const ZYMIdentifier kStNr("/Anmeldungssteuern/Steuerfall/Kamsobogen/StNr", {1, 1, 1, 1});
const ZYMIdentifier kKz81("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz81", {1, 1, 1, 1});
const ZYMIdentifier kKz81Usb2("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz81", {1, 1, 1, 1}, 2);

// The (identifier, value) pairs an iterator runs over, in its order.
template <typename Iterator>
std::vector<std::pair<std::string, std::string>> walk(std::unique_ptr<Iterator> iterator) {
  // Takes ownership because the create functions of a block return a raw pointer that the caller
  // must delete. The iterator stands on its first entry from the start, so the loop reads the
  // current entry before it calls next().
  std::vector<std::pair<std::string, std::string>> entries;
  while (iterator->hasNext()) {
    // The iterator hands out an interface, so a ZYMIdentifier is rebuilt from name, indices and
    // Usb to get the short form: Kz81 with Usb 2 becomes "Kz81/1.1@2", and without a Usb
    // "Kz81/1.1".
    entries.emplace_back(formatIdentifierShort(ZYMIdentifier(iterator->getIdentifier()->getName(),
                                                             iterator->getIdentifier()->getIndices(),
                                                             iterator->getIdentifier()->getUsb())),
                         iterator->getWert());
    iterator->next();
  }
  return entries;
}

TEST(ZYMDatenValues, AreHeldPerOccurrenceIncludingItsUsb) {
  ZYMDaten block("/Kelbon[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]");
  block.addWert(&kKz81, "100");
  EXPECT_EQ(block.getWert(&kKz81), "100");
  // An occurrence that was never stored and a null identifier both read as an empty text. A caller
  // that must tell a missing value from a stored empty one has to ask hasWert.
  EXPECT_EQ(block.getWert(&kKz81Usb2), "");
  EXPECT_EQ(block.getWert(nullptr), "");
  // Another implementation of the identifier interface, with equal name and indices, must find the
  // same value: the lookup goes by content, not by address or concrete class.
  const PlainIdentifier foreign(kKz81.getName(), kKz81.getIndices());
  EXPECT_EQ(block.getWert(&foreign), "100");
  EXPECT_TRUE(block.hasWert(foreign));
  EXPECT_FALSE(block.hasWert(kKz81Usb2));
}

TEST(ZYMDatenValues, AddReplacesAndInsertKeeps) {
  ZYMDaten block("");
  block.addWert(&kKz81, "100");
  block.addWert(&kKz81, "200");
  EXPECT_EQ(block.getWert(&kKz81), "200");
  // insertWert leaves an existing value alone and reports that with false, whereas addWert
  // overwrites without a report.
  EXPECT_FALSE(block.insertWert(kKz81, "300"));
  EXPECT_EQ(block.getWert(&kKz81), "200");
  EXPECT_TRUE(block.insertWert(kStNr, "12345"));
  EXPECT_EQ(block.getWert(&kStNr), "12345");
}

TEST(ZYMDatenValues, RejectOccurrencesWithoutIndex) {
  ZYMDaten block("");
  // An identifier with no indices names no occurrence. Reading, testing and both ways of storing
  // refuse it with the same exception instead of treating it as absent.
  const PlainIdentifier noIndex("/A", {});
  EXPECT_THROW(block.getWert(&noIndex), std::invalid_argument);
  EXPECT_THROW(block.addWert(&noIndex, "1"), std::invalid_argument);
  EXPECT_THROW(block.hasWert(noIndex), std::invalid_argument);
  EXPECT_THROW(block.insertWert(noIndex, "1"), std::invalid_argument);
}

TEST(ZYMDatenValues, IdentifierTextFollowsTheBlockPath) {
  const ZYMDaten block("/Kelbon[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]");
  // Every segment is given the index at its own position, so {1, 3} turns /Anmeldungssteuern/Kz81
  // into /Anmeldungssteuern[1]/Kz81[3], appended to the block path. A null identifier gives an
  // empty text, not the bare block path.
  const PlainIdentifier field("/Anmeldungssteuern/Kz81", {1, 3});
  EXPECT_EQ(block.getIdentifierText(&field),
            "/Kelbon[1]/DatenTeil[1]/Nutzdatenblock[2]/Nutzdaten[1]/Anmeldungssteuern[1]/Kz81[3]");
  EXPECT_EQ(block.getIdentifierText(nullptr), "");
}

TEST(ZYMDatenValues, BothIteratorsRunInIdentifierOrder) {
  ZYMDaten block("");
  // Stored in an order that differs from the expected one, so an iterator running in storage order
  // would fail. Kz81 sorts before StNr by name, and at equal name and indices the entry without a
  // Usb precedes the one with Usb 2.
  block.addWert(&kKz81Usb2, "2");
  block.addWert(&kStNr, "12345");
  block.addWert(&kKz81, "1");
  const std::vector<std::pair<std::string, std::string>> inOrder = {
      {"Kz81/1.1", "1"}, {"Kz81/1.1@2", "2"}, {"StNr/1.1", "12345"}};
  EXPECT_EQ(walk(std::unique_ptr<kelbonrules_54_0::IDatenIterator>(block.createIterator())), inOrder);
  EXPECT_EQ(walk(std::unique_ptr<plugin2::iface::IPrintDatenIterator>(block.createPrintIterator())), inOrder);

  const std::unique_ptr<plugin2::iface::IPrintDatenIterator> print(block.createPrintIterator());
  EXPECT_EQ(print->getIdentifier()->getIndexLieferung(), "DEFAULT");
}

TEST(ZYMDatenValues, AnEmptyBlockHasNothingToIterate) {
  const ZYMDaten block("");
  EXPECT_FALSE(std::unique_ptr<kelbonrules_54_0::IDatenIterator>(block.createIterator())->hasNext());
  EXPECT_FALSE(std::unique_ptr<plugin2::iface::IPrintDatenIterator>(block.createPrintIterator())->hasNext());
}

TEST(ZYMDatenValues, ElementsAreTheFirstLevelOfTheStoredPaths) {
  ZYMDaten block("");
  block.addWert(&kKz81, "1");
  EXPECT_TRUE(block.hasElement("Anmeldungssteuern"));
  // Steuerfall does occur in the stored path, but on the second level, so it does not count as an
  // element. A block without values has no element at all, not even one with an empty name.
  EXPECT_FALSE(block.hasElement("Steuerfall"));
  EXPECT_FALSE(ZYMDaten("").hasElement(""));
}

TEST(ZYMDatenValues, ReplaceDropsTheValuesHeldBefore) {
  ZYMDaten block("");
  block.addWert(&kKz81, "1");
  // Kz81 must be gone afterwards, not merged with the new map. Comparing with a freshly filled
  // block of the same path would reveal a leftover value.
  block.replaceWerte(ZYMWerte{{kStNr, "12345"}});
  ZYMDaten expected("");
  expected.addWert(&kStNr, "12345");
  EXPECT_TRUE(block == expected);
}

TEST(ZYMDatenValues, TheReaderMapIsTakenOver) {
  ZYMDaten block("");
  // The map is a named variable so that it can be inspected after the move: the setter has to
  // empty the source, not merely copy from it.
  ZYMDaten::ReaderMap map = {{"a", "1"}};
  block.setReaderMap(std::move(map));
  EXPECT_THAT(map, IsEmpty());
  EXPECT_EQ(block.getReaderMap(), (ZYMDaten::ReaderMap{{"a", "1"}}));
}

// One store into a block: addWert (replacing) or insertWert (keeping).
struct Store {
  const char* field;
  const char* value;
  // Selects insertWert when true. The flag stored below matters in that case alone, since the
  // addWert branch checks no result.
  bool keep = false;
  bool stored = true;  // what insertWert answers
};

// The expected pairs use the short form and the order that walk() delivers. The name becomes part
// of the test name, so it must be unique within the suite and made of letters, digits or
// underscores.
struct StoreSequence {
  const char* name;
  std::vector<Store> stores;
  std::vector<std::pair<std::string, std::string>> expected;

  // GoogleTest finds this overload by argument-dependent lookup and prints the name in its
  // messages instead of the raw bytes of the parameter.
  friend void PrintTo(const StoreSequence& value, std::ostream* out) { *out << value.name; }
};

// Places a short name on the second level with index 1 throughout: "A" becomes /X/A with {1, 1},
// which walk() shows as "A/1.1".
PlainIdentifier fieldOf(const char* field) { return PlainIdentifier(std::string("/X/") + field, {1, 1}); }

class ZYMDatenStores : public ::testing::TestWithParam<StoreSequence> {};

// Values come in document order, not identifier order, and may be stored
// again before the block is first read.
TEST_P(ZYMDatenStores, ReadInIdentifierOrderWithTheLastValueStored) {
  ZYMDaten block("");
  for (const Store& store : GetParam().stores) {
    // The identifier ends with each pass of the loop, so the block has to keep the occurrence
    // itself and must not hold on to the pointer given to addWert.
    const PlainIdentifier field = fieldOf(store.field);
    if (store.keep) {
      EXPECT_EQ(block.insertWert(field, store.value), store.stored) << store.field << "=" << store.value;
    } else {
      block.addWert(&field, store.value);
    }
  }
  // The copy is taken before the block is first read, so copying and shrinking both meet the
  // values as they were stored. The original is then walked on its own, without shrinking, and
  // must give the same entries.
  ZYMDaten shrunk(block);
  shrunk.shrinkWerte();
  EXPECT_EQ(walk(std::unique_ptr<kelbonrules_54_0::IDatenIterator>(shrunk.createIterator())), GetParam().expected);
  EXPECT_EQ(walk(std::unique_ptr<kelbonrules_54_0::IDatenIterator>(block.createIterator())), GetParam().expected);
  for (const auto& [occurrence, value] : GetParam().expected) {
    // Cuts the short form back to the field name, "A/1.1" to "A", so the same table also checks
    // the lookup of single values.
    const std::string field = occurrence.substr(0, occurrence.find('/'));
    const PlainIdentifier identifier = fieldOf(field.c_str());
    EXPECT_EQ(block.getWert(&identifier), value) << field;
  }
}

// The replacements change the length in both directions, also to and from empty, and hit fields
// stored both before and after others. In the last sequence B is 1, then 2; inserting 9 is refused
// because B is present, while C and 0 are new and accepted. 0 comes out first, as digits sort
// before letters.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ZYMDatenStores,
    ::testing::Values(
        StoreSequence{
            "Reversed", {{"C", "3"}, {"B", "2"}, {"A", "1"}}, {{"A/1.1", "1"}, {"B/1.1", "2"}, {"C/1.1", "3"}}},
        StoreSequence{"ReplacedOutOfOrder",
                      {{"B", "1"}, {"A", "1"}, {"B", "2"}, {"A", "long value"}, {"B", "3"}},
                      {{"A/1.1", "long value"}, {"B/1.1", "3"}}},
        StoreSequence{
            "ReplacedByEmptyOutOfOrder", {{"B", "x"}, {"A", "1"}, {"B", ""}}, {{"A/1.1", "1"}, {"B/1.1", ""}}},
        StoreSequence{"EmptyReplacedOutOfOrder", {{"B", ""}, {"A", "1"}, {"B", "y"}}, {{"A/1.1", "1"}, {"B/1.1", "y"}}},
        StoreSequence{"ReplacedShorterThenLongerInOrder",
                      {{"A", "12345"}, {"A", "1"}, {"B", "b"}, {"A", "123456789"}},
                      {{"A/1.1", "123456789"}, {"B/1.1", "b"}}},
        StoreSequence{"InsertAfterStoresOutOfOrder",
                      {{"B", "1"}, {"A", "1"}, {"B", "2"}, {"B", "9", true, false}, {"C", "3", true}, {"0", "0", true}},
                      {{"0/1.1", "0"}, {"A/1.1", "1"}, {"B/1.1", "2"}, {"C/1.1", "3"}}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ZYMDatenValues, SurviveManyReplacements) {
  ZYMDaten block("");
  const PlainIdentifier a = fieldOf("A");
  const PlainIdentifier b = fieldOf("B");
  const PlainIdentifier c = fieldOf("C");
  block.addWert(&a, "first");
  block.addWert(&c, "last");
  std::string value;
  // B lies between two untouched neighbours and is overwritten with lengths cycling from 1 to 40.
  // The last pass, k = 19999, leaves forty times the letter f, since 19999 % 40 is 39 and 19999 %
  // 26 is 5.
  for (std::size_t k = 0; k < 20000; ++k) {
    value.assign(1 + k % 40, static_cast<char>('a' + k % 26));
    block.addWert(&b, value);
    // Reading now and then mixes lookups with the pending replacements, so the block must give the
    // latest value in between and go on accepting stores afterwards.
    if (k % 1000 == 0) {
      EXPECT_EQ(block.getWert(&b), value);
    }
  }
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"A/1.1", "first"}, {"B/1.1", value}, {"C/1.1", "last"}};
  EXPECT_EQ(walk(std::unique_ptr<kelbonrules_54_0::IDatenIterator>(block.createIterator())), expected);
  // Shrinking after a read must leave content and order as they were.
  block.shrinkWerte();
  EXPECT_EQ(walk(std::unique_ptr<kelbonrules_54_0::IDatenIterator>(block.createIterator())), expected);
}

TEST(ZYMDatenValues, TheIteratorsIdentifierClonesIntoAnEqualOne) {
  ZYMDaten block("");
  block.addWert(&kKz81Usb2, "2");
  const std::unique_ptr<kelbonrules_54_0::IDatenIterator> entries(block.createIterator());
  // clone() returns an object the caller owns. Wrapping it in a ZYMIdentifier compares name,
  // indices and Usb together, so a clone that lost the Usb would fail.
  const std::unique_ptr<kelbonrules_54_0::IIdentifier> copy(entries->getIdentifier()->clone());
  EXPECT_TRUE(ZYMIdentifier(*copy) == kKz81Usb2);
}

// Such a path is kept by the block itself; a copy must not depend on the
// block it was copied from.
TEST(ZYMDatenValues, AnOccurrenceTooLongToShareOutlivesTheBlockCopiedFrom) {
  const PlainIdentifier longField("/X/" + std::string(3000, 'L'), {1, 1});
  auto original = std::make_unique<ZYMDaten>("");
  original->addWert(&longField, "v");
  original->addWert(&kKz81, "1");
  const ZYMDaten copy(*original);
  EXPECT_TRUE(copy == *original);
  // Destroying the source before the lookups is the point of the test: a copy that still referred
  // to the path inside the original would now read freed memory.
  original.reset();
  EXPECT_EQ(copy.getWert(&longField), "v");
  const std::unique_ptr<kelbonrules_54_0::IDatenIterator> entries(copy.createIterator());
  // Kz81 comes first because /Anmeldungssteuern sorts before /X, so the long path is the second
  // entry. The assertions stop the test before it reads an entry beyond the end.
  ASSERT_TRUE(entries->hasNext());
  entries->next();
  ASSERT_TRUE(entries->hasNext());
  EXPECT_EQ(entries->getIdentifier()->getName(), longField.getName());
}

// Blocks of several requests meet the same new occurrences at once.
TEST(ZYMDatenValues, BlocksOnSeveralThreadsStoreTheSameNewOccurrences) {
  constexpr int kThreads = 8;
  constexpr int kFields = 300;
  // Sized before the threads start, so each thread writes to its own element without a lock and
  // the vector is not reallocated under them.
  std::vector<std::string> failures(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &failures] {
      ZYMDaten block("");
      // The condition tests k before decrementing it, so the body runs from 299 down to 0. Storing
      // backwards and reading forwards keeps the two orders apart.
      for (int k = kFields; k-- > 0;) {
        const PlainIdentifier field("/Parallel/F" + std::to_string(k), {1, k + 1});
        // The value differs for each pair of thread and field, for example 2 * 300 + 5 = 605 for
        // thread 2 and field 5. A value that leaked in from another thread's block would therefore
        // be noticed.
        block.addWert(&field, std::to_string(t * kFields + k));
      }
      for (int k = 0; k < kFields; ++k) {
        const PlainIdentifier field("/Parallel/F" + std::to_string(k), {1, k + 1});
        if (block.getWert(&field) != std::to_string(t * kFields + k))
          failures[static_cast<std::size_t>(t)] += "F" + std::to_string(k) + " ";
      }
    });
  }
  // All threads must have ended before the failures are read, and destroying a thread that was not
  // joined would terminate the program.
  for (std::thread& thread : threads) thread.join();
  EXPECT_THAT(failures, ::testing::Each(IsEmpty()));
}

// A block with every member set.
ZYMDaten fullBlock() {
  ZYMDaten block("/Kelbon[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]");
  block.setTicket("T1");
  // Must be a version that permits the Ndh element. With "12" the setNdhElement call further down
  // would throw and no block would be returned.
  block.setNutzdatenHeaderVersion("11");
  block.setNutzdatenVersion("2026");
  block.setNutzdatenArt("Kamso");
  block.setEmpfaengerId("F");
  block.setEmpfaenger("9198");
  block.setProduktName("Werkbank");
  block.setProduktVersion("1.0");
  block.setDatenLieferant("Lieferwerk");
  block.setNdhElement("Element");
  block.addZusatzInfo("Info");
  block.setAnhaengeVersion("1");
  ZYMDaten::ReaderMap readerMap = {{"k", "v"}};
  block.setReaderMap(std::move(readerMap));
  block.addWert(&kKz81, "100");
  block.getRabeDaten().setRabeId("R1");
  return block;
}

TEST(ZYMDatenCopy, CarriesEveryMember) {
  const ZYMDaten original = fullBlock();
  ZYMDaten copy(original);
  EXPECT_TRUE(copy == original);
  // Two blocks without values are still unequal when their paths differ, so the path takes part in
  // the comparison.
  EXPECT_FALSE(ZYMDaten("/a") == ZYMDaten("/b"));
  // Equality ignores the additional infos, the attachment version, the reader map and the Rabe
  // data, so the comparison above proves nothing about them and each is checked by itself.
  EXPECT_THAT(copy.getZusatzInfos(), ElementsAre("Info"));
  EXPECT_EQ(copy.getAnhaengeVersion(), "1");
  EXPECT_EQ(copy.getReaderMap(), original.getReaderMap());
  EXPECT_EQ(copy.getRabeDaten().getRabeId(), "R1");
}

// One change to a copy of fullBlock(), together with whether operator== has to notice it.
struct Difference {
  const char* name;
  std::function<void(ZYMDaten&)> change;
  bool compared;

  friend void PrintTo(const Difference& value, std::ostream* out) { *out << value.name; }
};

class ZYMDatenEquality : public ::testing::TestWithParam<Difference> {};

TEST_P(ZYMDatenEquality, ComparesValuesAndHeaderTexts) {
  const ZYMDaten original = fullBlock();
  ZYMDaten changed(original);
  GetParam().change(changed);
  // A member that is compared must make the blocks unequal, one that is not must leave them equal.
  // The rows with false thus fix what equality leaves out, and extending operator== to such a
  // member breaks its row.
  EXPECT_EQ(changed == original, !GetParam().compared);
}

// Each change has to set something other than fullBlock() does, such as T2 against T1. Otherwise a
// row marked true would fail, and one marked false would pass without showing anything.
INSTANTIATE_TEST_SUITE_P(
    Members, ZYMDatenEquality,
    ::testing::Values(Difference{"Value", [](ZYMDaten& b) { b.addWert(&kKz81, "101"); }, true},
                      Difference{"AnotherValue", [](ZYMDaten& b) { b.addWert(&kStNr, "1"); }, true},
                      Difference{"Ticket", [](ZYMDaten& b) { b.setTicket("T2"); }, true},
                      Difference{"NutzdatenVersion", [](ZYMDaten& b) { b.setNutzdatenVersion("2025"); }, true},
                      Difference{"NutzdatenArt", [](ZYMDaten& b) { b.setNutzdatenArt("X"); }, true},
                      Difference{"EmpfaengerId", [](ZYMDaten& b) { b.setEmpfaengerId("L"); }, true},
                      Difference{"Empfaenger", [](ZYMDaten& b) { b.setEmpfaenger("9199"); }, true},
                      Difference{"ProduktName", [](ZYMDaten& b) { b.setProduktName("X"); }, true},
                      Difference{"ProduktVersion", [](ZYMDaten& b) { b.setProduktVersion("2.0"); }, true},
                      Difference{"DatenLieferant", [](ZYMDaten& b) { b.setDatenLieferant("X"); }, true},
                      Difference{"NdhElement", [](ZYMDaten& b) { b.setNdhElement("X"); }, true},
                      Difference{"ZusatzInfo", [](ZYMDaten& b) { b.addZusatzInfo("Mehr"); }, false},
                      Difference{"AnhaengeVersion", [](ZYMDaten& b) { b.setAnhaengeVersion("2"); }, false},
                      Difference{"ReaderMap", [](ZYMDaten& b) { b.setReaderMap(ZYMDaten::ReaderMap{}); }, false},
                      Difference{"RabeDaten", [](ZYMDaten& b) { b.getRabeDaten().setRabeId("R2"); }, false}),
    [](const auto& test) { return std::string(test.param.name); });

struct HeaderVersion {
  const char* name;
  const char* version;
  bool allowed;

  friend void PrintTo(const HeaderVersion& value, std::ostream* out) { *out << value.name; }
};

class NdhElementGuard : public ::testing::TestWithParam<HeaderVersion> {};

// The guard compares the exact text: "12" is refused, while " 12" with a leading blank and an
// empty version are let through.
TEST_P(NdhElementGuard, RefusesHeaderVersion12) {
  ZYMDaten block("");
  block.setNutzdatenHeaderVersion(GetParam().version);
  if (GetParam().allowed) {
    block.setNdhElement("Element");
    EXPECT_EQ(block.getNdhElement(), "Element");
    return;
  }
  // Writing and reading the element are both refused, and each runs in its own try block so that
  // the exception of the first does not skip the second.
  for (const auto& operation : std::vector<std::function<void()>>{[&] { block.setNdhElement("Element"); },
                                                                  [&] { static_cast<void>(block.getNdhElement()); }}) {
    try {
      operation();
      // Reached when the operation returns normally. The failure is not fatal, so the loop still
      // goes on to the next operation.
      ADD_FAILURE() << "no exception";
    } catch (const vimo::exception::VimoException& error) {
      EXPECT_EQ(error.getErrorCode(), vimo::util::VIMO_GLOBAL_FUNKTION_NICHT_UNTERSTUETZT);
      EXPECT_STREQ(error.what(), "Interner Fehler: Nutzdatenheader-Element ungueltig");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Versions, NdhElementGuard,
                         ::testing::Values(HeaderVersion{"Version11", "11", true}, HeaderVersion{"Empty", "", true},
                                           HeaderVersion{"Version12Padded", " 12", true},
                                           HeaderVersion{"Version12", "12", false}),
                         [](const auto& test) { return std::string(test.param.name); });

class ZYMDatenDump : public testing::LoggingTest {};

TEST_F(ZYMDatenDump, ListsTheOccurrencesButNeverTheValues) {
  // The dump writes at detail level, so the threshold has to be low enough for its lines to reach
  // the recorder.
  logWithThreshold(kLogTrace);
  ZYMDaten block("");
  // Built without a Usb, which the dump shows as -2. It is stored first but listed second, because
  // the dump follows identifier order.
  const ZYMIdentifier field("/X/Y", {1, 1});
  block.addWert(&field, "geheim");
  block.addWert(&kKz81Usb2, "geheim");
  block.dump();
  // The match covers the full list of lines and their full text, so a value showing up anywhere,
  // or one extra line, would fail the test.
  EXPECT_THAT(lines(),
              ElementsAre(HostLogger::Line{kLogDetail, "ZYMDaten  Nutzdaten mit 2 Feldern."},
                          HostLogger::Line{kLogDetail,
                                           "ZYMDaten  /Anmeldungssteuern/Steuerfall/Kamsobogen/Kz81 (1, 1, 1, 1), "
                                           "Usb: 2, Index Lieferung: DEFAULT"},
                          HostLogger::Line{kLogDetail, "ZYMDaten  /X/Y (1, 1), Usb: -2, Index Lieferung: DEFAULT"}));
}

TEST_F(ZYMDatenDump, OfAnEmptyBlockIsTheCountAlone) {
  logWithThreshold(kLogTrace);
  ZYMDaten("").dump();
  EXPECT_THAT(texts(), ElementsAre("ZYMDaten  Nutzdaten mit 0 Feldern."));
}

TEST_F(ZYMDatenDump, StaysSilentWhenTheHostDoesNotWantDetails) {
  logWithThreshold(kLogInfo);
  // A filled block is used so that the silence comes from the threshold and not from a lack of
  // values. Not even the count line may appear.
  fullBlock().dump();
  EXPECT_THAT(lines(), IsEmpty());
}

}  // namespace
}  // namespace vimo::zym2
