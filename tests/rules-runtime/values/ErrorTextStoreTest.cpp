/*
 * Tests the store that turns the JSON catalogue into lookup maps, and the rewriting of the
 * catalogue's placeholders. The store gets a function that supplies the JSON and calls it at a
 * lookup, so the tests hand in small generated catalogues and count the calls. They cover what
 * makes a filling fail, that a failed filling leaves nothing behind, that concurrent first lookups
 * share one filling, and what the built-in catalogue yields. The helpers at the top build a valid
 * catalogue to which a test adds the entries it wants to go wrong.
 */
#include "rules-runtime/values/detail/ErrorTextStore.hpp"

#include <atomic>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace kelbonrules_54_0::detail {
namespace {

const std::string kPrefix = "Fehler beim Initialisieren der Fehlertexte: ";

// Builds one catalogue entry as JSON. An empty idMember leaves the id out, which makes a
// documentation entry, and id is then ignored. Key and text go in unescaped, so they must not
// contain quotes or backslashes.
std::string entry(const std::string& idMember, int id, const std::string& key, const std::string& text) {
  std::ostringstream out;
  out << "{";
  if (!idMember.empty()) out << "\"" << idMember << "\": " << id << ", ";
  out << "\"fieldtype\": null, \"errorKey\": \"" << key << "\", \"description\": \"\", "
      << "\"errorText\": \"" << text << "\"}";
  return out.str();
}

// A catalogue with runtime ids 1..runtimeCount and the given further entries.
std::string catalogue(int runtimeCount, const std::vector<std::string>& more = {}) {
  // The comma goes before an entry unless the list is still empty, so the JSON stays valid for a
  // runtimeCount of 0 as well. The further entries come after the numbered ones.
  std::string entries;
  for (int id = 1; id <= runtimeCount; ++id) {
    entries += (entries.empty() ? "" : ",") + entry("runtimeFormalError", id, "", "Text " + std::to_string(id));
  }
  for (const auto& e : more) entries += (entries.empty() ? "" : ",") + e;
  return "{\"formalErrors\": [" + entries + "], \"parameters\": []}";
}

// Returns the message of the failed filling, or a fixed text if the lookup succeeds, so that both
// outcomes can be compared as strings. Id 1 serves merely to trigger the filling. An exception of
// a type other than std::runtime_error escapes and fails the test.
std::string fillingFailure(const std::string& json) {
  ErrorTextStore store([json] { return json; });
  try {
    store.runtimeText(1);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "(no failure)";
}

TEST(ErrorTextStoreTest, FillingFailuresCarryThePrefix) {
  const std::string ft = "feldTypVordefiniertFehlerId";
  const std::string mixed =
      "feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS muß einziger Eintrag in "
      "der FehlerIdZuFehlertextMap sein";
  // An id may occur once per error key; here key "k" has id 3 twice.
  EXPECT_EQ(fillingFailure(catalogue(97, {entry(ft, 3, "k", "a"), entry(ft, 3, "k", "b")})),
            kPrefix + "Mehrmals verwendete feldTypVordefiniertFehlerId 3");
  // Id -1 has to be the sole entry of its key. The next line swaps the two entries, as the
  // conflict must be found whichever comes first.
  EXPECT_EQ(fillingFailure(catalogue(97, {entry(ft, -1, "k", "a"), entry(ft, 3, "k", "b")})), kPrefix + mixed);
  EXPECT_EQ(fillingFailure(catalogue(97, {entry(ft, 3, "k", "a"), entry(ft, -1, "k", "b")})), kPrefix + mixed);
  // Two entries with -1 break both rules, and the duplicate is the one reported.
  EXPECT_EQ(fillingFailure(catalogue(97, {entry(ft, -1, "k", "a"), entry(ft, -1, "k", "b")})),
            kPrefix + "Mehrmals verwendete feldTypVordefiniertFehlerId -1");
  // Ids 1 to 97 are complete here, so the extra entry is a second use of 5.
  EXPECT_EQ(fillingFailure(catalogue(97, {entry("runtimeFormalError", 5, "", "x")})),
            kPrefix + "Mehrmals verwendeter runtimeFormalError 5");
  // Id 97 is the one left out.
  EXPECT_EQ(fillingFailure(catalogue(96)),
            kPrefix + "Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden.");
  // A documentation entry does not count.
  EXPECT_EQ(fillingFailure(catalogue(96, {entry("", 0, "doc", "x")})),
            kPrefix + "Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden.");
  // Different keys may use the same id.
  EXPECT_EQ(fillingFailure(catalogue(97, {entry(ft, 3, "k", "a"), entry(ft, 3, "l", "b")})), "(no failure)");
}

TEST(ErrorTextStoreTest, ReaderFailuresCarryThePrefix) {
  // In turn: JSON that breaks off, a catalogue without formalErrors, and an entry without an
  // errorKey.
  for (const std::string& json :
       {std::string("{\"formalErrors\": ["), std::string("{\"parameters\": []}"),
        std::string("{\"formalErrors\": [{\"errorText\": \"x\", \"runtimeFormalError\": 1}]}")}) {
    const std::string failure = fillingFailure(json);
    // rfind with start position 0 tests whether the message begins with the prefix. The size check
    // then makes sure that a cause follows it.
    EXPECT_EQ(failure.rfind(kPrefix, 0), 0u) << failure;
    EXPECT_GT(failure.size(), kPrefix.size()) << json;
  }
  // The message has to name the member that is absent.
  EXPECT_NE(fillingFailure("{\"formalErrors\": [{\"errorKey\": \"\"}]}").find("errorText"), std::string::npos);
}

TEST(ErrorTextStoreTest, FailedFillingIsRetriedFromClearMaps) {
  int calls = 0;
  ErrorTextStore store([&calls] {
    ++calls;
    // The first text fails late, after some entries went into the maps.
    return calls == 1 ? catalogue(50, {entry("feldTypVordefiniertFehlerId", 1, "old", "x")})
                      : catalogue(97, {entry("feldTypVordefiniertFehlerId", 1, "new", "y")});
  });
  // The first catalogue stops at id 50, so the filling fails although "old" was in it. The next
  // lookup calls the supplier again.
  EXPECT_THROW(store.runtimeText(1), std::runtime_error);
  EXPECT_EQ(store.runtimeText(97), "Text 97");
  EXPECT_EQ(store.keyText("new", 1), "y");
  // An entry left over from the failed attempt would show here, or make the second filling fail
  // over duplicate ids.
  EXPECT_EQ(store.keyTexts().count("old"), 0u);
  EXPECT_EQ(store.runtimeTexts().size(), 97u);
  // One failed and one successful filling; the lookups after that are served from the maps.
  EXPECT_EQ(calls, 2);
}

TEST(ErrorTextStoreTest, FillsOnceForConcurrentFirstLookups) {
  std::atomic<int> calls{0};
  ErrorTextStore store([&calls] {
    ++calls;
    return catalogue(97);
  });
  std::vector<std::thread> threads;
  std::atomic<int> found{0};
  for (int t = 0; t < 8; ++t) {
    // t is captured by value because the loop goes on changing it while the thread runs.
    threads.emplace_back([&store, &found, t] {
      if (store.runtimeText(t + 1) == "Text " + std::to_string(t + 1)) ++found;
    });
  }
  // Joining comes before the counters are read, and before the store and the threads go out of
  // scope.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(calls.load(), 1);
  EXPECT_EQ(found.load(), 8);
}

TEST(ErrorTextStoreTest, BuiltInCatalogueFillsBothMaps) {
  ErrorTextStore& store = builtInErrorTexts();
  EXPECT_EQ(store.runtimeTexts().size(), 97u);
  EXPECT_EQ(store.keyTexts().size(), 18u);
  std::size_t feldtypTexts = 0;
  // The texts are grouped by error key, then by id: 18 keys share 35 texts.
  for (const auto& [key, texts] : store.keyTexts()) feldtypTexts += texts.size();
  EXPECT_EQ(feldtypTexts, 35u);
  for (const auto& [id, text] : store.runtimeTexts()) {
    // A leftover of either kind means that a placeholder reached the runtime map untranslated.
    EXPECT_EQ(text.find("<Feld"), std::string::npos) << id;
    EXPECT_EQ(text.find("Trenner>"), std::string::npos) << id;
  }
}

struct TranslationCase {
  const char* catalogue;
  const char* runtime;
};

class TranslateTest : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(TranslateTest, RewritesPlaceholders) {
  EXPECT_EQ(translateCatalogPlaceholders(GetParam().catalogue), GetParam().runtime);
}

// The first two cases differ by a trailing blank: the exact sentence gets $Feld$, the longer one
// the general <fieldName>. FeldPfadname and KontextName lose their dollar signs and stay untouched
// without them. DezimalTrenner is translated within a number pattern such as 0<DezimalTrenner>00,
// but not when it stands alone, and NullWert becomes the digit 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TranslateTest,
    ::testing::Values(TranslationCase{"Das Feld '$<FeldName>$' enthält einen ungültigen Wert.",
                                      "Das Feld '$Feld$' enthält einen ungültigen Wert."},
                      TranslationCase{"Das Feld '$<FeldName>$' enthält einen ungültigen Wert. ",
                                      "Das Feld '$<fieldName>$' enthält einen ungültigen Wert. "},
                      TranslationCase{"$<FeldName>.Wert$ $<FeldName>$ $<FeldSchluessel>$",
                                      "$<fieldName>.Value$ $<fieldName>$ $<fieldName>$"},
                      TranslationCase{"$<FeldPfadname>$ $<KontextName>$ <FeldPfadname>",
                                      "<fieldPathName> <groupName> <FeldPfadname>"},
                      TranslationCase{"0<DezimalTrenner>00 0<DezimalTrenner><Nullen> <DezimalTrenner>",
                                      "0<decimalSeparator>00 0<decimalSeparator><zeros> <DezimalTrenner>"},
                      TranslationCase{"<AnzahlNachkommastellen>/<AnzahlNachkommastellenBis>",
                                      "<numberOfDecimalPlaces>/<maxNumberOfDecimalPlaces>"},
                      TranslationCase{"<Datumwert><DatumwertTag><DatumwertMonat><DatumwertJahr>",
                                      "<dateString><dateStringDay><dateStringMonth><dateStringYear>"},
                      TranslationCase{"<NullWert> <MinWert>..<MaxWert>", "0 <minValue>..<maxValue>"},
                      TranslationCase{"", ""}));

}  // namespace
}  // namespace kelbonrules_54_0::detail
