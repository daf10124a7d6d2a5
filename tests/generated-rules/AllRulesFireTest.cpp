// A few blocks that together make every one of the 109 rules fire, each
// checked for its whole list of findings in the order of the run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated-rules/RuleFindings.hpp"
#include "tests/generated-rules/RuleHarness.hpp"

namespace vimo_kamso_2026::testing {
namespace {

using kelbonrules_54_0::REGELART_ALLE;
using kelbonrules_54_0::testing::validAdvanceReturn;
using kelbonrules_54_0::testing::validExtension;
using kelbonrules_54_0::testing::validSpecialAdvancePayment;
using ::testing::ElementsAreArray;

// Runs complete declarations through the rule harness and compares the findings with hand-written
// lists. Each builder starts from the valid advance return, adds or removes fields, and swaps both
// persons for a chosen address shape; firingBlocks() pairs the results with the functions expected
// to report. The parameterized test proves that each list is exactly what the run gives. The last
// test then joins the lists and compares them with the rule table, so its claim of full coverage
// rests on the first test passing.
const std::string& B = kamso::BOGEN;
const std::string& DF = kamso::DAUERFRIST;
const std::string& SVZ = kamso::SONDERVORAUSZAHLUNG;

// The address data of one person (adviser or entrepreneur), each shaped so
// that a known set of the person's address rules fires.
enum class Person {
  // Across the five blocks the adviser and the entrepreneur each take every shape once. Changing a
  // shape in one block therefore leaves some address rule without a block that fires it.
  ONLY_A_TELEPHONE,         // Name, Adresse
  SUFFIX_AND_COUNTRY,       // Ort, PLZ, Land_Ausland, Hausnummerzusatz, Str_Hausnummer
  POST_BOX_WITH_TOWN,       // Anschrift, PostfachOrt
  FOREIGN_WITHOUT_COUNTRY,  // Land
  ONLY_A_POST_BOX_TOWN,     // PLZ, Postfachanschrift
};

// Returns only the fields of the shape, with the container path in front, so the same shape serves
// both persons. What a shape leaves out matters as much as what it gives.
FieldValues person(const std::string& container, Person shape) {
  const std::string& c = container;
  switch (shape) {
    case Person::ONLY_A_TELEPHONE:
      return {{c + "/Telefon", "04381 77120"}};
    case Person::SUFFIX_AND_COUNTRY:
      // The house number suffix comes without a house number, and the country without a foreign
      // postcode, street or town. The Str_Hausnummer finding appears later in the run than the
      // other four, after the errors of the sections.
      return {{c + "/Name", "Quandt"}, {c + "/HNrZusatz", "b"}, {c + "/Land", "Dänemark"}};
    case Person::POST_BOX_WITH_TOWN:
      // The town is given as Ort while PostfachOrt stays missing, so a post box stands beside a
      // field of the street address.
      return {
          {c + "/Name", "Quandt"}, {c + "/Postfach", "1180"}, {c + "/PostfachPLZ", "24301"}, {c + "/Ort", "Wendholm"}};
    case Person::FOREIGN_WITHOUT_COUNTRY:
      // A foreign address complete except for Land, so the country rule is the only address rule
      // that fires.
      return {{c + "/Name", "Quandt"},
              {c + "/Str", "Strandvej"},
              {c + "/Hausnummer", "12"},
              {c + "/AuslandsPLZ", "DK-6093"},
              {c + "/Ort", "Süderholm"}};
    case Person::ONLY_A_POST_BOX_TOWN:
      // PostfachOrt alone, without Postfach and PostfachPLZ, fires both the postcode rule and the
      // post box rule.
      return {{c + "/Name", "Quandt"}, {c + "/PostfachOrt", "Wendholm"}};
  }
  // Reached only by a value outside the enumeration, since each enumerator returns above; it keeps
  // control from running off the end of a function that returns a value.
  return {};
}

// block with both persons replaced by the given shapes.
FieldValues withPersons(const FieldValues& block, Person adviser, Person entrepreneur) {
  // Both containers are removed whole before the shapes go in. Otherwise fields of the valid
  // persons would remain beside the new ones and fill the gaps the shapes depend on.
  return with(with(without(block, {kamso::BERATER, kamso::UNTERNEHMER}), person(kamso::BERATER, adviser)),
              person(kamso::UNTERNEHMER, entrepreneur));
}

// The two lists are separate because the formats differ: a "0" in an amount with cents is refused
// formally as zahlOhneDezimalTrenner, and the zero-value rule would not get to report it. The
// paths are those of the advance return only.
FieldValues zeros(const std::vector<std::string>& wholeEuros, const std::vector<std::string>& withCents) {
  FieldValues out;
  for (const std::string& field : wholeEuros) out.push_back({B + "/" + field, "0"});
  for (const std::string& field : withCents) out.push_back({B + "/" + field, "0.00"});
  return out;
}

// All three sections, each lacking what its mandatory rules demand, with a
// wrong year where one is given, seven amount pairs each missing one half,
// the zero-value amounts that have no tax beside them, and Kz61 without its
// companions.
FieldValues brokenSections() {
  // Six of the pairs lose their tax, but Kz95/Kz98 loses its base Kz95, because Kz61 counts as
  // alone only when Kz89, Kz93 and Kz95 are all missing. A missing Kz09 fires two rules, the
  // mandatory one and the length one.
  FieldValues bogen =
      without(validAdvanceReturn(),
              {B + "/Zeitraum", B + "/Jahr", B + "/Steuernummer", B + "/WIdNr", B + "/Kz09", B + "/Kz36", B + "/Kz47",
               B + "/Kz74", B + "/Kz80", B + "/Kz83", B + "/Kz85", B + "/Kz95", B + "/Kz96", B + "/Kz89", B + "/Kz93"});
  // Kz500 without an explanation fires the error of the pair. The Kz70 rule fires on the 2025 date
  // although Jahr was removed above, so it does not need that field.
  bogen = with(bogen, {{B + "/Kz500", "2"}, {B + "/Kz70", "28.02.2025"}, {B + "/Kz26", "1"}});
  // These 13 whole-euro and 9 cent amounts give 22 zero-value hints. Kz61 must not join them: at
  // zero it would fire its own zero-value hint instead of the rule about its missing companions.
  bogen = with(bogen, zeros({"Kz21", "Kz41", "Kz42", "Kz43", "Kz44", "Kz45", "Kz48", "Kz49", "Kz50", "Kz60", "Kz77",
                             "Kz86", "Kz91"},
                            {"Kz37", "Kz39", "Kz59", "Kz62", "Kz63", "Kz64", "Kz65", "Kz67", "Kz69"}));
  // Marker and explanation are both given here, which brings the hint instead of the error. The
  // error for this section comes from advanceReturnOfALaterYear(), as one section cannot show both
  // in one run.
  const FieldValues extension =
      with(without(validExtension(), {DF + "/Steuernummer", DF + "/WIdNr", DF + "/Kz09"}),
           {{DF + "/Jahr", "2025"}, {DF + "/Kz500", "3"}, {DF + "/Kz500_Begruendung", "Eine Aufstellung folgt."}});
  // The reverse of the advance return above: an explanation without its marker, which is the same
  // error. Kz29 fires because no Kz10 marks the payment as corrected.
  const FieldValues payment =
      with(without(validSpecialAdvancePayment(), {SVZ + "/Steuernummer", SVZ + "/WIdNr", SVZ + "/Kz09", SVZ + "/Kz38"}),
           {{SVZ + "/Jahr", "2027"},
            {SVZ + "/Kz29", "1"},
            {SVZ + "/Kz26", "1"},
            {SVZ + "/Kz500_Begruendung", "Eine Aufstellung folgt."}});
  return withPersons(with(with(bogen, extension), payment), Person::SUFFIX_AND_COUNTRY, Person::POST_BOX_WITH_TOWN);
}

// All three sections: the advance return for a later year, with no balance
// left, its further-information marker explained and every amount pair zero;
// the other two sections without their years.
FieldValues advanceReturnOfALaterYear() {
  // A section cannot lack its year and have a wrong one at once, so the years swap roles with
  // brokenSections(): here the advance return has the wrong one and the other two have none. The
  // zero balance fires the set-off rule through the Kz29 that the valid return brings along.
  FieldValues bogen = with(validAdvanceReturn(), {{B + "/Jahr", "2027"},
                                                  {B + "/Kz83", "0.00"},
                                                  {B + "/Kz500", "1"},
                                                  {B + "/Kz500_Begruendung", "Eine Aufstellung folgt."}});
  // Both halves of each pair are given, so no pair error fires. Only the seven bases report a
  // zero-value hint; the zero taxes beside them add no finding, and the ratio rules stay silent
  // too.
  bogen = with(bogen, zeros({"Kz35", "Kz46", "Kz73", "Kz76", "Kz84", "Kz94", "Kz95"},
                            {"Kz36", "Kz47", "Kz74", "Kz80", "Kz85", "Kz96", "Kz98"}));
  const FieldValues extension = with(without(validExtension(), {DF + "/Jahr"}), {{DF + "/Kz500", "2"}});
  const FieldValues payment = with(without(validSpecialAdvancePayment(), {SVZ + "/Jahr"}),
                                   {{SVZ + "/Kz500", "4"}, {SVZ + "/Kz500_Begruendung", "Eine Aufstellung folgt."}});
  return withPersons(with(with(bogen, extension), payment), Person::ONLY_A_TELEPHONE, Person::FOREIGN_WITHOUT_COUNTRY);
}

// The advance return alone for the running month, every tax outside the band
// of its base, and three more zero amounts.
FieldValues taxesOutOfTheirBands() {
  // The bases keep the values of validAdvanceReturn(), so a change to those amounts moves the
  // bands and can silence a ratio rule here. Kz96 is the tax to Kz94 and Kz98 the one to Kz95,
  // against the order of the numbers.
  const FieldValues bogen = with(validAdvanceReturn(), {{B + "/Zeitraum", "05"},
                                                        {B + "/Kz36", "200.01"},
                                                        {B + "/Kz47", "39.99"},
                                                        {B + "/Kz74", "250.00"},
                                                        {B + "/Kz80", "122.01"},
                                                        {B + "/Kz85", "-10.01"},
                                                        {B + "/Kz96", "149.99"},
                                                        {B + "/Kz98", "300.00"},
                                                        {B + "/Kz89", "0"},
                                                        {B + "/Kz93", "0"},
                                                        {B + "/Kz61", "0.00"}});
  return withPersons(bogen, Person::POST_BOX_WITH_TOWN, Person::SUFFIX_AND_COUNTRY);
}

// Removing the supplier's container takes all its fields at once, which gives four mandatory
// findings after the one for the creation date.
FieldValues noHead() {
  return withPersons(without(validAdvanceReturn(), {kamso::ROOT + "/Erstellungsdatum", kamso::LIEFERANT}),
                     Person::FOREIGN_WITHOUT_COUNTRY, Person::ONLY_A_TELEPHONE);
}

// Needed for the two Postfachanschrift rules, which no other block fires; the two postcode rules
// that come with them are already covered elsewhere.
FieldValues onlyPostBoxTowns() {
  return withPersons(validAdvanceReturn(), Person::ONLY_A_POST_BOX_TOWN, Person::ONLY_A_POST_BOX_TOWN);
}

// One declaration with its expected result. The name becomes part of the test name, so it must be
// unique and hold only letters, digits and underscores.
struct FiringBlock {
  std::string name;
  FieldValues values;
  std::vector<std::string> functions;  // of the rules that fire, in the order of the run
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of a dump of the
// whole block.
void PrintTo(const FiringBlock& block, std::ostream* out) { *out << block.name; }

// The blocks are built on the first call and then shared, so the run test and the coverage test
// work from the same lists.
const std::vector<FiringBlock>& firingBlocks() {
  // The numeric suffix tells the sections apart where a function name repeats: for the Kz500 rules
  // 0 is the extension, 1 the special advance payment and 2 the advance return.
  static const std::vector<FiringBlock> blocks = {
      {"BrokenSections",
       brokenSections(),
       {"mvk_Kamso_Df_oder_Svz",
        "mvk_Kamso_Laenge_Kz09",
        "mvk_Df_Kz09_Laenge",
        "mvk_Svz_Kz09_Laenge",
        "mvk_Berater_Ort",
        "mvk_Berater_PLZ",
        "mvk_Berater_Land_Ausland",
        "mvk_Berater_Hausnummerzusatz",
        "mvk_Unternehmer_Anschrift",
        "mvk_Unternehmer_PostfachOrt",
        "mvk_Kamso_Zeitraum_Pflichtfeld",
        "mvk_Kamso_Jahr_Pflichtfeld",
        "mvk_Kamso_Steuernummer_Pflichtfeld",
        "mvk_Kamso_Kz09_Pflichtfeld",
        "mvk_Kamso_Kz35_36_Gemeinsam",
        "mvk_Kamso_Kz46_47_Gemeinsam",
        "mvk_Kamso_Kz73_74_Gemeinsam",
        "mvk_Kamso_Kz76_80_Gemeinsam",
        "mvk_Kamso_Kz83_Gesamtsaldo_Pflichtfeld",
        "mvk_Kamso_Kz84_85_Gemeinsam",
        "mvk_Kamso_Kz95_98_Gemeinsam",
        "mvk_Kamso_Kz94_96_Gemeinsam",
        "mvk_Kz500_Begr_Gemeinsam_2",
        "mvk_Kamso_Kz70_falsches_Jahr",
        "mvk_Steuernummer_Pflichtfeld_0",
        "mvk_Df_Kz09_Pflichtfeld",
        "mvk_Df_Jahr_gleich_VZ",
        "mvk_Steuernummer_Pflichtfeld_1",
        "mvk_Svz_Kz09_Pflichtfeld",
        "mvk_Svz_Kz38_Pflichtfeld",
        "mvk_Svz_Jahr_gleich_VZ",
        "mvk_Svz_Kz29_ohne_Kz10",
        "mvk_Kz500_Begr_Gemeinsam_1",
        "mvk_Berater_Str_Hausnummer",
        "mvk_Kamso_Kz41_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz44_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz49_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz43_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz48_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz86_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz77_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz91_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz42_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz60_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz21_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz45_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz62_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz67_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz63_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz64_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz59_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz65_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz69_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz39_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz50_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz37_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz61_ohne_Kz89_Kz93_Kz95",
        "mvk_WIdNr_Hinweis_2",
        "mvk_Kz26_Hinweis_1",
        "mvk_WIdNr_Hinweis_0",
        "mvk_Kz500_Hinweis_0",
        "mvk_WIdNr_Hinweis_1",
        "mvk_Kz26_Hinweis_0"}},
      {"AdvanceReturnOfALaterYear",
       advanceReturnOfALaterYear(),
       {"mvk_Kamso_Df_oder_Svz", "mvk_Berater_Name", "mvk_Berater_Adresse", "mvk_Unternehmer_Land",
        "mvk_Kamso_Jahr_gleich_VZ", "mvk_Kamso_KZ29_bei_positiver_Kz83", "mvk_Df_Jahr_Pflichtfeld",
        "mvk_Kz500_Begr_Gemeinsam_0", "mvk_Svz_Jahr_Pflichtfeld", "mvk_Kamso_Zeitraum_Zukunft", "mvk_Kz500_Hinweis_2",
        "mvk_Kamso_Kz35_Nullwertangabe_Hinweis", "mvk_Kamso_Kz76_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz95_Nullwertangabe_Hinweis", "mvk_Kamso_Kz94_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz46_Nullwertangabe_Hinweis", "mvk_Kamso_Kz73_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz84_Nullwertangabe_Hinweis", "mvk_Kz500_Hinweis_1"}},
      {"TaxesOutOfTheirBands",
       taxesOutOfTheirBands(),
       {"mvk_Berater_Anschrift", "mvk_Berater_PostfachOrt", "mvk_Unternehmer_Ort", "mvk_Unternehmer_PLZ",
        "mvk_Unternehmer_Land_Ausland", "mvk_Unternehmer_Hausnummerzusatz", "mvk_Unternehmer_Str_Hausnummer",
        "mvk_Kamso_Zeitraum_nicht_beendet", "mvk_Kamso_Kz89_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz93_Nullwertangabe_Hinweis", "mvk_Kamso_Kz61_Nullwertangabe_Hinweis",
        "mvk_Kamso_Kz35_und_36_Verhaeltnis_Hinweis", "mvk_Kamso_Kz46_und_47_Verhaeltnis_Hinweis",
        "mvk_Kamso_Kz73_und_74_Verhaeltnis_Hinweis", "mvk_Kamso_Kz76_und_80_Verhaeltnis_Hinweis",
        "mvk_Kamso_Kz84_und_85_Verhaeltnis_Hinweis", "mvk_Kamso_Kz94_und_96_Verhaeltnis_Hinweis",
        "mvk_Kamso_Kz95_und_98_Verhaeltnis_Hinweis"}},
      {"NoHead",
       noHead(),
       {"mvk_Erstellungsdatum_Pflichtfeld", "mvk_Name_Pflichtfeld", "mvk_Strasse_Pflichtfeld", "mvk_PLZ_Pflichtfeld",
        "mvk_Ort_Pflichtfeld", "mvk_Berater_Land", "mvk_Unternehmer_Name", "mvk_Unternehmer_Adresse"}},
      {"OnlyPostBoxTowns",
       onlyPostBoxTowns(),
       {"mvk_Berater_PLZ", "mvk_Berater_Postfachanschrift", "mvk_Unternehmer_PLZ",
        "mvk_Unternehmer_Postfachanschrift"}},
  };
  return blocks;
}

class AllRulesFireTest : public ::testing::TestWithParam<FiringBlock> {};

TEST_P(AllRulesFireTest, ReportsTheBlocksWholeListOfFindings) {
  RuleHarness harness;
  // The match covers length and order, so an extra finding fails the test just as a missing or
  // misplaced one does.
  EXPECT_THAT(harness.run(GetParam().values, REGELART_ALLE), ElementsAreArray(firing(GetParam().functions)));
}

INSTANTIATE_TEST_SUITE_P(Blocks, AllRulesFireTest, ::testing::ValuesIn(firingBlocks()),
                         [](const ::testing::TestParamInfo<FiringBlock>& test) { return test.param.name; });

TEST(AllRulesFireTest, TheBlocksTogetherFireEveryRule) {
  std::set<std::string> fired;
  // The set drops repeats such as mvk_Kamso_Df_oder_Svz, which two blocks expect.
  for (const FiringBlock& block : firingBlocks()) fired.insert(block.functions.begin(), block.functions.end());
  std::set<std::string> all;
  for (const auto& [function, finding] : ruleFindings()) all.insert(function);
  // Pins the size of the table itself. Without it, a rule lost from both the table and the blocks
  // would go unnoticed, as the two sets would still be equal.
  EXPECT_EQ(all.size(), 109u);
  EXPECT_EQ(fired, all);
}

}  // namespace
}  // namespace vimo_kamso_2026::testing
