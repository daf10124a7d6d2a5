// Field identifiers: construction and its index check, their order, their
// texts and the path of a field from the meta model.
#include <climits>
#include <memory>
#include <set>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

#include <boost/any.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/vimozym2/model/ZYMIdentifier.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "tests/support/FakeMetaModel.hpp"
#include "tests/support/Zym2Testing.hpp"

namespace vimo::zym2 {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::PlainIdentifier;

// Compared in full, so a changed wording in the constructor or in assign breaks these tests.
constexpr const char* kIndexMessage = "Es muss immer mindestens ein Index angegeben werden";

// Runs the callable and demands std::invalid_argument with the exact message. The returned
// identifier is dropped. An exception of another type is not caught here and makes GoogleTest fail
// the test.
template <typename Make>
void expectIndexCheck(Make make) {
  try {
    make();
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), kIndexMessage);
  }
}

TEST(ZYMIdentifierConstruction, TakesPathIndicesAndUsb) {
  const ZYMIdentifier plain;
  EXPECT_EQ(plain.getName(), "");
  // The default has two indices although its path is empty, because an identifier checked by the
  // constructors has at least one.
  EXPECT_THAT(plain.getIndices(), ElementsAre(1, 1));
  EXPECT_EQ(plain.getUsb(), kNoUsb);

  const ZYMIdentifier withUsb("/A/B", {2, 3}, 4);
  // An identifier of another class is taken over through the interface with path, indices and Usb.
  EXPECT_EQ(withUsb, ZYMIdentifier(PlainIdentifier("/A/B", {2, 3}, 4)));
  EXPECT_EQ(ZYMIdentifier("/A", {1}).getUsb(), kNoUsb);

  const PlainIdentifier other("/A/B", {2}, 7);
  // The constructor from a pointer copies the content just as the one from a reference does.
  EXPECT_EQ(ZYMIdentifier(&other), ZYMIdentifier("/A/B", {2}, 7));
  // The cast makes the null an IIdentifier pointer and so picks that constructor. Null is accepted
  // and gives the default identifier.
  EXPECT_EQ(ZYMIdentifier(static_cast<const kelbonrules_54_0::IIdentifier*>(nullptr)), ZYMIdentifier());

  ZYMIdentifier assigned;
  // assign replaces path, indices and Usb together; nothing of the default {1, 1} stays.
  assigned.assign(other);
  EXPECT_EQ(assigned, ZYMIdentifier("/A/B", {2}, 7));
}

TEST(ZYMIdentifierConstruction, DerivesIndicesFromThePathOnRequest) {
  // With yes there is one index 1 per "/", so three levels give {1, 1, 1}. With no the default
  // pair {1, 1} is used, whatever the depth of the path.
  EXPECT_THAT(ZYMIdentifier("/A/B/C", IndexPerLevel::yes).getIndices(), ElementsAre(1, 1, 1));
  EXPECT_THAT(ZYMIdentifier("/A/B/C", IndexPerLevel::no).getIndices(), ElementsAre(1, 1));
  // Not checked: a path without "/" gets no index at all.
  EXPECT_TRUE(ZYMIdentifier("A", IndexPerLevel::yes).getIndices().empty());
}

TEST(ZYMIdentifierConstruction, RejectsIdentifiersWithoutIndex) {
  const PlainIdentifier noIndex("/A", {});
  // The vector type is spelled out because a bare {} could also fit another constructor.
  expectIndexCheck([] { return ZYMIdentifier("/A", std::vector<int>{}); });
  expectIndexCheck([] { return ZYMIdentifier("/A", std::vector<int>{}, 3); });
  // The source object itself may lack an index, as PlainIdentifier does not check. The check
  // therefore has to happen when its content is taken over.
  expectIndexCheck([&] { return ZYMIdentifier(noIndex); });
  expectIndexCheck([&] { return ZYMIdentifier(&noIndex); });
  ZYMIdentifier kept("/B", {2});
  // assign must check before it changes anything: after the exception the target still has its old
  // path and indices.
  expectIndexCheck([&] {
    kept.assign(noIndex);
    return kept;
  });
  EXPECT_EQ(kept, ZYMIdentifier("/B", {2}));
}

TEST(ZYMIdentifier, ClonesAndSharesOneDeliveryIndex) {
  const ZYMIdentifier identifier("/A/B", {1, 2}, 3);
  // clone returns an object that the caller owns, so it goes straight into a unique_ptr.
  const std::unique_ptr<kelbonrules_54_0::IIdentifier> copy(identifier.clone());
  EXPECT_TRUE(identifier.equals(*copy));
  EXPECT_EQ(identifier.getIndexLieferung(), "DEFAULT");
  // The addresses are compared, not the texts: the getter refers to one string shared by these
  // identifiers, which does not end with the temporary object.
  EXPECT_EQ(&identifier.getIndexLieferung(), &ZYMIdentifier().getIndexLieferung());
}

TEST(ZYMIdentifier, EqualsNeedsPathIndicesAndUsb) {
  const ZYMIdentifier identifier("/A/B", {1, 2}, 3);
  // equals works across implementations of the interface, because it compares what the getters
  // return.
  EXPECT_TRUE(identifier.equals(PlainIdentifier("/A/B", {1, 2}, 3)));
  EXPECT_FALSE(identifier.equals(PlainIdentifier("/A/B", {1, 2}, kNoUsb)));
  // A surplus index makes a difference even if it is 1; nothing is padded.
  EXPECT_FALSE(identifier.equals(PlainIdentifier("/A/B", {1, 2, 1}, 3)));
  EXPECT_FALSE(identifier.equals(PlainIdentifier("/A/C", {1, 2}, 3)));
}

struct OrderCase {
  const char* name;
  ZYMIdentifier lower;
  ZYMIdentifier higher;

  friend void PrintTo(const OrderCase& value, std::ostream* out) { *out << value.name; }
};

class ZYMIdentifierOrder : public ::testing::TestWithParam<OrderCase> {};

// Checks both directions, since an ordering that answered true twice would break the sorted
// containers keyed by identifiers.
TEST_P(ZYMIdentifierOrder, IsStrict) {
  EXPECT_TRUE(GetParam().lower < GetParam().higher);
  EXPECT_FALSE(GetParam().higher < GetParam().lower);
}

// The path decides first, then the Usb, then the indices. So "/A" with index 9 comes before "/A/B"
// with index 1, and {9, 9} with Usb 1 before {1} with Usb 2. Paths compare by bytes, which puts
// "Z" before "a". Usb and indices compare as signed numbers, so kNoUsb comes before 0. Indices
// compare one by one: {1, 1} is below {2}, while {1} is below {1, 1} as its prefix.
INSTANTIATE_TEST_SUITE_P(Pairs, ZYMIdentifierOrder,
                         ::testing::Values(OrderCase{"PathPrefixFirst", {"/A", {9}}, {"/A/B", {1}}},
                                           OrderCase{"PathBytewise", {"/A/Z", {1}}, {"/A/a", {1}}},
                                           OrderCase{"PathBeforeUsb", {"/A", {1}, 5}, {"/B", {1}, 1}},
                                           OrderCase{"UsbSigned", {"/A", {1}, kNoUsb}, {"/A", {1}, 0}},
                                           OrderCase{"UsbBeforeIndices", {"/A", {9, 9}, 1}, {"/A", {1}, 2}},
                                           OrderCase{"IndexPrefixFirst", {"/A", {1}}, {"/A", {1, 1}}},
                                           OrderCase{"IndicesLexicographic", {"/A", {1, 1}}, {"/A", {2}}},
                                           OrderCase{"IndicesSigned", {"/A", {kIndexShownAsZero}}, {"/A", {1}}}),
                         [](const auto& test) { return std::string(test.param.name); });

struct TextCase {
  const char* name;
  // PlainIdentifier and not ZYMIdentifier, because the table needs an identifier without any
  // index, which ZYMIdentifier refuses.
  PlainIdentifier identifier;
  std::string text;

  friend void PrintTo(const TextCase& value, std::ostream* out) { *out << value.name; }
};

class FormatIdentifier : public ::testing::TestWithParam<TextCase> {};

// The last level takes the last index, and the levels before it take theirs by position. With
// three levels and {1, 2} the 2 belongs to Z, so Y has none left and shows "*". With two levels
// and {1, 2, 3} Y shows 3 and the 2 is dropped.
TEST_P(FormatIdentifier, WritesEachLevelWithItsIndex) {
  EXPECT_EQ(formatIdentifier(GetParam().identifier), GetParam().text);
}

// A level starts at a "/", so text before the first one is lost and a path without any gives an
// empty text. kIndexShownAsZero is written as 0 here, while the result adapter's last index shows
// the raw number.
INSTANTIATE_TEST_SUITE_P(
    Identifiers, FormatIdentifier,
    ::testing::Values(TextCase{"OneIndexPerLevel", {"/X/Y/Z", {1, 2, 3}}, "/X[1]/Y[2]/Z[3]"},
                      TextCase{"MissingMiddleIndex", {"/X/Y/Z", {1, 2}}, "/X[1]/Y[*]/Z[2]"},
                      TextCase{"SurplusIndicesDropped", {"/X/Y", {1, 2, 3}}, "/X[1]/Y[3]"},
                      TextCase{"IndexShownAsZero", {"/X", {kIndexShownAsZero}}, "/X[0]"},
                      TextCase{"MiddleIndexShownAsZero", {"/X/Y", {kIndexShownAsZero, 4}}, "/X[0]/Y[4]"},
                      TextCase{"TextBeforeFirstSlashDropped", {"vor/X/Y", {1, 2}}, "/X[1]/Y[2]"},
                      TextCase{"NoSlash", {"X", {1}}, ""}, TextCase{"EmptyPath", {"", {1}}, ""},
                      TextCase{"NoIndexAtAll", {"/X/Y", {}}, "/X[*]/Y[*]"}),
    [](const auto& test) { return std::string(test.param.name); });

class FormatIdentifierShort : public ::testing::TestWithParam<TextCase> {};

// Gives "element/first.last" and adds "@Usb" just when there is a Usb. Levels above the last one
// do not appear, so different paths can share one short text.
TEST_P(FormatIdentifierShort, WritesLastElementFirstAndLastIndexAndUsb) {
  EXPECT_EQ(formatIdentifierShort(GetParam().identifier), GetParam().text);
}

// kNoUsb suppresses the suffix, but INT_MIN does not: it is written as "@-2". Without any index
// both places show "*".
INSTANTIATE_TEST_SUITE_P(Identifiers, FormatIdentifierShort,
                         ::testing::Values(TextCase{"WithUsb", {"/X/Y", {1, 2}, 3}, "Y/1.2@3"},
                                           TextCase{"WithoutUsb", {"/X/Y", {1, 2}}, "Y/1.2"},
                                           TextCase{"SmallestUsb", {"/X/Y", {1, 2}, INT_MIN}, "Y/1.2@-2"},
                                           TextCase{"OneIndexIsFirstAndLast", {"X", {2}}, "X/2.2"},
                                           TextCase{"NoIndexAtAll", {"/X", {}}, "X/*.*"}),
                         [](const auto& test) { return std::string(test.param.name); });

struct ElementCase {
  const char* path;
  const char* first;
  const char* last;

  friend void PrintTo(const ElementCase& value, std::ostream* out) { *out << value.path; }
};

class PathElements : public ::testing::TestWithParam<ElementCase> {};

// The first element is what lies between the first and the second "/", so "/X" has none and gives
// an empty text. The last element is what follows the last "/", or the whole text if there is no
// slash: "X" gives "X", "/X/" gives nothing.
TEST_P(PathElements, AreCutAtTheSlashes) {
  const PlainIdentifier identifier(GetParam().path, {1});
  EXPECT_EQ(firstPathElement(identifier), GetParam().first);
  EXPECT_EQ(lastPathElement(identifier), GetParam().last);
}

// No name generator here: paths contain slashes, which test names must not, so the cases are
// numbered and PrintTo shows the path.
INSTANTIATE_TEST_SUITE_P(Paths, PathElements,
                         ::testing::Values(ElementCase{"/X/Y", "X", "Y"}, ElementCase{"/X/Y/Z", "X", "Z"},
                                           ElementCase{"/X", "", "X"}, ElementCase{"X", "", "X"},
                                           ElementCase{"/X/", "X", ""}, ElementCase{"/", "", ""},
                                           ElementCase{"", "", ""}));

TEST(FieldPathOfName, FindsTheFieldByNameOrPath) {
  kelbonrules_54_0::testing::FakeMetaModel model;
  model.field("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz09");
  // The bare name is resolved to the full path through the model; the full path leads to itself.
  EXPECT_EQ(fieldPathOfName("Kz09", model), "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz09");
  EXPECT_EQ(fieldPathOfName("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz09", model),
            "/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz09");
  // The identifier gets one index 1 per level of the path found, here four, and not the default
  // pair.
  EXPECT_EQ(identifierOfField("Kz09", model),
            ZYMIdentifier("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz09", {1, 1, 1, 1}));
}

TEST(FieldPathOfName, NamesTheFieldWhenTheModelHasNone) {
  kelbonrules_54_0::testing::FakeMetaModel model;
  model.field("/Anmeldungssteuern/Kz09");
  try {
    fieldPathOfName("Kz99", model);
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& error) {
    // The message is built from two parts: the sentence of fieldPathOfName, then after the colon
    // the text of the exception it caught from the model.
    EXPECT_STREQ(error.what(),
                 "Es liegen keine entsprechenden Meta-Informationen zum Feld \"Kz99\" vor: "
                 "Meta-Informationen zum Feld \"Kz99\" koennen nicht geladen werden");
  }
}

// A field whose every property is the same value.
class UniformField : public kelbonrules_54_0::IMetaFeld {
 public:
  explicit UniformField(boost::any value) : value_(std::move(value)) {}

  const std::set<std::string>& getKeys() const override { return keys_; }
  const std::string& getName() const override { return name_; }
  // The key is ignored, so the question for the path gets the same value as any other.
  const boost::any& getWert(const std::string&) const override { return value_; }
  boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override { return value_; }
  const std::string& getSbKzKennzahl(const std::vector<long>&, const std::string&) const override { return name_; }
  const std::string& getSbKzSachbereich(const std::vector<long>&, const std::string&) const override { return name_; }
  std::string convert(const std::string& value, const kelbonrules_54_0::DarstellungsInformation*, bool,
                      const kelbonrules_54_0::IDefdatenSteuernummer*) const override {
    return value;
  }

 private:
  boost::any value_;
  // Stays empty although getWert answers every key, so code that looked through the keys first
  // would find nothing.
  std::set<std::string> keys_;
  // Stays empty; it exists so that the methods returning a reference have an object that lives as
  // long as the field.
  std::string name_;
};

// A model whose field lookup answers with the field, or fails as a model
// asked with wrong parameters does.
class OneFieldModel : public kelbonrules_54_0::testing::FakeMetaModel {
 public:
  explicit OneFieldModel(const kelbonrules_54_0::IMetaFeld* field) : field_(field) {}
  // Answers every key and every parameter list alike. The field goes into the boost::any as a
  // pointer to const IMetaFeld, and a reader must cast to exactly that type, because boost::any
  // does not convert.
  boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override {
    if (field_ == nullptr) {
      throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    }
    return field_;
  }

 private:
  // Not owned: the field must outlive the model. Null selects the failing lookup.
  const kelbonrules_54_0::IMetaFeld* field_;
};

TEST(FieldPathOfName, ReportsAPathOfTheWrongType) {
  // The value is an int where a path text is wanted. The lookup of the field succeeds and reading
  // its path fails, which has a message of its own.
  const UniformField field(42);
  // Just the start is compared, as the text after the colon describes the failed conversion and is
  // not pinned here.
  EXPECT_THAT([&] { fieldPathOfName("Kz09", OneFieldModel(&field)); },
              ::testing::ThrowsMessage<std::runtime_error>(::testing::StartsWith(
                  "Meta-Informationen zum Feld \"Kz09\" liegen nicht im richtigen Format vor: ")));
}

TEST(FieldPathOfName, WrapsAFailingLookup) {
  // Null makes the model throw. Its text must follow the colon unchanged, so that the cause is not
  // lost.
  EXPECT_THAT([&] { fieldPathOfName("Kz09", OneFieldModel(nullptr)); },
              ::testing::ThrowsMessage<std::runtime_error>(
                  "Es liegen keine entsprechenden Meta-Informationen zum Feld \"Kz09\" vor: "
                  "Anzahl der Parameter muss 1 sein"));
}

}  // namespace
}  // namespace vimo::zym2
