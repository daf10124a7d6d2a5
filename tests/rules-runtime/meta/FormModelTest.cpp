// The model of the form built from its generated tables, queried end to end.
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "generated-rules/model/ModelTables.hpp"
#include "rules-runtime/core/IMetaContainer.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/formats/LegalCharTester.hpp"
#include "rules-runtime/meta/MetaDataValidierungIntern.hpp"
#include "rules-runtime/meta/MetaDatenartVZApp.hpp"
#include "rules-runtime/meta/ValidierungQueries.hpp"
#include "tests/rules-runtime/meta/MetaTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using ::testing::ElementsAre;
using testing::Holds;
using ::testing::IsEmpty;
using testing::messageOf;
using testing::pathsOf;

// The last segment, Kz09, is the field's plain name. The form's unique name for this path is
// Kz09_2, and the two are not interchangeable in the queries below.
const char* const KZ09_PFAD = "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz09";

// One model serves all tests. The lambda runs once, on the first call, so the character ranges are
// in place before a test sees the model, and the object is used where it was built, without a
// copy. Tests get it as const because a change would leak into the others.
const MetaDatenartVZApp& formModel() {
  static MetaDatenartVZApp& model = []() -> MetaDatenartVZApp& {
    static MetaDatenartVZApp built(vimo_kamso_2026::DATENART, vimo_kamso_2026::FELD_TABELLEN,
                                   vimo_kamso_2026::CONTAINER_TABELLE, nullptr);
    built.getValidierung().setLegalCharRanges(vimo_kamso_2026::LEGAL_CHAR_RANGES.begin,
                                              vimo_kamso_2026::LEGAL_CHAR_RANGES.end);
    return built;
  }();
  return model;
}

const IMetaDataValidierung& view() { return formModel().getValidierung(); }

TEST(FormModelTest, SettingsOfTheForm) {
  const MetaDatenartVZApp& model = formModel();
  EXPECT_EQ(model.getName(), "vimo_Kamso_2026_54.0.1");
  // The settings come back as boost::any, so the type is part of the expectation: the year is a
  // string here, although getPeriodYear() answers it as a number.
  EXPECT_TRUE(Holds<std::string>(model.getWert("VZ"), "2026"));
  EXPECT_TRUE(Holds<char>(model.getWert("Dezimaltrenner"), '.'));
  EXPECT_TRUE(Holds<bool>(model.getWert("Q77DV"), true));
  EXPECT_TRUE(Holds<bool>(model.getWert("IndexFields"), false));
  EXPECT_TRUE(Holds<std::string>(model.getWert("BranchUrsprung"), ""));
  // A setting without a value gives an empty any and does not throw, whereas the table cache below
  // throws when there is none to return.
  EXPECT_TRUE(model.getWert("Annotation").empty());
  EXPECT_TRUE(
      model.getWertParams("Annotation", {boost::any(std::string("_Cpp_point_colon_instead_substitute"))}).empty());
  EXPECT_THROW(model.getTableCache(), std::runtime_error);

  EXPECT_EQ(view().getPeriodYear(), 2026);
  EXPECT_EQ(*view().getPeriodStart(), boost::posix_time::time_from_string("2026-01-01 00:00:00"));
  EXPECT_EQ(view().getDezimalTrenner(), '.');
  // The negation of the setting Q77DV read above: true there means false here.
  EXPECT_FALSE(view().isNotQ77DV());
  EXPECT_FALSE(view().hasIndexFields());
  // The result is dereferenced unchecked: a form without such fields must still give a list, an
  // empty one, and not null.
  EXPECT_THAT(*view().getUsbIndexFieldNames(), IsEmpty());
  EXPECT_FALSE(hasUsbIndexFelder(view()));
  EXPECT_FALSE(view().isLegalCharCheckDeactivated());
}

TEST(FormModelTest, NamesFieldsAndContainers) {
  // Translates a field's path into its unique name; a container has no separate one and answers
  // with its path. An unknown path throws.
  EXPECT_EQ(view().getUniqueName(KZ09_PFAD), "Kz09_2");
  EXPECT_EQ(view().getUniqueName("/Anmeldungssteuern/Steuerfall"), "/Anmeldungssteuern/Steuerfall");
  EXPECT_EQ(messageOf<std::invalid_argument>([] { view().getUniqueName("/Anmeldungssteuern/Fehlt"); }),
            "Feld </Anmeldungssteuern/Fehlt> in Regelmenge nicht definiert");
  EXPECT_EQ(view().getPfadName("Kz09_2"), KZ09_PFAD);
  // The way back accepts the unique name only. Given a field's path it throws, and the message
  // speaks of a container although the path names a field.
  EXPECT_EQ(messageOf<std::invalid_argument>([] { view().getPfadName(KZ09_PFAD); }),
            std::string("Container <") + KZ09_PFAD + "> in Regelmenge nicht definiert");
  EXPECT_TRUE(view().isFeld(KZ09_PFAD));
  EXPECT_TRUE(view().isFeld("Kz09_2"));
  EXPECT_TRUE(view().isUniqueName("Kz09_2"));
  EXPECT_FALSE(view().isUniqueName(KZ09_PFAD));
  // Kz09 is what getName() answers for this field, but it is not a key: looking a field up by its
  // plain name throws.
  EXPECT_EQ(messageOf<std::invalid_argument>([] { view().getMetaFeld("Kz09"); }),
            "The set of fields does not contain <Kz09>.");
  // The argument is wrapped as std::string on purpose, since boost::any keeps the exact type and a
  // string literal would be stored as a const char*. The result must be the very object that the
  // path finds.
  EXPECT_TRUE(
      Holds<const IMetaFeld*>(formModel().getWertParams("MetaFeldEindeutig", {boost::any(std::string("Kz09_2"))}),
                              formModel().findFeldByPath(KZ09_PFAD)));
}

TEST(FormModelTest, LimitsOfFieldsAndContainers) {
  // There is one limit per segment of the path: one for /Anmeldungssteuern, three for the
  // Kamsobogen container, four for the field Kz09 inside it.
  EXPECT_THAT(view().getContainerMaxIndices("/Anmeldungssteuern"), ElementsAre(1));
  EXPECT_THAT(view().getContainerMaxIndices("/Anmeldungssteuern/Steuerfall/Kamsobogen"), ElementsAre(1, 1, 1));
  EXPECT_THAT(view().getMaxIndicesByUniqueName("Erstellungsdatum"), ElementsAre(1, 1));
  EXPECT_THAT(view().getMaxIndicesByUniqueName("Kz09_2"), ElementsAre(1, 1, 1, 1));
  EXPECT_EQ(view().getMaxZeile("Kz09_2"), 1);
  // An unknown name gives 0 and does not throw, unlike the name queries above.
  EXPECT_EQ(view().getMaxZeile("Fehlt"), 0);
  for (const char* name : {"Kz09_2", "Erstellungsdatum", "/Anmeldungssteuern", "Fehlt"}) {
    // Known and unknown names give the same -2, so this value cannot be used to find out whether a
    // name exists.
    EXPECT_EQ(view().getMaxUSBByName(name), -2) << name;
  }
}

TEST(FormModelTest, EntriesOfContainers) {
  // Child containers appear by path, fields by unique name, and only the direct children are
  // listed. The set has no order to rely on; ContainerListe further down does.
  EXPECT_EQ(view().getContainerEntries("/Anmeldungssteuern"),
            (std::set<std::string>{"/Anmeldungssteuern/DatenLieferant", "/Anmeldungssteuern/EOP",
                                   "/Anmeldungssteuern/Steuerfall", "Erstellungsdatum"}));
  EXPECT_EQ(
      view().getContainerEntries("/Anmeldungssteuern/Steuerfall"),
      (std::set<std::string>{"/Anmeldungssteuern/Steuerfall/Berater", "/Anmeldungssteuern/Steuerfall/Mandant",
                             "/Anmeldungssteuern/Steuerfall/Unternehmer", "/Anmeldungssteuern/Steuerfall/Kamsobogen",
                             "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung",
                             "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung"}));
  // An unknown container yields an empty result, not an exception, so a mistyped path looks like a
  // container without fields.
  EXPECT_THAT(view().getFieldUniqueNames("/Anmeldungssteuern/Fehlt"), IsEmpty());

  const IMetaContainer* steuerfall = formModel().findContainer("/Anmeldungssteuern/Steuerfall");
  ASSERT_NE(steuerfall, nullptr);
  // any_cast throws unless the stored type is exactly this vector. The expected order is not
  // alphabetical, so sorting the list would break the test.
  EXPECT_THAT(pathsOf(boost::any_cast<std::vector<const IMetaContainer*>>(steuerfall->getWert("ContainerListe"))),
              ElementsAre("/Anmeldungssteuern/Steuerfall/Berater", "/Anmeldungssteuern/Steuerfall/Mandant",
                          "/Anmeldungssteuern/Steuerfall/Unternehmer", "/Anmeldungssteuern/Steuerfall/Kamsobogen",
                          "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung",
                          "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung"));
  // The elements are long here, and a vector<int> with the same numbers would not be the type
  // asked for.
  EXPECT_TRUE(Holds<std::vector<long>>(steuerfall->getWert("MaxIndices"), {1, 1}));
}

TEST(FormModelTest, SachbereichAndKennzahlOfKz09) {
  const IMetaFeld& kz09 = *view().getMetaFeld("Kz09_2");
  EXPECT_EQ(kz09.getName(), "Kz09");
  // The indices need one entry per level, each within its limit of 1. A last index of 2, only
  // three entries, or a second argument of x give an empty answer and no exception.
  EXPECT_EQ(kz09.getSbKzKennzahl({1, 1, 1, 1}, ""), "9");
  EXPECT_EQ(kz09.getSbKzSachbereich({1, 1, 1, 1}, ""), "11");
  EXPECT_EQ(kz09.getSbKzKennzahl({1, 1, 1, 2}, ""), "");
  EXPECT_EQ(kz09.getSbKzKennzahl({1, 1, 1}, ""), "");
  EXPECT_EQ(kz09.getSbKzKennzahl({1, 1, 1, 1}, "x"), "");
}

TEST(FormModelTest, NumberFieldsAreKnownAsSuch) {
  EXPECT_TRUE(isZahlFeld("Kz21", view()));
  EXPECT_FALSE(isZahlFeld("Strasse", view()));
  // A name the form lacks counts as not a number field, so false does not prove that the field
  // exists.
  EXPECT_FALSE(isZahlFeld("Fehlt", view()));
}

struct FormCharCase {
  const char* label;
  std::string text;
  bool allowed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormCharCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FormCharCase& c, std::ostream* out) { *out << c.label; }

class FormLegalCharTest : public ::testing::TestWithParam<FormCharCase> {};

TEST_P(FormLegalCharTest, TestsWithTheFormsRanges) {
  const auto [begin, end] = view().getLegalCharRanges();
  // Ranges, sequences and flag all come from the view, so the cases below test the form's
  // generated tables together with the tester.
  const LegalCharTester tester({begin, end}, view().getLegalSequences(), view().isLegalCharCheckDeactivated());
  EXPECT_EQ(tester.test(GetParam().text), GetParam().allowed);
}

// The allowed set has gaps: U+00FF passes while U+00A0, U+00A4 and U+00A9 below it fail, and the
// line breaks pass while the tab does not. E2 84 A2 is U+2122, beyond the euro sign U+20AC. The
// literal with the no-break space is split because the b would otherwise be read as a further hex
// digit of the escape.
INSTANTIATE_TEST_SUITE_P(Cases, FormLegalCharTest,
                         ::testing::Values(FormCharCase{"euro_sign", "100 \xE2\x82\xAC", true},
                                           FormCharCase{"s_caron", "\xC5\xA0koda", true},
                                           FormCharCase{"y_diaeresis", "\xC3\xBF", true},
                                           FormCharCase{"line_breaks", "a\r\nb", true},
                                           FormCharCase{"tab", "a\tb", false},
                                           FormCharCase{"no_break_space",
                                                        "a\xC2\xA0"
                                                        "b",
                                                        false},
                                           FormCharCase{"copyright_sign", "\xC2\xA9", false},
                                           FormCharCase{"currency_sign", "\xC2\xA4", false},
                                           FormCharCase{"above_euro_sign", "\xE2\x84\xA2", false}),
                         [](const auto& test) { return test.param.label; });

}  // namespace
}  // namespace kelbonrules_54_0
