// The document-level rules: the creation date, the data supplier's address
// and exactly one section, through the formal check and the error rules.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/generated-rules/RuleHarness.hpp"

namespace vimo_kamso_2026::testing {
namespace {

using kelbonrules_54_0::REGELART_ALLE;
using kelbonrules_54_0::REGELART_FEHLER;
using kelbonrules_54_0::REGELART_HINWEISE;
using kelbonrules_54_0::testing::validAdvanceReturn;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

const std::string D1 = "/Anmeldungssteuern/Erstellungsdatum_Pflichtfeld";
const std::string D2 = "/Anmeldungssteuern/DatenLieferant/Name_Pflichtfeld";
const std::string D3 = "/Anmeldungssteuern/DatenLieferant/Strasse_Pflichtfeld";
const std::string D4 = "/Anmeldungssteuern/DatenLieferant/PLZ_Pflichtfeld";
const std::string D5 = "/Anmeldungssteuern/DatenLieferant/Ort_Pflichtfeld";
const std::string D6 = "/Anmeldungssteuern/Steuerfall/Kamso_Df_oder_Svz";

std::string formal(const std::string& key) { return RuleHarness::FORMAL + " " + key; }

// A special advance payment with its fields, which its own rules accept.
FieldValues sondervorauszahlung() {
  const std::string& s = kamso::SONDERVORAUSZAHLUNG;
  return {{s + "/Jahr", "2026"},
          {s + "/Steuernummer", kelbonrules_54_0::testing::KAMSO_STEUERNUMMER},
          {s + "/WIdNr", "DE123456788"},
          {s + "/Kz09", "74931"},
          {s + "/Kz38", "1200"}};
}

// An extension of the filing deadline with its fields.
FieldValues dauerfrist() {
  const std::string& d = kamso::DAUERFRIST;
  return {{d + "/Jahr", "2026"},
          {d + "/Steuernummer", kelbonrules_54_0::testing::KAMSO_STEUERNUMMER},
          {d + "/WIdNr", "DE123456788"},
          {d + "/Kz09", "74931"}};
}

FieldValues onlySection(const FieldValues& section) {
  return with(without(validAdvanceReturn(), {kamso::BOGEN}), section);
}

struct HeaderCase {
  std::string name;
  FieldValues values;
  std::vector<std::string> paths;  // of the findings of the error rules, in order
};

void PrintTo(const HeaderCase& row, std::ostream* out) { *out << row.name; }

class HeaderRulesTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderRulesTest, ReportsTheHeadOfTheDeclaration) {
  RuleHarness harness;
  EXPECT_THAT(harness.paths(GetParam().values, REGELART_FEHLER), ElementsAreArray(GetParam().paths));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderRulesTest,
    ::testing::Values(
        HeaderCase{"CompleteHead", validAdvanceReturn(), {}},
        HeaderCase{"NoCreationDate", without(validAdvanceReturn(), {kamso::ROOT + "/Erstellungsdatum"}), {D1}},
        HeaderCase{"CreationDateTheFormatRefuses",
                   with(validAdvanceReturn(), {{kamso::ROOT + "/Erstellungsdatum", "2026-05-10"}}),
                   {formal("datumFormatFalsch")}},
        HeaderCase{"NoSupplier", without(validAdvanceReturn(), {kamso::LIEFERANT}), {D2, D3, D4, D5}},
        HeaderCase{"NoSupplierTown", without(validAdvanceReturn(), {kamso::LIEFERANT + "/Ort"}), {D5}},
        // A rejected value counts as given: the formal finding stands alone.
        HeaderCase{"SupplierNameRejected",
                   with(validAdvanceReturn(), {{kamso::LIEFERANT + "/Name", "Tab\tName"}}),
                   {formal("ZeichenNichtImZeichensatz")}},
        // An empty text is a formal finding of its own, and so rejected: no
        // rule finding follows, unlike for a missing field.
        HeaderCase{"SupplierStreetEmpty",
                   with(validAdvanceReturn(), {{kamso::LIEFERANT + "/Strasse", ""}}),
                   {formal("feldLeer")}},
        HeaderCase{"OnlyTheExtension", onlySection(dauerfrist()), {}},
        HeaderCase{"OnlyTheSpecialAdvancePayment", onlySection(sondervorauszahlung()), {}},
        HeaderCase{"AdvanceReturnAndSpecialAdvancePayment", with(validAdvanceReturn(), sondervorauszahlung()), {D6}},
        HeaderCase{"AllThreeSections", with(with(validAdvanceReturn(), sondervorauszahlung()), dauerfrist()), {D6}},
        HeaderCase{"NoSection", without(validAdvanceReturn(), {kamso::BOGEN}), {D6}},
        // The count is not evaluable: the comparison is false.
        HeaderCase{"SecondSectionOnlyRejected",
                   with(validAdvanceReturn(), {{kamso::DAUERFRIST + "/Jahr", "20x6"}}),
                   {formal("datumFormatFalsch")}}));

TEST(HeaderRulesTest, ReportsTheSuppliersFieldByItsReference) {
  RuleHarness harness;
  const std::vector<RecordedFinding>& findings =
      harness.run(without(validAdvanceReturn(), {kamso::LIEFERANT + "/Name"}), REGELART_FEHLER);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].key, "110085075");
  EXPECT_EQ(findings[0].occurrence.getName(), kamso::LIEFERANT + "/Name");
  EXPECT_EQ(findings[0].text,
            "Bitte machen Sie Angaben im Feld '" + RuleHarness::placeholderOf(kamso::LIEFERANT + "/Name") + "'.");
}

// Reported on the extension's tax number, also when the extension is not
// one of the sections given.
TEST(HeaderRulesTest, ReportsSeveralSectionsOnTheExtensionsTaxNumber) {
  RuleHarness harness;
  const std::vector<RecordedFinding>& findings =
      harness.run(with(validAdvanceReturn(), sondervorauszahlung()), REGELART_FEHLER);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].kind, findingKind::FEHLER);
  EXPECT_EQ(findings[0].key, "110085099");
  EXPECT_EQ(findings[0].occurrence.getName(), kamso::DAUERFRIST + "/Steuernummer");
  EXPECT_EQ(findings[0].text,
            "Es darf nur entweder Kamsobogen, Dauerfristverlängerung oder Umsatzsteuersondervorauszahlung angegeben "
            "sein.");
}

// Without any value there is no root group; the document-level rules run
// for the kinds with error rules all the same.
TEST(HeaderRulesTest, RunWithoutTheRootGroupForTheErrorKindsOnly) {
  RuleHarness harness;
  EXPECT_THAT(harness.paths({}, REGELART_FEHLER), ElementsAre(D1, D2, D3, D4, D5, D6));
  EXPECT_THAT(harness.paths({}, REGELART_ALLE), ElementsAre(D1, D2, D3, D4, D5, D6));
  EXPECT_THAT(harness.paths({}, REGELART_HINWEISE), IsEmpty());
}

}  // namespace
}  // namespace vimo_kamso_2026::testing
