// The data field of a field occurrence: what it reads of the print data and
// the properties its data item yields, made anew or in the room of another
// (with as many indices or another number of them).
#include "host/print/OccurrenceDataField.hpp"

#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "host/print/DataItemSetViMoData2.hpp"

namespace vimo::print2 {
namespace {

using Names = DataItemSetViMoData2;

// An identifier that owns copies of its name and indices, so it can be built as a temporary from
// the data of a case.
class Occurrence final : public vimo::plugin2::iface::IPrintIdentifier {
 public:
  Occurrence(std::string name, std::vector<int> indices, int usb)
      : name_(std::move(name)), indices_(std::move(indices)), usb_(usb) {}
  const std::string& getName() const override { return name_; }
  const std::vector<int>& getIndices() const override { return indices_; }
  int getUsb() const override { return usb_; }
  const std::string& getIndexLieferung() const override { return lieferung_; }

 private:
  std::string name_;
  std::vector<int> indices_;
  int usb_;
  // Stays empty, but has to be a member because the getter hands out a reference to it.
  std::string lieferung_;
};

// Answers every property from the facts it is given, whatever the occurrence.
struct Facts {
  std::string format;
  std::string sachbereich;
  std::string kennzahl;
  std::string feldtyp;
  // The same -1 is expected as the number of decimal places in the case without them, so it passes
  // through unchanged.
  int nachkommastellen = -1;
  std::string referenzId;
  std::string sonderdruck;
  // Counted from 0: the field's Lfdnr_vordruck is one higher, so 4 gives 5 and 0 gives 1.
  int index = 0;
};

// The getters backed by facts_ ignore the identifier they are given; the others return fixed
// neutral answers. What differs between two fields therefore comes from the facts, the occurrence
// or the value passed in.
class FactPrintDaten final : public vimo::plugin2::iface::IPrintDaten {
 public:
  using Identifier = vimo::plugin2::iface::IPrintIdentifier;
  explicit FactPrintDaten(Facts facts) : facts_(std::move(facts)) {}

  std::string getFormat(const Identifier*) const override { return facts_.format; }
  std::string getSachbereich(const Identifier*) const override { return facts_.sachbereich; }
  std::string getKennzahl(const Identifier*) const override { return facts_.kennzahl; }
  std::string getFeldtyp(const Identifier*) const override { return facts_.feldtyp; }
  int getNachkommastellen(const Identifier*) const override { return facts_.nachkommastellen; }
  std::string getReferenzId(const Identifier*) const override { return facts_.referenzId; }
  std::string getSonderdruck(const Identifier*) const override { return facts_.sonderdruck; }
  int getIndex() const override { return facts_.index; }

  // Empty for every field, so the "12000" that a case expects can only come from the value handed
  // to the OccurrenceDataField.
  std::string getWert(const Identifier*) const override { return ""; }
  vimo::plugin2::iface::IPrintDatenIterator* createIterator() const override { return nullptr; }
  std::string getIdentifierText(const Identifier*) const override { return ""; }
  std::string getOberflaechenwert(const std::string&, const std::string& value) const override { return value; }
  bool isNachdruck() const override { return false; }
  bool isEntwurf() const override { return false; }
  bool isQ77DV() const override { return false; }
  bool hasRabeDaten() const override { return false; }
  vimo::plugin2::iface::IProcessingParameters* getProcessingParameters() const override { return nullptr; }
  const vimo::plugin2::iface::IDefdatenService* getDefdatenService() const override { return nullptr; }
  vimo::plugin2::iface::INutzdatenblockTh12* getNutzdatenblock() const override { return nullptr; }
  bool findField(const std::string&, std::shared_ptr<vimo::plugin2::iface::IPrintDatenIterator>&) const override {
    return false;
  }
  bool hasField(const std::string&) const override { return false; }
  bool getPfadName(const std::string&, std::string&) const override { return false; }
  int getAnzahl() const override { return 1; }
  std::string getPdfName() const override { return ""; }
  void setOhneSbKz(int) override {}
  std::string getEindeutigenWert(const std::string&) const override { return ""; }

 private:
  Facts facts_;
};

// A property as a comparable row: name, kind, text, int, unsigned.
using Row = std::tuple<std::string, int, std::string, int, unsigned>;

// The members that do not belong to the kind are expected empty or zero, so a comparison of rows
// also catches a leftover in them.
Row text(const std::string& name, const std::string& value) { return {name, kPropertyString, value, 0, 0u}; }
Row number(const std::string& name, int value) { return {name, kPropertyInt, "", value, 0u}; }

// Copies the properties in the order the iterator yields them, which makes the order part of each
// comparison.
std::vector<Row> rowsOf(const DataItem& item) {
  std::vector<Row> rows;
  // The caller owns the iterator that getPropertyIterator returns, so it is put into a unique_ptr
  // at once.
  const std::unique_ptr<DataItemPropertyIterator> properties(item.getPropertyIterator());
  while (properties->hasNext()) {
    // Only a reference is taken here; the row copies its members before next() is called again.
    const DataItemProperty& p = properties->next();
    rows.emplace_back(p.name, p.type, p.stringValue, p.intValue, p.unsignedValue);
  }
  return rows;
}

// The input of one field, as facts, indices, usb and value, next to what its data item must yield
// for them.
struct OccurrenceCase {
  std::string name;
  Facts facts;
  std::vector<int> indices;
  // Any negative number means that there is none: -2 is expected as the Untersachbereich -1, while
  // 3 stays 3.
  int usb;
  std::string value;
  // In the order of the iterator; a missing, additional or moved property fails the comparison.
  std::vector<Row> properties;
};

void PrintTo(const OccurrenceCase& c, std::ostream* out) { *out << c.name; }

// The name of the occurrence in every case. The field gives it back unchanged as its Feldkennung
// and as the first property.
const std::string kPath = "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz81";

// Builds the list anew on each call: once as the parameters of the suite, and again inside the
// test that reads one case over another.
std::vector<OccurrenceCase> occurrenceCases() {
  // In the first case the value "12000" gives the length 5, the Kennzahl "81" is not ignored, and
  // the indices {1, 2} give Mzi 2 and one numbered property each, with 1 and 2. In the second case
  // the empty Kennzahl sets Kennzahl_ignoriert to 1, and without indices Mzi is -1 and the
  // numbered properties are left out, so it has two rows fewer. Empty texts are still yielded as
  // properties.
  return {
      {"WithKennzahlIndicesAndReference",
       {"F", "S7", "81", "GeldBetragOhneCent", 2, "R1", "ja", 4},
       {1, 2},
       3,
       "12000",
       {text(Names::getPropertyFeldkennung(), kPath), text(Names::getPropertyKennzahl(), "81"),
        number(Names::getPropertyKennzahl_ignoriert(), 0), number(Names::getPropertyLfdnr_vordruck(), 5),
        number(Names::getPropertyMzi(), 2), text(Names::getPropertySachbereich(), "S7"),
        text(Names::getPropertySonderdruck(), "ja"), number(Names::getPropertyUntersachbereich(), 3),
        text(Names::getPropertyWert(), "12000"), Row{Names::getPropertyWertlaenge(), kPropertyUnsigned, "", 0, 5u},
        text(Names::getPropertyFormat(), "F"), number(Names::getPropertyAnzahlnachkommastellen(), 2),
        number(Names::getPropertyIndex() + "1", 1), number(Names::getPropertyIndex() + "2", 2),
        text(Names::getPropertyFeldformat(), "GeldBetragOhneCent"), text(Names::getPropertyReferenzId(), "R1")}},
      {"WithoutKennzahlIndicesOrUsb",
       {"", "", "", "String", -1, "", "", 0},
       {},
       -2,
       "",
       {text(Names::getPropertyFeldkennung(), kPath), text(Names::getPropertyKennzahl(), ""),
        number(Names::getPropertyKennzahl_ignoriert(), 1), number(Names::getPropertyLfdnr_vordruck(), 1),
        number(Names::getPropertyMzi(), -1), text(Names::getPropertySachbereich(), ""),
        text(Names::getPropertySonderdruck(), ""), number(Names::getPropertyUntersachbereich(), -1),
        text(Names::getPropertyWert(), ""), Row{Names::getPropertyWertlaenge(), kPropertyUnsigned, "", 0, 0u},
        text(Names::getPropertyFormat(), ""), number(Names::getPropertyAnzahlnachkommastellen(), -1),
        text(Names::getPropertyFeldformat(), "String"), text(Names::getPropertyReferenzId(), "")}},
  };
}

class OccurrenceDataFieldTest : public ::testing::TestWithParam<OccurrenceCase> {};

// Checks the item and the field's own getters against one case. The three has-questions follow
// from the input: a reference that is not empty, at least one index, and a usb of 0 or more.
void expectField(const OccurrenceDataField& field, const OccurrenceCase& c) {
  EXPECT_EQ(rowsOf(*field.getDataItem()), c.properties);
  EXPECT_EQ(field.getFeldkennung(), kPath);
  EXPECT_EQ(field.getWert(), c.value);
  EXPECT_EQ(field.getDatumsformat(), c.facts.format);
  EXPECT_EQ(field.getFeldtypVordefiniert(), c.facts.feldtyp);
  EXPECT_EQ(field.hasRabeMarkierung(), !c.facts.referenzId.empty());
  EXPECT_EQ(field.hasMzi(), !c.indices.empty());
  EXPECT_EQ(field.hasUntersachbereich(), c.usb >= 0);
}

TEST_P(OccurrenceDataFieldTest, YieldsTheOccurrencesPropertiesInOrder) {
  const OccurrenceCase& c = GetParam();
  const FactPrintDaten printDaten(c.facts);
  const Occurrence occurrence(kPath, c.indices, c.usb);
  // The pointer is a temporary that lives to the end of the full expression, so the field stays
  // alive during the checks.
  expectField(*makeIntrusive<OccurrenceDataField>(printDaten, occurrence, c.value), c);
}

// Runs each case over a field made from each case, itself included: two times two combinations,
// among them from two indices to none and from none to two.
TEST_P(OccurrenceDataFieldTest, ReadInTheRoomOfAnotherIsTheSame) {
  const OccurrenceCase& c = GetParam();
  for (const OccurrenceCase& before : occurrenceCases()) {
    const FactPrintDaten earlier(before.facts);
    // Path, indices and usb all come from the earlier occurrence, so whatever the second reading
    // fails to replace shows up in expectField.
    const Occurrence earlierOccurrence("/A/B/C/ein/laengerer/Pfad/als/der/andere", before.indices, before.usb);
    const auto field =
        makeIntrusive<OccurrenceDataField>(earlier, earlierOccurrence, before.value + "0000000000000000");
    const FactPrintDaten printDaten(c.facts);
    // The occurrence is a temporary and gone after this statement, so the field cannot keep a
    // reference to it for the checks that follow.
    field->readOccurrence(printDaten, Occurrence(kPath, c.indices, c.usb), c.value);
    expectField(*field, c);
  }
}

TEST_P(OccurrenceDataFieldTest, ItemFindsPropertiesAndOutlivesItsField) {
  const OccurrenceCase& c = GetParam();
  const FactPrintDaten printDaten(c.facts);
  auto field = makeIntrusive<OccurrenceDataField>(printDaten, Occurrence(kPath, c.indices, c.usb), c.value);
  const BaseIntrusivePtr<DataItem> item = field->getDataItem();
  // Gives up the test's pointer to the field. From here on the item is used alone, so its texts
  // must not depend on the caller still holding the field.
  field.reset();
  EXPECT_EQ(item->getPropertySetName(), Names::getPropertySetName());
  EXPECT_EQ(rowsOf(*item), c.properties);
  // Looks up each expected property by its name and compares the whole property, so the lookup and
  // the iterator must agree. The assertion names the property that was not found.
  for (const Row& row : c.properties) {
    DataItemProperty found;
    ASSERT_TRUE(item->findProperty(std::get<0>(row), found)) << std::get<0>(row);
    EXPECT_EQ(Row(found.name, found.type, found.stringValue, found.intValue, found.unsignedValue), row);
  }
  // A name outside the set is answered with false and is no error.
  DataItemProperty untouched;
  EXPECT_FALSE(item->findProperty("Fremd", untouched));
}

INSTANTIATE_TEST_SUITE_P(Occurrences, OccurrenceDataFieldTest, ::testing::ValuesIn(occurrenceCases()),
                         [](const auto& testInfo) { return testInfo.param.name; });

}  // namespace
}  // namespace vimo::print2
