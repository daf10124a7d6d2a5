// The adapters that let a rule set with substituted field names run on data
// and report into results that use the names with '.' and ':'.
#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <boost/any.hpp>

#include "rules-runtime/api/EBilanzDaten.hpp"
#include "rules-runtime/api/EBilanzErgebnis.hpp"
#include "rules-runtime/api/EBilanzIdentifier.hpp"
#include "rules-runtime/api/EBilanzMetaContainer.hpp"
#include "rules-runtime/api/EBilanzMetaDatenartVZApp.hpp"
#include "rules-runtime/api/EBilanzMetaFeld.hpp"
#include "rules-runtime/api/EBilanzNames.hpp"
#include "rules-runtime/core/RtExternalIdentifier.hpp"
#include "tests/rules-runtime/api/ControllerFixture.hpp"
#include "tests/rules-runtime/api/SubstitutedModel.hpp"

namespace kelbonrules_54_0 {
namespace {

using namespace testing;

// Rules use names in which '.' is written "__pt" and ':' is written "__co"; the adapters tested
// here translate between these and the external names of data, results and models. The two name
// conversions are tested first, then the identifier map, which holds one entry per occurrence with
// both forms. EBilanzDaten and EBilanzErgebnis work on such a map by reference: reads go from
// runtime to external names, and so do findings. The model adapters look fields and containers up
// by external name and hand out cached wrappers, so many checks compare addresses instead of
// contents.
struct NameCase {
  const char* name;
  const char* external;
  const char* runtime;
  // Equals the external name unless that already held a substitute: "/A__ptB:C__co" comes back as
  // "/A.B:C:", because the way back cannot tell a written "__pt" from a converted point.
  const char* backToExternal;
};

// Gives failure messages the case name instead of the addresses of the four texts.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class NameConversionTest : public ::testing::TestWithParam<NameCase> {};

// The way back starts from the expected runtime name, not from the result of the first call, so an
// error in one direction does not distort the check of the other.
TEST_P(NameConversionTest, ToTheRuntimeFormAndBack) {
  const NameCase& c = GetParam();
  EXPECT_EQ(toRuntimeName(c.external), c.runtime);
  EXPECT_EQ(toExternalName(c.runtime), c.backToExternal);
}

INSTANTIATE_TEST_SUITE_P(Names, NameConversionTest,
                         ::testing::Values(NameCase{"PointAndColon", "/X.Y:Z", "/X__ptY__coZ", "/X.Y:Z"},
                                           NameCase{"Neither", "/Kopf/Wert_1", "/Kopf/Wert_1", "/Kopf/Wert_1"},
                                           NameCase{"Adjacent", "/A:.B.:", "/A__co__ptB__pt__co", "/A:.B.:"},
                                           // A substitute in the external name does not survive the way back.
                                           NameCase{"ExternalHoldsASubstitute", "/A__ptB:C__co", "/A__ptB__coC__co",
                                                    "/A.B:C:"},
                                           // One pass, left to right: "___pt" holds "__pt" once, after a '_'.
                                           NameCase{"UnderscoreBeforeASubstitute", "/A_.", "/A___pt", "/A_."},
                                           NameCase{"Empty", "", "", ""}),
                         [](const auto& test) { return std::string(test.param.name); });

// Addresses are compared throughout, because the rule is identity: equal occurrences must lead to
// the same entry, whichever object or name form is used to ask.
TEST(IdentifierTranslation, OneEntryPerOccurrenceWhicheverFormAsksForIt) {
  EBilanzIdentifierMap map;
  const RtExternalIdentifier fromData("/X.Y", {1, 2}, 3);
  // The first request creates the entry; later requests for name, indices and usb of the same
  // occurrence find it.
  const EBilanzIdentifier& runtime = runtimeIdentifierOf(map, fromData);
  EXPECT_EQ(runtime.getName(), "/X__ptY");
  EXPECT_EQ(runtime.getIndices(), (std::vector<int>{1, 2}));
  EXPECT_EQ(runtime.getUsb(), 3);
  EXPECT_EQ(runtime.getExternal().getName(), "/X.Y");

  // A separate temporary with equal content: the lookup goes by content, not by the address of the
  // argument.
  EXPECT_EQ(&runtimeIdentifierOf(map, RtExternalIdentifier("/X.Y", {1, 2}, 3)), &runtime);
  // The rules' form of the same occurrence finds the same entry.
  EXPECT_EQ(&runtimeIdentifierOf(map, RtExternalIdentifier("/X__ptY", {1, 2}, 3)), &runtime);
  // A runtime identifier is its own translation: no lookup, no entry.
  const EBilanzIdentifier outside(RtExternalIdentifier("/Q.R", {1}, -2));
  // The argument itself is returned, so the result lives no longer than the caller's object.
  EXPECT_EQ(&runtimeIdentifierOf(map, outside), &outside);
  EXPECT_EQ(map.size(), 1U);

  // The external form is part of the entry, not a second object made for the call.
  EXPECT_EQ(&externalIdentifierOf(map, fromData), &runtime.getExternal());
  // Null is passed through, so callers with an optional identifier need no check of their own.
  EXPECT_EQ(runtimeIdentifierOf(map, static_cast<const IIdentifier*>(nullptr)), nullptr);
  // The usb belongs to the key: 4 instead of 3 is another occurrence and adds the second entry.
  EXPECT_EQ(runtimeIdentifierOf(map, RtExternalIdentifier("/X.Y", {1, 2}, 4)).getUsb(), 4);
  EXPECT_EQ(map.size(), 2U);
}

// A map key needs a strict order that agrees with equality. In the list, {1} with usb 2 stands
// before {1, -1} with usb 1, which shows that the indices decide before the usb does.
TEST(IdentifierTranslation, OrderByNameThenIndicesThenUsb) {
  const auto id = [](const char* name, std::vector<int> indices, int usb) {
    return EBilanzExternalIdentifier(RtExternalIdentifier(name, std::move(indices), usb));
  };
  // In ascending order: a proper prefix first, indices as signed numbers.
  const std::vector<EBilanzExternalIdentifier> ascending{
      id("/A", {2}, 9),       id("/A.B", {1}, 1), id("/A.B", {1}, 2),
      id("/A.B", {1, -1}, 1), id("/A.B", {2}, 1), id("/A.b", {1}, 1),
  };
  // Neighbours are compared in both directions, so two entries that counted as equal would fail
  // too. Writing i + 1 < size() avoids the unsigned wrap of size() - 1 on an empty list.
  for (std::size_t i = 0; i + 1 < ascending.size(); ++i) {
    EXPECT_TRUE(ascending[i] < ascending[i + 1]) << i;
    EXPECT_FALSE(ascending[i + 1] < ascending[i]) << i;
  }
  EXPECT_TRUE(id("/A.B", {1}, 2) == RtExternalIdentifier("/A.B", {1}, 2));
  EXPECT_FALSE(id("/A.B", {1}, 2) == RtExternalIdentifier("/A.B", {1}, 3));
  const EBilanzIdentifier runtime(RtExternalIdentifier("/A.B", {1}, 2));
  // The runtime identifier compares under its converted name, unlike the external one above.
  EXPECT_TRUE(runtime == RtExternalIdentifier("/A__ptB", {1}, 2));
  // clone() hands over a raw pointer, and the unique_ptr takes ownership of it.
  const std::unique_ptr<IIdentifier> copy(runtime.clone());
  EXPECT_EQ(copy->getName(), "/A__ptB");
  // The cast to a reference throws if the clone is no longer an EBilanzIdentifier; a copy reduced
  // to its name would have lost the external form.
  EXPECT_EQ(dynamic_cast<const EBilanzIdentifier&>(*copy).getExternal().getName(), "/A.B");
}

// Data of external names, keeping the identifiers it was asked for.
class ExternalDaten : public IDaten {
 public:
  explicit ExternalDaten(std::vector<std::pair<RtExternalIdentifier, std::string>> entries)
      : entries_(std::move(entries)) {}

  // Searches the entries in order and answers with the first match, or with an empty text for null
  // and for unknown occurrences.
  std::string getWert(const IIdentifier* identifier) const override {
    // Recorded before the search, so misses and null requests appear in the list as well.
    asked.push_back(identifier == nullptr ? "null" : identifier->getName());
    for (const auto& [entry, value] : entries_) {
      // The null test must come first, since the comparison dereferences the identifier. Wrapping
      // the entry makes name, indices and usb all count.
      if (identifier != nullptr && EBilanzExternalIdentifier(entry) == *identifier) return value;
    }
    return "";
  }
  // The '$' signs make visible which name form reached the data; these requests are not recorded
  // in asked.
  std::string getIdentifierText(const IIdentifier* identifier) const override {
    return identifier == nullptr ? "" : "$" + identifier->getName() + "$";
  }
  // The caller owns the returned iterator and must delete it.
  IDatenIterator* createIterator() const override { return new Iterator(entries_); }

  // Mutable because getWert is const and still has to record.
  mutable std::vector<std::string> asked;

 private:
  class Iterator : public IDatenIterator {
   public:
    // Borrows the entries instead of copying them, so the data object must outlive its iterators.
    explicit Iterator(const std::vector<std::pair<RtExternalIdentifier, std::string>>& entries) : entries_(entries) {}
    bool hasNext() const override { return at_ < entries_.size(); }
    void next() override { ++at_; }
    // Valid while hasNext() is true; there is no bounds check here. The pointer refers to the
    // stored entry itself.
    const IIdentifier* getIdentifier() const override { return &entries_[at_].first; }
    std::string getWert() const override { return entries_[at_].second; }

   private:
    const std::vector<std::pair<RtExternalIdentifier, std::string>>& entries_;
    std::size_t at_ = 0;
  };

  std::vector<std::pair<RtExternalIdentifier, std::string>> entries_;
};

// The data knows external names alone, while everything read through the adapter appears under
// runtime names. The walk fills the map, and the later requests of a rule have to find the same
// entries.
TEST(EBilanzDaten, TheRuntimeReadsUnderRuntimeNames) {
  const ExternalDaten daten({{RtExternalIdentifier("/Bil.Kopf/Wert.X", {1, 1}, -2), "100"},
                             {RtExternalIdentifier("/Bil.Kopf/Pos:A/Betrag", {1, 2, 1}, -2), "7"}});
  EBilanzIdentifierMap map;
  EBilanzDaten adapted(daten, map);

  std::vector<std::pair<std::string, std::string>> walked;
  const std::unique_ptr<IDatenIterator> entries(adapted.createIterator());
  for (; entries->hasNext(); entries->next()) {
    walked.emplace_back(entries->getIdentifier()->getName(), entries->getWert());
    // The walk's own identifier works as a key for getWert, although it carries the runtime name
    // and the data is searched by the external one.
    EXPECT_EQ(adapted.getWert(entries->getIdentifier()), entries->getWert());
  }
  EXPECT_EQ(walked,
            (std::vector<std::pair<std::string, std::string>>{{substituted::WERT, "100"}, {substituted::BETRAG, "7"}}));
  // Built anew from the runtime name, as a rule would do it, without reference to the walk.
  const RtExternalIdentifier rule(substituted::WERT, {1, 1}, -2);
  EXPECT_EQ(adapted.getWert(&rule), "100");
  EXPECT_EQ(adapted.getIdentifierText(&rule), "$/Bil.Kopf/Wert.X$");
  EXPECT_EQ(adapted.getWert(nullptr), "");
  // Null is not intercepted by the adapter: the request reaches the data and is recorded there.
  EXPECT_EQ(daten.asked.back(), "null");
  // Once from the walk and once for the rule; the request for the identifier text leaves no
  // record.
  EXPECT_EQ(std::count(daten.asked.begin(), daten.asked.end(), "/Bil.Kopf/Wert.X"), 2);
  EXPECT_EQ(map.size(), 2U) << "the rule's occurrence is the entry of the walk";

  const std::set<const IIdentifier*> translated = adapted.toRuntimeIdentifiers({&rule, nullptr});
  // Null stays null, and the rule's own object is replaced by the address of the map entry.
  EXPECT_EQ(translated, (std::set<const IIdentifier*>{nullptr, &runtimeIdentifierOf(map, rule)}));

  try {
    // The adapter is read-only. If the call returned, ADD_FAILURE would report it, since nothing
    // would reach the handler.
    adapted.addWert(&rule, "1");
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "EBilanzDaten::addWert(): not allowed");
  }
}

// Works opposite to a walk over the data: the rules report under runtime names and the result has
// to receive external ones, with indices and usb unchanged.
TEST(EBilanzErgebnis, FindingsReachTheResultUnderExternalNames) {
  CopyingErgebnis result;
  EBilanzIdentifierMap map;
  EBilanzErgebnis adapted(result, map);
  const RtExternalIdentifier occurrence("/X__ptY", {1, 3}, 2);
  adapted.addFehler("/Regel/Eins", "100", &occurrence, "Fehler in $/X__ptY$");
  adapted.addHinweis("/Regel/Zwei", "200", &occurrence, "Hinweis");
  adapted.addInfo("/Regel/Drei", "300", &occurrence, "Info");
  ASSERT_EQ(result.findings.size(), 3U);
  // The same occurrence was reported through three methods, so each of them has to convert it.
  for (const CopiedFinding& finding : result.findings) {
    EXPECT_EQ(finding.occurrence.getName(), "/X.Y");
    EXPECT_EQ(finding.occurrence.getIndices(), (std::vector<int>{1, 3}));
    EXPECT_EQ(finding.occurrence.getUsb(), 2);
  }
  EXPECT_EQ(result.findings[0].kind, "Fehler");
  EXPECT_EQ(result.findings[0].name, "/Regel/Eins");
  EXPECT_EQ(result.findings[0].key, "100");
  EXPECT_EQ(result.findings[0].text, "Fehler in $/X__ptY$") << "the text is not converted";
  EXPECT_EQ(result.findings[1].kind, "Hinweis");
  EXPECT_EQ(result.findings[2].kind, "Info");
  // One error was reported; the hint and the information do not count.
  EXPECT_EQ(adapted.getAnzahlFehler(), 1);
}

// The text property of an adapter.
std::string text(const IMetaEntity& entity, const char* key) {
  // Throws boost::bad_any_cast if the property is not a std::string, which ends the test with an
  // error instead of comparing a wrong value.
  return boost::any_cast<const std::string&>(entity.getWert(key));
}

// The key chooses the kind of lookup. The name is wrapped as a std::string, because any_cast
// demands the exact type; a field that is not found comes back as a null pointer.
const IMetaFeld* feldOf(const IMetaDatenartVZApp& model, const char* key, const std::string& name) {
  return boost::any_cast<const IMetaFeld*>(model.getWertParams(key, {boost::any(name)}));
}

// Same scheme with the key fixed; paths are given in the form the passed model uses.
const IMetaContainer* containerOf(const IMetaDatenartVZApp& model, const std::string& path) {
  return boost::any_cast<const IMetaContainer*>(model.getWertParams("MetaContainer", {boost::any(path)}));
}

// The request comes from the model's annotation. It does not limit the adapter itself, which can
// also be built over the plain model, as the cache test does.
TEST(EBilanzMetaDatenartVZApp, OnlyAnAnnotatedModelAsksForTheAdapters) {
  EXPECT_TRUE(EBilanzMetaDatenartVZApp::isRequestedBy(substitutedModel()));
  EXPECT_FALSE(EBilanzMetaDatenartVZApp::isRequestedBy(plainModel()));
}

// Texts that hold names are converted, other properties such as MaxIndices pass through unchanged,
// and each way of looking a field up leads to the same adapter object.
TEST(EBilanzMetaDatenartVZApp, FieldsAreFoundAndNamedInTheExternalForm) {
  const EBilanzMetaDatenartVZApp adapter(substitutedModel());
  const IMetaFeld* field = feldOf(adapter, "MetaFeld", substituted::WERT_EXTERN);
  ASSERT_NE(field, nullptr);
  // The adapter refers to the model's own field object, not to a copy of it.
  EXPECT_EQ(&dynamic_cast<const EBilanzMetaFeld&>(*field).getWrapped(),
            feldOf(substitutedModel(), "MetaFeld", substituted::WERT));
  EXPECT_EQ(text(*field, "PfadName"), substituted::WERT_EXTERN);
  EXPECT_EQ(text(*field, "UniqueName"), "Wert.X");
  EXPECT_EQ(text(*field, "Name"), "Wert.X");
  EXPECT_EQ(field->getName(), "Wert.X");
  EXPECT_EQ(boost::any_cast<const std::vector<long>&>(field->getWert("MaxIndices")), (std::vector<long>{1, 1}));
  EXPECT_EQ(feldOf(adapter, "MetaFeld", "Wert.X"), field) << "by unique name";
  EXPECT_EQ(feldOf(adapter, "MetaFeldEindeutig", "Wert.X"), field);
  // An unknown path gives null rather than an exception, so callers must test the result.
  EXPECT_EQ(feldOf(adapter, "MetaFeld", "/Bil.Kopf/Fehlt"), nullptr);
  // The runtime form of an external name is looked for, not the name itself.
  EXPECT_EQ(feldOf(adapter, "MetaFeld", "/Bil__ptKopf/Wert__ptX"), field);
  EXPECT_EQ(text(adapter, "Datenart"), "Bilanzprobe");
  EXPECT_EQ(adapter.getName(), substitutedModel().getName());
}

// Going down the lists and looking up a path must meet the same objects; otherwise two parts of
// the program would hold different adapters for one container.
TEST(EBilanzMetaDatenartVZApp, ContainersListTheirAdapters) {
  const EBilanzMetaDatenartVZApp adapter(substitutedModel());
  const auto& tops = boost::any_cast<const std::vector<const IMetaContainer*>&>(adapter.getWert("ContainerListe"));
  // Asserted rather than expected, because the following lines index into the list.
  ASSERT_EQ(tops.size(), 2U);
  EXPECT_EQ(text(*tops[0], "PfadName"), substituted::KOPF_EXTERN);
  EXPECT_EQ(tops[0]->getName(), "Bil.Kopf");
  EXPECT_EQ(tops[0], containerOf(adapter, substituted::KOPF_EXTERN));

  // The list of a container holds adapters as well, so the names stay external at each level the
  // test descends.
  const auto& inner = boost::any_cast<const std::vector<const IMetaContainer*>&>(tops[0]->getWert("ContainerListe"));
  ASSERT_EQ(inner.size(), 1U);
  EXPECT_EQ(inner[0], containerOf(adapter, substituted::POS_EXTERN));
  EXPECT_EQ(text(*inner[0], "Name"), "Pos:A");
  const auto& fields = boost::any_cast<const std::vector<const IMetaFeld*>&>(inner[0]->getWert("FelderListe"));
  ASSERT_EQ(fields.size(), 2U);
  EXPECT_EQ(text(*fields[0], "PfadName"), "/Bil.Kopf/Pos:A/Betrag");
  EXPECT_EQ(text(*fields[1], "UniqueName"), "Anteil:B");
  EXPECT_EQ(fields[1], feldOf(adapter, "MetaFeld", "/Bil.Kopf/Pos:A/Anteil:B"));
  EXPECT_EQ(boost::any_cast<long>(inner[0]->getWert("MaxIndex")), 3);
  EXPECT_EQ(containerOf(adapter, "/Bil.Kopf/Fehlt"), nullptr);
}

// Asking is allowed as long as there is nothing to adapt: an empty list passes, while a container
// that has index fields throws.
TEST(EBilanzMetaContainer, IndexFieldsCannotBeAdapted) {
  const EBilanzMetaDatenartVZApp adapter(substitutedModel());
  EXPECT_NO_THROW(containerOf(adapter, substituted::KOPF_EXTERN)->getWert("IndexFields")) << "an empty list";
  try {
    containerOf(adapter, substituted::LISTE)->getWert("IndexFields");
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(),
                 "Indexfelder werden nicht unterstuetzt wenn die Annotation _Cpp_point_colon_instead_substitute "
                 "gesetzt ist.");
  }
}

// The number of parameters is checked with a message of its own; a single parameter of the wrong
// type fails later, in the cast, with a different exception.
TEST(EBilanzMetaDatenartVZApp, LookupsTakeExactlyOneTextParameter) {
  const EBilanzMetaDatenartVZApp adapter(substitutedModel());
  for (const char* key : {"MetaFeld", "MetaFeldEindeutig", "MetaContainer"}) {
    // One parameter too few and one too many.
    for (const std::vector<boost::any>& params :
         {std::vector<boost::any>{}, std::vector<boost::any>{std::string("/A"), std::string("/B")}}) {
      try {
        adapter.getWertParams(key, params);
        ADD_FAILURE() << key << " with " << params.size() << " parameters";
      } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Anzahl der Parameter muss 1 sein");
      }
    }
    // The number 7 satisfies the count but is no std::string.
    EXPECT_THROW(adapter.getWertParams(key, {boost::any(7)}), boost::bad_any_cast) << key;
  }
  // Other keys reach the model with their parameters unchanged.
  EXPECT_FALSE(
      adapter.getWertParams("Annotation", {boost::any(EBilanzMetaDatenartVZApp::SUBSTITUTE_ANNOTATION)}).empty());
}

// The cache belongs to the model, not to the adapter object: two adapters over one model give
// equal addresses, while an equal path in another model gives a separate wrapper.
TEST(EBilanzMetaDatenartVZApp, EveryAdapterOverAModelSharesTheCachedAdapters) {
  const EBilanzMetaDatenartVZApp first(substitutedModel());
  const EBilanzMetaDatenartVZApp second(substitutedModel());
  const EBilanzMetaDatenartVZApp other(plainModel());
  EXPECT_EQ(feldOf(first, "MetaFeld", substituted::WERT_EXTERN), feldOf(second, "MetaFeld", substituted::WERT_EXTERN));
  EXPECT_EQ(containerOf(first, substituted::POS_EXTERN), containerOf(second, substituted::POS_EXTERN));
  const IMetaFeld* otherField = feldOf(other, "MetaFeld", substituted::WERT_EXTERN);
  // Must hold before the pointer is dereferenced below.
  ASSERT_NE(otherField, nullptr);
  EXPECT_NE(otherField, feldOf(first, "MetaFeld", substituted::WERT_EXTERN));
  EXPECT_EQ(&dynamic_cast<const EBilanzMetaFeld&>(*otherField).getWrapped(),
            feldOf(plainModel(), "MetaFeld", substituted::WERT));
}

// The wrapped field is shared, the converted texts are not, so a copy does not depend on the
// lifetime of the original's values.
TEST(EBilanzMetaFeld, ACopyWrapsTheSameFieldAndConvertsAnew) {
  const IMetaFeld* wrapped = feldOf(substitutedModel(), "MetaFeld", substituted::WERT);
  const EBilanzMetaFeld original(*wrapped);
  // Read before copying, so the original already holds a converted name that the copy could
  // wrongly share.
  EXPECT_EQ(original.getName(), "Wert.X");
  const EBilanzMetaFeld copy(original);
  EXPECT_EQ(&copy.getWrapped(), wrapped);
  EXPECT_NE(&copy.getName(), &original.getName()) << "its own converted value";
  EXPECT_EQ(copy.getName(), "Wert.X");
}

}  // namespace
}  // namespace kelbonrules_54_0
