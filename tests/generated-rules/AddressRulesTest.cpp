// The name and address rules of adviser and entrepreneur through whole runs:
// each case gives one person's container a set of fields and expects the
// findings of that person's rules, in list order, and none of the other's.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/generated-rules/RuleHarness.hpp"
#include "tests/generated-rules/SectionBlocks.hpp"

namespace vimo_kamso_2026::testing {
namespace {

using namespace kamso;
using kelbonrules_54_0::REGELART_ALLE;
using vimo_kamso_2026::testing::PrintTo;

// The eleven templates in the order of their list positions: the ten errors,
// then the hint.
struct Template {
  // Last part of the rule's path, after the person's name, and the word by which an AddressCase
  // asks for the finding.
  const char* name;
  // Element of the person's container at which the finding is reported. It often differs from
  // name: "Adresse" and "Anschrift" both report at "Str".
  const char* reportElement;
  const char* adviserText;  // the entrepreneur's says "Unternehmer" for "Berater"
};

// The position in this array carries meaning: entry i takes its message number from numbers[i] of
// each Person, and findingsNamed returns findings in this order. Adding or moving an entry means
// doing the same in both number lists.
const std::array<Template, 11> TEMPLATES = {{
    {"Name", "Name",
     "Sie haben Angaben zum Berater gemacht. Bitte geben Sie auch die Bezeichnung und/oder den Namen des Beraters an."},
    {"Adresse", "Str", "Sie haben Angaben zum Berater gemacht. Bitte geben Sie auch die Anschrift des Beraters an."},
    {"Anschrift", "Str",
     "Bitte geben Sie beim Berater nur eine Anschrift (Inlands-, Auslands-, Postfach- oder Großkundenanschrift) an."},
    {"Ort", "Ort",
     "Bitte geben Sie bei der Inlands-, Auslands- beziehungsweise Großkundenanschrift des Beraters auch den Ort an."},
    {"PostfachOrt", "PostfachOrt", "Bitte geben bei der Postfachanschrift des Beraters auch den Ort (Postfach) an."},
    {"PLZ", "PLZ",
     "Bei der Anschrift des Beraters wurde keine Postleitzahl angegeben. Bitte geben Sie je nach Anschrifttyp die "
     "Postleitzahl, die Auslandspostleitzahl, die Postfachpostleitzahl oder die Großkundenpostleitzahl an."},
    {"Land", "Land",
     "Beim Berater wurden Angaben zu einer Auslandsanschrift gemacht (Auslandspostleitzahl). Bitte geben Sie auch das "
     "Land an."},
    {"Land_Ausland", "Land",
     "Die Angabe des Landes bei der Anschrift des Beraters ist nur bei Auslandsanschriften erlaubt. Bei "
     "Auslandsanschriften ist darüber hinaus stets auch die Auslandspostleitzahl und der Ort anzugeben."},
    {"Postfachanschrift", "Postfach",
     "Die Angaben zur Postfachanschrift des Beraters sind unvollständig. Bei einer Postfachanschrift sind das "
     "Postfach, die Postfachpostleitzahl und der Ort (Postfach) anzugeben."},
    {"Hausnummerzusatz", "HNrZusatz",
     "Die Angabe eines Hausnummerzusatzes bei der Adresse des Beraters kann nur erfolgen, wenn auch eine Hausnummer "
     "angegeben wurde."},
    {"Str_Hausnummer", "Str",
     "Beim Berater wurde eine Inlands- oder Auslandsanschrift angegeben, jedoch fehlen Angaben zur Straße "
     "beziehungsweise Hausnummer."},
}};

// A std::string, so that comparing it with the const char* name of a template compares characters
// and not pointers.
const std::string HINT_TEMPLATE = "Str_Hausnummer";

// A person: its container's name and path, and the message number of each
// template in the order of TEMPLATES.
struct Person {
  // Serves three purposes: it is the prefix of the rule names, the word put in place of "Berater"
  // in the texts, and the start of the generated test names.
  const char* name;
  std::string container;
  std::array<const char*, 11> numbers;
};

const Person BERATER_PERSON{"Berater",
                            BERATER,
                            {"110085144", "110085145", "110085147", "110085149", "110085151", "110085153", "110085155",
                             "110085157", "110085159", "110085161", "110085163"}};
// Each number is 21 above the adviser's at the same index: "Ort", at index 3, has 110085149 there
// and 110085170 here.
const Person UNTERNEHMER_PERSON{"Unternehmer",
                                UNTERNEHMER,
                                {"110085165", "110085166", "110085168", "110085170", "110085172", "110085174",
                                 "110085176", "110085178", "110085180", "110085182", "110085184"}};

// For the adviser and the template "PLZ" this gives the container's path followed by
// "/Berater_PLZ".
std::string rulePath(const Person& person, const Template& t) {
  return person.container + "/" + person.name + "_" + t.name;
}

// Replaces the seven letters of "Berater" wherever they occur, also inside "Beraters", so "des
// Beraters" becomes "des Unternehmers". The search goes on one character after the last hit;
// without that step the adviser's own text, where the word is replaced by itself, would be found
// again without end.
std::string textFor(const Person& person, const Template& t) {
  std::string text = t.adviserText;
  for (std::size_t at = text.find("Berater"); at != std::string::npos; at = text.find("Berater", at + 1)) {
    text.replace(at, 7, person.name);
  }
  return text;
}

// The 22 rule paths of both persons, by which findingsOf selects. A case fills one person's
// container but selects the rules of both, so a finding wrongly reported for the other person
// shows up as a difference.
const std::set<std::string>& addressRules() {
  static const std::set<std::string> paths = [] {
    std::set<std::string> out;
    for (const Person* person : {&BERATER_PERSON, &UNTERNEHMER_PERSON}) {
      for (const Template& t : TEMPLATES) out.insert(rulePath(*person, t));
    }
    return out;
  }();
  return paths;
}

// The findings of the person's templates named in names (space-separated),
// in the order of TEMPLATES.
std::vector<CopiedFinding> findingsNamed(const Person& person, const std::string& names) {
  std::set<std::string> wanted;
  std::istringstream words(names);
  for (std::string word; words >> word;) wanted.insert(word);
  std::vector<CopiedFinding> out;
  // Walks TEMPLATES and not the given names, so the result is in list order however the names are
  // written.
  for (std::size_t i = 0; i < TEMPLATES.size(); ++i) {
    const Template& t = TEMPLATES[i];
    // Erasing both tests whether the template is wanted and ticks it off. What is left in wanted
    // at the end matches no template.
    if (wanted.erase(t.name) == 0) continue;
    out.push_back(ruleFinding(t.name == HINT_TEMPLATE ? findingKind::HINWEIS : findingKind::FEHLER, rulePath(person, t),
                              person.numbers[i], person.container + "/" + t.reportElement, textFor(person, t)));
  }
  // Catches a misspelt name in a case, which would otherwise just shorten the expected list. The
  // streamed begin() is evaluated only on failure, when the set is not empty.
  EXPECT_TRUE(wanted.empty()) << "no such template: " << *wanted.begin();
  return out;
}

// A valid value for each element of a person's container.
const std::map<std::string, std::string> VALUES = {
    {"Bezeichnung", "Kanzlei Uferblick"},
    {"Name", "Wendler"},
    {"Telefon", "0431 5550"},
    {"Str", "Am Kranich"},
    {"Hausnummer", "12"},
    {"HNrZusatz", "b"},
    {"AnschriftenZusatz", "Hinterhaus"},
    {"PLZ", "24103"},
    {"Ort", "Lindenhall"},
    {"AuslandsPLZ", "NL-1010"},
    {"Land", "Nordmark"},
    {"Postfach", "4711"},
    {"PostfachPLZ", "24001"},
    {"PostfachOrt", "Lindenhall"},
    {"GKPLZ", "24100"},
};

// A block whose tax case holds a client, so that the rules run, and the
// person's container with the elements (space-separated).
FieldValues blockWith(const Person& person, const std::string& elements) {
  // With no elements the block holds the client alone, and the person's container is absent.
  FieldValues values = {{MANDANT + "/Name", "Wendler"}};
  std::istringstream words(elements);
  // An element without an entry in VALUES makes at() throw, which fails the test instead of
  // leaving the element out unnoticed.
  for (std::string element; words >> element;) values.push_back({person.container + "/" + element, VALUES.at(element)});
  return values;
}

// Each call runs a harness of its own, so no finding carries over from one block to another.
std::vector<CopiedFinding> addressFindings(const FieldValues& values) {
  RuleHarness harness;
  return harness.findingsOf(values, REGELART_ALLE, addressRules());
}

// Both lists are separated by spaces: elements holds keys of VALUES, templates holds names from
// TEMPLATES. An empty templates string expects no finding from either person. The order within
// templates does not matter, since findingsNamed sorts it out.
struct AddressCase {
  const char* name;
  const char* elements;
  const char* templates;  // the templates that report
};

class AddressTest : public ::testing::TestWithParam<std::tuple<Person, AddressCase>> {};

// Compares whole vectors, so a surplus finding, a missing one or a wrong order fails, as does a
// difference in what CopiedFinding compares.
TEST_P(AddressTest, ThePersonsFindingsInListOrder) {
  const auto& [person, c] = GetParam();
  EXPECT_EQ(addressFindings(blockWith(person, c.elements)), findingsNamed(person, c.templates));
}

// Runs each of the 23 cases for both persons, 46 tests in all, named like "BeraterCountryOnly";
// the case names must therefore be unique and usable in a test name. In that case "Name Land"
// leaves the name rule silent but lacks town, postcode and street, so "Ort" and "PLZ" report as
// errors and "Str_Hausnummer" as the hint.
INSTANTIATE_TEST_SUITE_P(
    BothPersons, AddressTest,
    ::testing::Combine(
        ::testing::Values(BERATER_PERSON, UNTERNEHMER_PERSON),
        ::testing::Values(
            AddressCase{"Absent", "", ""}, AddressCase{"OnlyATelephone", "Telefon", "Name Adresse"},
            AddressCase{"NameWithoutAddress", "Name", "Adresse"},
            AddressCase{"CompleteDomestic", "Name Str Hausnummer PLZ Ort", ""},
            AddressCase{"CompleteForeign", "Name Str Hausnummer AuslandsPLZ Ort Land", ""},
            AddressCase{"CompletePostBox", "Name Postfach PostfachPLZ PostfachOrt", ""},
            AddressCase{"CompleteLargeCustomer", "Name GKPLZ Ort", ""},
            AddressCase{"DesignationInsteadOfName", "Bezeichnung Str Hausnummer PLZ Ort", ""},
            AddressCase{"DomesticWithoutHouseNumber", "Name Str PLZ Ort", "Str_Hausnummer"},
            AddressCase{"SuffixWithoutHouseNumber", "Name Str HNrZusatz PLZ Ort", "Hausnummerzusatz Str_Hausnummer"},
            AddressCase{"DomesticWithCountry", "Name Str Hausnummer PLZ Ort Land", "Anschrift Land_Ausland"},
            AddressCase{"ForeignWithoutCountry", "Name Str Hausnummer AuslandsPLZ Ort", "Land"},
            AddressCase{"ForeignPostcodeAndCountryOnly", "Name AuslandsPLZ Land", "Ort Str_Hausnummer"},
            AddressCase{"CountryOnly", "Name Land", "Ort PLZ Str_Hausnummer"},
            AddressCase{"PostBoxWithoutItsTown", "Name Postfach PostfachPLZ", "PostfachOrt Postfachanschrift"},
            AddressCase{"PostBoxWithTheTownInOrt", "Name Postfach PostfachPLZ Ort", "Anschrift PostfachOrt"},
            AddressCase{"PostBoxTownOnly", "Name PostfachOrt", "PLZ Postfachanschrift"},
            AddressCase{"DomesticAndPostBox", "Name Str Hausnummer PLZ Ort Postfach PostfachPLZ PostfachOrt",
                        "Anschrift"},
            AddressCase{"LargeCustomerWithAStreet", "Name GKPLZ Str Ort", "Anschrift"},
            AddressCase{"DomesticWithoutTown", "Name Str Hausnummer PLZ", "Ort"},
            AddressCase{"DomesticWithoutPostcode", "Name Str Hausnummer Ort", "PLZ"},
            AddressCase{"TownOnly", "Name Ort", "PLZ Str_Hausnummer"},
            AddressCase{"SupplementOnly", "Name AnschriftenZusatz", "Ort PLZ Str_Hausnummer"})),
    [](const auto& test) { return std::string(std::get<0>(test.param).name) + std::get<1>(test.param).name; });

class RejectedOnlyTest : public ::testing::TestWithParam<Person> {};

// A container counts as present only through an accepted value.
TEST_P(RejectedOnlyTest, AContainerWithOnlyARefusedValueIsAbsent) {
  const Person& person = GetParam();
  FieldValues values = blockWith(person, "");
  // Four digits where "24103" is a valid value, so the formal check refuses it as too short. That
  // finding must be the only one. An accepted value, such as the lone telephone number in
  // "OnlyATelephone", would make the container present and bring the "Name" and "Adresse" errors.
  values.push_back({person.container + "/PLZ", "2410"});
  EXPECT_TRUE(onlyFormalFinding(addressFindings(values), "stringZuKurz", person.container + "/PLZ"));
}

INSTANTIATE_TEST_SUITE_P(BothPersons, RejectedOnlyTest, ::testing::Values(BERATER_PERSON, UNTERNEHMER_PERSON),
                         [](const auto& test) { return std::string(test.param.name); });

// Fills both containers in one block, so that the order across persons can be seen, which the
// cases with one person cannot show.
TEST(AddressRules, BothPersonsReportApartTheAdvisersErrorsFirstAndTheHintsLast) {
  const FieldValues values =
      joined({blockWith(BERATER_PERSON, "Name Land"), blockWith(UNTERNEHMER_PERSON, "Name Postfach PostfachPLZ")});
  const std::vector<CopiedFinding> adviserErrors = findingsNamed(BERATER_PERSON, "Ort PLZ");
  const std::vector<CopiedFinding> entrepreneurErrors =
      findingsNamed(UNTERNEHMER_PERSON, "PostfachOrt Postfachanschrift");
  // Fetched apart from the adviser's errors because the entrepreneur's errors come between them in
  // the expected list.
  const std::vector<CopiedFinding> adviserHint = findingsNamed(BERATER_PERSON, "Str_Hausnummer");
  // Errors go before hints, whoever they concern: the adviser's two errors, the entrepreneur's
  // two, then the adviser's hint. The entrepreneur has only post box data and so adds no hint.
  EXPECT_EQ(addressFindings(values),
            (std::vector<CopiedFinding>{adviserErrors[0], adviserErrors[1], entrepreneurErrors[0],
                                        entrepreneurErrors[1], adviserHint[0]}));
}

}  // namespace
}  // namespace vimo_kamso_2026::testing
