/*
 * Covers the life of a FieldSelector: it is read from text or put together by a
 * FieldSelectorBuilder, then resolved in an IterationState to one occurrence or expanded to a
 * space of many. The text form is the name, the Usb and the index levels, each after an @, then an
 * optional value column after -> and an optional semantic index template after #, which may itself
 * be a selector. Tables of cases hold the expected result for each text, so new syntax or a new
 * marker usually needs a row in several of them. Ordering, copying and the precomputed fixed
 * occurrence are tested on selectors built the same ways.
 */
#include "rules-runtime/engine/FieldSelector.hpp"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/lexical_cast.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/engine/FieldSelectorBuilder.hpp"
#include "rules-runtime/engine/SemanticIndexTemplate.hpp"
#include "tests/rules-runtime/engine/EngineTesting.hpp"

namespace kelbonrules_54_0 {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Ranges = std::vector<LayerSpec>;

constexpr int F = INDEX_FROM_STATE;
constexpr int S = INDEX_SEMANTIC;
constexpr int I = INDEX_ITERATED;
constexpr int N = INDEX_NONE;

// A single index is kept as a range whose first and last are equal.
LayerSpec at(int index) { return LayerSpec(index, index); }

// A text and all that the parser must read from it. The index ranges leave out the Usb, which has
// its own range. Only an index range with differing ends or a Usb range makes the selector
// repeatable; wildcards and markers do not.
struct ParseCase {
  const char* label;
  std::string text;
  std::string name;
  LayerSpec usbRange;
  Ranges indexRanges;
  std::string valueColumn;
  std::int32_t templateKind;
  // The template's semantic index value, or the name of its selector.
  std::string templateText;
  bool repeatable;
};

class FieldSelectorParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(FieldSelectorParseTest, ReadsTheTextForm) {
  const FieldSelector selector = FieldSelector::parse(GetParam().text);
  EXPECT_EQ(selector.getName(), GetParam().name);
  EXPECT_EQ(selector.getUsbRange(), GetParam().usbRange);
  EXPECT_EQ(selector.getIndexRanges(), GetParam().indexRanges);
  EXPECT_EQ(selector.getValueColumn(), GetParam().valueColumn);
  EXPECT_EQ(selector.isRepeatable(), GetParam().repeatable);
  // The text has no way to say field, so every parsed selector is a group, even with a plain name.
  EXPECT_EQ(selector.getKind(), FieldSelector::KIND_GROUP);
  ASSERT_NE(selector.getTemplate(), nullptr);
  const SemanticIndexTemplate& indexTemplate = *selector.getTemplate();
  EXPECT_EQ(indexTemplate.getKind(), GetParam().templateKind);
  // Without a template there is nothing more to compare, and templateText stays unread for such
  // cases.
  if (indexTemplate.getKind() == SemanticIndexTemplate::KIND_SPEC) {
    EXPECT_TRUE(indexTemplate.getSpec().isValue());
    EXPECT_EQ(indexTemplate.getSpec().getValue(), GetParam().templateText);
  } else if (indexTemplate.getKind() == SemanticIndexTemplate::KIND_SELECTOR) {
    EXPECT_EQ(indexTemplate.getSelector().getName(), GetParam().templateText);
  }
}

constexpr std::int32_t kNone = SemanticIndexTemplate::KIND_NONE;
constexpr std::int32_t kSpec = SemanticIndexTemplate::KIND_SPEC;
constexpr std::int32_t kSelector = SemanticIndexTemplate::KIND_SELECTOR;

// Some rows pin less obvious rules. In 1-5-7 the middle number is dropped, giving 1 to 7. A plus
// sign is accepted, and 0 is an ordinary single index here, not a range. Blanks around the whole
// text are cut off, but those in a value column are kept. The column must come before the
// template: in ->Text#Land@-2@1@e the column is Text and the rest after # is the inner selector.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldSelectorParseTest,
    ::testing::Values(
        ParseCase{
            "message_field", "Kz83@-2@1@1@1@1", "Kz83", at(N), {at(1), at(1), at(1), at(1)}, "", kNone, "", false},
        ParseCase{"from_state", "Kz@-2@e@e", "Kz", at(N), {at(F), at(F)}, "", kNone, "", false},
        ParseCase{"semantic_and_iterated", "Kz@-2@-4@-6", "Kz", at(N), {at(S), at(I)}, "", kNone, "", false},
        ParseCase{"index_range", "Kz@-2@1@1-5", "Kz", at(N), {at(1), LayerSpec(1, 5)}, "", kNone, "", true},
        ParseCase{"usb_range", "Kz@1-3@1", "Kz", LayerSpec(1, 3), {at(1)}, "", kNone, "", true},
        ParseCase{"first_and_last_of_three", "Kz@-2@1-5-7", "Kz", at(N), {LayerSpec(1, 7)}, "", kNone, "", true},
        ParseCase{"plus_sign_and_wildcard", "Kz@+3@0", "Kz", at(3), {at(0)}, "", kNone, "", false},
        ParseCase{"usb_only", "Kz@-2", "Kz", at(N), {}, "", kNone, "", false},
        ParseCase{"trimmed", "  Kz@-2@1\t", "Kz", at(N), {at(1)}, "", kNone, "", false},
        ParseCase{
            "group", "/Formular/Tabelle@-2@1@e", "/Formular/Tabelle", at(N), {at(1), at(F)}, "", kNone, "", false},
        ParseCase{"value_column_untrimmed", "Kz@-2@1-> Text ", "Kz", at(N), {at(1)}, " Text ", kNone, "", false},
        ParseCase{"quoted_value", "Kz@-2@1@-4#\"DE\"", "Kz", at(N), {at(1), at(S)}, "", kSpec, "DE", false},
        ParseCase{"empty_template_is_an_empty_value", "Kz@-2@1@-4#", "Kz", at(N), {at(1), at(S)}, "", kSpec, "", false},
        ParseCase{"template_selector_after_the_column",
                  "Kz@-2@1@-4->Text#Land@-2@1@e",
                  "Kz",
                  at(N),
                  {at(1), at(S)},
                  "Text",
                  kSelector,
                  "Land",
                  false}),
    [](const auto& test) { return std::string(test.param.label); });

// One special index token with the range it parses to, the index it resolves to and whether
// resolving it brings in the state's semantic value.
struct SpecialTokenCase {
  const char* label;
  const char* token;
  LayerSpec range;
  // The level resolved in the state (usb 4; 7, 8) with semantic value "DE".
  int resolved;
  bool semantic;
};

class SpecialIndexTokenTest : public ::testing::TestWithParam<SpecialTokenCase> {};

TEST_P(SpecialIndexTokenTest, ReadsAndResolvesEverySpecialValue) {
  // The token stands at the second index level, after a fixed 1.
  const FieldSelector selector = FieldSelector::parse(std::string("Kz@-2@1@") + GetParam().token);
  EXPECT_EQ(selector.getIndexRange(1), GetParam().range);
  // The second index level reads position 2 of the state, because position 0 is the Usb. The token
  // e therefore gives 8, not 7.
  const RtInternalIdentifier resolved = selector.resolve(stateOf({4, 7, 8}, "DE"));
  EXPECT_EQ(resolved.getIndices(), (std::vector<int>{1, GetParam().resolved}));
  EXPECT_EQ(resolved.getSemanticIndexSpec(), GetParam().semantic ? valueIndex("DE") : SemanticIndexSpec());
}

// The tokens -2 and 0 pass through resolving unchanged. Both -4 and -6 end as the semantic marker,
// so the difference between them is gone once an identifier has been made.
INSTANTIATE_TEST_SUITE_P(Cases, SpecialIndexTokenTest,
                         ::testing::Values(SpecialTokenCase{"from_state", "e", at(F), 8, false},
                                           SpecialTokenCase{"none", "-2", at(N), N, false},
                                           SpecialTokenCase{"wildcard", "0", at(INDEX_ANY), INDEX_ANY, false},
                                           SpecialTokenCase{"semantic", "-4", at(S), S, true},
                                           SpecialTokenCase{"iterated_becomes_semantic", "-6", at(I), S, true}),
                         [](const auto& test) { return std::string(test.param.label); });

// Markers without a numeric spelling must be refused, or a text could bring in a state that only
// the program itself may set. The from-state marker has its own letter e.
TEST(SpecialIndexTokenTest, TheUnresolvedValueAndTheStateMarkerCannotBeWrittenAsNumbers) {
  EXPECT_THROW(FieldSelector::parse("Kz@-2@1@-5"), FieldSelectorSyntaxException);
  EXPECT_THROW(FieldSelector::parse("Kz@-2@1@-1"), FieldSelectorSyntaxException);
}

TEST(FieldSelectorParseTest, TemplatesNestWithTheirOwnColumnAndTemplate) {
  // The first # ends the outer selector, and everything behind it belongs to the inner one. The ->
  // after that point is therefore the column of Land, and the outer column stays empty.
  const FieldSelector selector = FieldSelector::parse("Kz@-2@1@-4#Land@-2@1@-4->Text#\"AT\"");
  EXPECT_EQ(selector.getValueColumn(), "");
  const FieldSelector& inner = selector.getTemplate()->getSelector();
  EXPECT_EQ(inner.getName(), "Land");
  EXPECT_EQ(inner.getValueColumn(), "Text");
  EXPECT_EQ(inner.getTemplate()->getSpec().getValue(), "AT");
}

class FieldSelectorSyntaxTest : public ::testing::TestWithParam<std::string> {};

// Callers that catch std::runtime_error must get every syntax failure, with the refused text in
// quotes in the message.
TEST_P(FieldSelectorSyntaxTest, ThrowsARuntimeErrorNamingTheText) {
  try {
    FieldSelector::parse(GetParam());
    ADD_FAILURE() << "no exception";
  } catch (const FieldSelectorSyntaxException& e) {
    const std::runtime_error& asRuntimeError = e;
    EXPECT_THAT(asRuntimeError.what(), HasSubstr("'" + GetParam() + "'"));
  } catch (const boost::bad_lexical_cast&) {
    ADD_FAILURE() << "the conversion error left the parser";
  }
}

// The rows cover a token that is no number, markers that may not be written, a range without its
// end, an empty level and an empty Usb. 99999999999 is a well-formed number but does not fit an
// int. The blank in "@ 1" is refused because only the ends of the whole text are trimmed. "Kz"
// fails because at least a Usb must follow the name.
INSTANTIATE_TEST_SUITE_P(Cases, FieldSelectorSyntaxTest,
                         ::testing::Values("Kz@-2@x", "Kz@-2@-1", "Kz@-2@-3", "Kz@-2@1-", "Kz@-2@", "Kz@@1",
                                           "Kz@-2@99999999999", "Kz@-2@ 1@1", "Kz", ""));

TEST(FieldSelectorSyntaxTest, AnInnerTemplateNamesItsOwnText) {
  // The outer part is valid by itself; the q in the inner selector causes the failure, and it
  // reaches the caller with the same type.
  EXPECT_THROW(FieldSelector::parse("Kz@-2@1#Land@q"), FieldSelectorSyntaxException);
}

// A selector as every generated rule builds it: name, field flag, Usb -2,
// index 1 once per path level, build.
FieldSelector generatedSelector(const std::string& name, std::int32_t isField, int levels) {
  FieldSelectorBuilder builder;
  builder.setName(name).setIsField(isField).setUsb(N);
  for (int level = 0; level < levels; ++level) builder.addIndex(1);
  // The builder fills an object of the caller instead of returning one.
  FieldSelector selector;
  builder.build(selector);
  return selector;
}

TEST(FieldSelectorBuilderTest, BuildsInTheGeneratedRulesCallingOrder) {
  const FieldSelector field = generatedSelector("Kz83", FieldSelectorBuilder::IS_FIELD, 4);
  const FieldSelector group = generatedSelector("/Formular/Tabelle", FieldSelectorBuilder::IS_GROUP, 2);
  EXPECT_EQ(field.getKind(), FieldSelector::KIND_FIELD);
  EXPECT_EQ(group.getKind(), FieldSelector::KIND_GROUP);
  EXPECT_FALSE(field.isRepeatable());
  EXPECT_EQ(field.getTemplate()->getKind(), SemanticIndexTemplate::KIND_NONE);
  // The layer specs start with the Usb, so four index levels give five entries.
  EXPECT_THAT(field.getLayerSpecs(), ElementsAre(at(N), at(1), at(1), at(1), at(1)));
  // The text form names the same occurrence, as a group.
  const FieldSelector parsed = FieldSelector::parse("Kz83@-2@1@1@1@1");
  EXPECT_EQ(parsed.resolve(IterationState()), field.resolve(IterationState()));
  // Name, ranges, column and template agree here, so only the kind is left to decide, and a field
  // sorts before a group.
  EXPECT_TRUE(field < parsed);
}

// The source sets every part the builder knows, so a part that fromSelector forgets or wrongly
// takes over shows up in the copy.
TEST(FieldSelectorBuilderTest, TakesOverASelectorWithoutTemplateOrFilter) {
  FieldSelector source;
  FieldSelectorBuilder builder;
  const class : public RepetitionFilter {
    bool keep(const IterationState&) const override { return true; }
  } filter;
  builder.setName("Kz")
      .setIsField(FieldSelectorBuilder::IS_FIELD)
      .setUsbRange(1, 2)
      .addIndex(F)
      .addIndexRange(1, 3)
      .setValueColumn("Text")
      .setRelativeToOuter(true)
      .setTemplateValue("DE")
      .setFilter(&filter)
      .build(source);
  EXPECT_EQ(source.getFilter(), &filter);
  FieldSelector copy;
  // Pinning puts 7 where the source reads from the state and leaves the range 1-3 alone.
  FieldSelectorBuilder().fromSelector(source).pinStateIndices(7).build(copy);
  EXPECT_EQ(copy.getName(), "Kz");
  EXPECT_TRUE(copy.isField());
  EXPECT_EQ(copy.getUsbRange(), LayerSpec(1, 2));
  EXPECT_THAT(copy.getIndexRanges(), ElementsAre(at(7), LayerSpec(1, 3)));
  EXPECT_EQ(copy.getValueColumn(), "Text");
  EXPECT_TRUE(copy.isRelativeToOuter());
  // The copy has a template object of kind none, not a null pointer, so getKind can be called on
  // it. Whoever needs the source's template or filter has to set it again after fromSelector.
  EXPECT_EQ(copy.getTemplate()->getKind(), SemanticIndexTemplate::KIND_NONE);
  EXPECT_EQ(copy.getFilter(), nullptr);
}

// Building does not empty the builder: the index 1 added before the first build is also in the
// second selector, in front of the 2. The first selector is independent of what is added later.
TEST(FieldSelectorBuilderTest, BuildsAgainWithWhatWasAddedSince) {
  FieldSelectorBuilder builder;
  builder.setName("Kz").setUsb(N).addIndex(1);
  FieldSelector first;
  FieldSelector second;
  builder.build(first);
  builder.addIndex(2).setTemplateSelector(first).build(second);
  EXPECT_EQ(first.getIndexRanges().size(), 1u);
  EXPECT_THAT(second.getIndexRanges(), ElementsAre(at(1), at(2)));
  EXPECT_EQ(second.getTemplate()->getKind(), SemanticIndexTemplate::KIND_SELECTOR);
}

// A selector text, the state it is resolved in and the occurrence expected from it.
struct ResolveCase {
  const char* label;
  std::string text;
  IterationState state;
  RtInternalIdentifier expected;
};

class FieldSelectorResolveTest : public ::testing::TestWithParam<ResolveCase> {};

// The semantic index and the value column are compared one by one as well as through ==, so the
// test does not depend on what == covers.
TEST_P(FieldSelectorResolveTest, NamesOneOccurrenceInTheState) {
  const RtInternalIdentifier resolved = FieldSelector::parse(GetParam().text).resolve(GetParam().state);
  EXPECT_EQ(resolved, GetParam().expected);
  EXPECT_EQ(resolved.getSemanticIndexSpec(), GetParam().expected.getSemanticIndexSpec());
  EXPECT_EQ(resolved.getValueColumn(), GetParam().expected.getValueColumn());
}

// Index level n reads state position n, counted from 1, so e@e in a state with 3 and 7 behind the
// Usb gives 3, 7. A Usb range resolves to its first value, unlike an index range. For a semantic
// level the template goes before the state: "AT" wins over the state's "DE". A template selector
// gives a reference to its own occurrence, Land at 1, 2, but in a state without indices the result
// is a value instead of a reference.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldSelectorResolveTest,
    ::testing::Values(ResolveCase{"fixed", "Kz83@-2@1@1@1@1", stateOf({3, 9}), internal("Kz83", {1, 1, 1, 1})},
                      ResolveCase{"from_state", "Kz@-2@e@e", stateOf({N, 3, 7}), internal("Kz", {3, 7})},
                      ResolveCase{"usb_from_state", "Kz@e@1", stateOf({4, 2}), internal("Kz", {1}, 4)},
                      ResolveCase{"usb_range_takes_its_first", "Kz@1-3@1", IterationState(), internal("Kz", {1}, 1)},
                      ResolveCase{"wildcards", "Kz@0@0", IterationState(), internal("Kz", {0}, 0)},
                      ResolveCase{"iterated_takes_the_states_value", "Kz@-2@1@-6", stateOf({N, 1, I}, "DE"),
                                  internal("Kz", {1, S}, N, valueIndex("DE"))},
                      ResolveCase{"semantic_takes_the_states_value", "Kz@-2@1@-4", stateOf({N}, "DE"),
                                  internal("Kz", {1, S}, N, valueIndex("DE"))},
                      ResolveCase{"template_value_wins", "Kz@-2@1@-6#\"AT\"", stateOf({N}, "DE"),
                                  internal("Kz", {1, S}, N, valueIndex("AT"))},
                      ResolveCase{"template_selector", "Kz@-2@1@-4#Land@-2@1@e", stateOf({N, 1, 2}),
                                  internal("Kz", {1, S}, N, SemanticIndexSpec(internal("Land", {1, 2})))},
                      ResolveCase{"template_selector_in_an_empty_state", "Kz@-2@1@-4#Land@-2@1@1", IterationState(),
                                  internal("Kz", {1, S}, N, valueIndex(""))},
                      ResolveCase{"value_column", "Kz@-2@1->Text", IterationState(),
                                  internal("Kz", {1}, N, SemanticIndexSpec(), "Text")}),
    [](const auto& test) { return std::string(test.param.label); });

// A plain selector resolves into a reused identifier as resolve names the
// occurrence, hash included; where the state gives a semantic level it
// leaves the identifier as it was. Only selectors that can name an
// occurrence without semantic index and value column are plain.
TEST_P(FieldSelectorResolveTest, ResolvesIntoAReusedIdentifierAsResolveDoes) {
  const FieldSelector selector = FieldSelector::parse(GetParam().text);
  const RtInternalIdentifier& expected = GetParam().expected;
  const bool plainOccurrence = expected.getSemanticIndexSpec().isNone() && expected.getValueColumn().empty();
  // A selector that declines to be plain must have a reason, so its expected occurrence needs a
  // semantic index or a value column. The reverse is not required: a plain selector may still
  // answer false for a certain state.
  if (!selector.resolvesPlain()) {
    EXPECT_FALSE(plainOccurrence);
    return;
  }
  // Every part is filled, with values that no case expects, so anything left over from the earlier
  // use is seen.
  const RtInternalIdentifier before = internal("Other", {9, 9, 9}, 3, valueIndex("X"), "Col");
  RtInternalIdentifier reused = before;
  // The return value says whether the identifier was overwritten. After false it must equal its
  // former content in all parts.
  ASSERT_EQ(selector.resolveInto(GetParam().state, reused), plainOccurrence);
  const RtInternalIdentifier& answer = plainOccurrence ? expected : before;
  EXPECT_EQ(reused, answer);
  EXPECT_EQ(reused.getSemanticIndexSpec(), answer.getSemanticIndexSpec());
  EXPECT_EQ(reused.getValueColumn(), answer.getValueColumn());
  // The hash is compared by itself, since one kept from the former content would break lookups
  // even when the visible parts are right.
  EXPECT_EQ(reused.hash(), answer.hash());
}

// The selector e@e is the telling one: its first level finds 3 in the state and only the second
// finds nothing. Writing level by level into the identifier would leave it half changed, yet it
// must come out as before.
TEST(FieldSelectorResolveTest, ResolvingIntoAReusedIdentifierThrowsAsResolveAndKeepsIt) {
  RtInternalIdentifier reused = internal("Other", {9});
  EXPECT_THROW(FieldSelector::parse("Kz@-2@1@1-5").resolveInto(IterationState(), reused), std::invalid_argument);
  EXPECT_THROW(FieldSelector::parse("Kz@-2@e@e").resolveInto(stateOf({N, 3}), reused), std::runtime_error);
  EXPECT_THROW(FieldSelector::parse("Kz@e@1").resolveInto(IterationState(), reused), std::runtime_error);
  EXPECT_EQ(reused, internal("Other", {9}));
}

// A selector and whether it has an occurrence that can be computed ahead of any state.
struct FixedCase {
  const char* label;
  FieldSelector selector;
  bool fixed;
};

// Everything here is fixed except the flag. Resolving such a selector throws when the state has no
// outer one, so it can have no fixed occurrence.
FieldSelector relativeToOuter() {
  FieldSelector selector;
  FieldSelectorBuilder().setName("Kz").setUsb(N).addIndex(1).setRelativeToOuter(true).build(selector);
  return selector;
}

class FixedOccurrenceTest : public ::testing::TestWithParam<FixedCase> {};

// A selector that names one occurrence whatever the state makes it once,
// with its name interned: what resolve gives in any state. One whose answer
// depends on the state, or that may throw, makes none.
TEST_P(FixedOccurrenceTest, IsWhatResolveGivesInEveryState) {
  const FieldSelector& selector = GetParam().selector;
  // The pointer belongs to the selector and is null when there is no fixed occurrence.
  const RtInternalIdentifier* fixed = selector.fixedOccurrence();
  ASSERT_EQ(fixed != nullptr, GetParam().fixed);
  if (fixed == nullptr) return;
  EXPECT_EQ(fixed->internedName(), selector.internedName());
  ASSERT_NE(fixed->internedName(), nullptr);
  // The states differ in length, Usb, indices and semantic value; an occurrence that took anything
  // from the state would differ in at least one of them.
  for (const IterationState& state : {IterationState(), stateOf({N, 5, 5, 5}, "DE"), stateOf({3, 1})}) {
    const RtInternalIdentifier resolved = selector.resolve(state);
    EXPECT_EQ(*fixed, resolved);
    EXPECT_EQ(fixed->hash(), resolved.hash());
    EXPECT_TRUE(fixed->getSemanticIndexSpec().isNone());
    EXPECT_EQ(fixed->getValueColumn(), "");
  }
  // A copy carries its own.
  const FieldSelector copy = selector;
  ASSERT_NE(copy.fixedOccurrence(), nullptr);
  // A shared pointer value would leave the copy with a dangling one after the source is gone.
  EXPECT_NE(copy.fixedOccurrence(), fixed);
  EXPECT_EQ(*copy.fixedOccurrence(), *fixed);
}

// The false rows each break one condition: a level read from the state, an index range, which
// resolve refuses, a semantic or iterated level, a template, a value column, the outer flag, or no
// setup at all. A Usb range is still fixed, because resolving it takes the first value, 1 for 1-3,
// in every state.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedOccurrenceTest,
    ::testing::Values(FixedCase{"generated", generatedSelector("Kz83", FieldSelectorBuilder::IS_FIELD, 2), true},
                      FixedCase{"parsed", FieldSelector::parse("Kz83@-2@1@1@1@1"), true},
                      FixedCase{"usb_range_takes_its_first", FieldSelector::parse("Kz@1-3@1"), true},
                      FixedCase{"wildcards", FieldSelector::parse("Kz@0@0"), true},
                      FixedCase{"group", FieldSelector::parse("/A/B@-2@2"), true},
                      FixedCase{"index_from_state", FieldSelector::parse("Kz@-2@e"), false},
                      FixedCase{"usb_from_state", FieldSelector::parse("Kz@e@1"), false},
                      FixedCase{"index_range", FieldSelector::parse("Kz@-2@1-5"), false},
                      FixedCase{"iterated", FieldSelector::parse("Kz@-2@1@-6"), false},
                      FixedCase{"semantic", FieldSelector::parse("Kz@-2@1@-4"), false},
                      FixedCase{"template_value", FieldSelector::parse("Kz@-2@1#\"AT\""), false},
                      FixedCase{"value_column", FieldSelector::parse("Kz@-2@1->Text"), false},
                      FixedCase{"relative_to_outer", relativeToOuter(), false},
                      FixedCase{"default", FieldSelector(), false}),
    [](const auto& test) { return std::string(test.param.label); });

// The range 1-5 names five occurrences, so resolve refuses it; createSpace is the way to walk
// them. The message is compared in full, and a new wording has to be changed here too.
TEST(FieldSelectorResolveTest, ARepeatableIndexRangeHasNoSingleOccurrence) {
  try {
    FieldSelector::parse("Kz@-2@1@1-5").resolve(IterationState());
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Internal error: the method must not be called for repeatable templates!");
  }
}

// The state's position is checked before it is read: a rule reports the
// failure instead of reading past the state.
TEST(FieldSelectorResolveTest, ChecksTheStatePositionFirst) {
  // The state has positions 0 and 1, and the second e needs position 2. In the next line even
  // position 0, the Usb, is absent.
  EXPECT_THROW(FieldSelector::parse("Kz@-2@e@e").resolve(stateOf({N, 3})), std::runtime_error);
  EXPECT_THROW(FieldSelector::parse("Kz@e@1").resolve(IterationState()), std::runtime_error);
}

TEST(FieldSelectorResolveTest, ASelectorRelativeToTheOuterStateUsesIt) {
  FieldSelector selector;
  FieldSelectorBuilder().setName("Kz").setUsb(N).addIndex(F).setRelativeToOuter(true).build(selector);
  const IterationState outer = stateOf({N, 5});
  // The inner state keeps only a pointer to the outer one, so the outer must live at least as
  // long.
  const IterationState inner({N, 2}, "", &outer);
  // The level takes 5 from the outer state, not the 2 of the state passed in. The space follows
  // the same rule, and without an outer state resolving throws instead of falling back to the
  // inner one.
  EXPECT_EQ(selector.resolve(inner), internal("Kz", {5}));
  EXPECT_EQ(walk(*selector.createSpace(inner)).front().getIndices(), (std::vector<int>{N, 5}));
  EXPECT_THROW(selector.resolve(stateOf({N, 2})), std::runtime_error);
}

// The walked vectors carry the Usb marker in front, so the level e, filled with 4, stands at
// position 1 and the range 1-2 at position 2.
TEST(FieldSelectorSpaceTest, SpansTheRangesWithStateIndicesFilledIn) {
  const FieldSelector selector = FieldSelector::parse("Kz@-2@e@1-2");
  const IterationState state = stateOf({N, 4});
  EXPECT_EQ(indicesOf(walk(*selector.createSpace(state))), (std::vector<std::vector<int>>{{N, 4, 1}, {N, 4, 2}}));
  // A state that is too short raises std::invalid_argument here, while resolve raises
  // std::runtime_error for the same lack. Callers that use both have to expect both.
  EXPECT_THROW(selector.createSpace(stateOf({N})), std::invalid_argument);
}

// The subscript counts index levels from 0 and leaves out the Usb, so 1 is the level with the
// value 2 and 2 is already past the end.
TEST(FieldSelectorTest, AnIndexRangeBeyondTheLastIsAnInvalidSubscript) {
  const FieldSelector selector = FieldSelector::parse("Kz@-2@1@2");
  EXPECT_EQ(selector.getIndexRange(1), at(2));
  try {
    selector.getIndexRange(2);
    ADD_FAILURE() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "invalid vector subscript");
  }
}

// Unlike a selector from the builder or the parser, the default one has no template object, so
// getTemplate must be checked for null before use. Its Usb is 0, the wildcard, and resolving it
// still works.
TEST(FieldSelectorTest, TheDefaultSelectorIsUnset) {
  const FieldSelector selector;
  EXPECT_TRUE(selector.isUnset());
  EXPECT_EQ(selector.getTemplate(), nullptr);
  EXPECT_EQ(selector.getUsbRange(), at(0));
  EXPECT_EQ(selector.resolve(IterationState()), internal("", {}, 0));
}

// The templates nest two deep, and the original is destroyed before the copy is read. The copy
// must therefore have duplicated the whole chain, not just the outermost template.
TEST(FieldSelectorTest, CopiesOwnTheirTemplates) {
  std::optional<FieldSelector> original = FieldSelector::parse("Kz@-2@-4#Land@-2@1#\"AT\"");
  const FieldSelector copy = *original;
  original.reset();
  EXPECT_EQ(copy.getTemplate()->getSelector().getTemplate()->getSpec().getValue(), "AT");
}

// The semantic level keeps its marker but the value "DE" is not carried over: the template is of
// kind none. Resolving the selector would thus take the value from the state. A selection made
// from an identifier does keep it as a template.
TEST(FieldSelectorTest, FromIdentifierNamesExactlyThatOccurrence) {
  const FieldSelector field = FieldSelector::fromIdentifier(internal("Kz", {1, S, 3}, 4, valueIndex("DE"), "Text"));
  EXPECT_TRUE(field.isField());
  EXPECT_EQ(field.getUsbRange(), at(4));
  EXPECT_THAT(field.getIndexRanges(), ElementsAre(at(1), at(S), at(3)));
  EXPECT_EQ(field.getValueColumn(), "Text");
  EXPECT_EQ(field.getTemplate()->getKind(), SemanticIndexTemplate::KIND_NONE);
  EXPECT_FALSE(FieldSelector::fromIdentifier(internal("/Formular/Tabelle", {1, 2})).isField());
}

// Two selector texts of which the first must sort before the second.
struct OrderCase {
  const char* label;
  std::string smaller;
  std::string larger;
};

class FieldSelectorOrderTest : public ::testing::TestWithParam<OrderCase> {};

// Both directions are checked, since an ordering that called each smaller than the other would
// break sorted containers.
TEST_P(FieldSelectorOrderTest, OrdersPartByPart) {
  const FieldSelector a = FieldSelector::parse(GetParam().smaller);
  const FieldSelector b = FieldSelector::parse(GetParam().larger);
  EXPECT_TRUE(a < b);
  EXPECT_FALSE(b < a);
}

// Where possible the later parts point the other way, so that only the part named by the label can
// give the result. In "usb_range" 1-5 comes before 2 because the first values 1 and 2 decide,
// although 5 is greater than 2. In "usb_range_last" the first values are equal and 2 against 5
// decides. A shorter list of levels precedes a longer one that starts with it, and a template
// selector precedes a template value.
INSTANTIATE_TEST_SUITE_P(Cases, FieldSelectorOrderTest,
                         ::testing::Values(OrderCase{"name_first", "Kz9@5@5", "Kza@1@1"},
                                           OrderCase{"usb_range", "Kz@1-5@9", "Kz@2@1"},
                                           OrderCase{"usb_range_last", "Kz@1-2@9", "Kz@1-5@1"},
                                           OrderCase{"index_prefix_first", "Kz@1@1", "Kz@1@1@1"},
                                           OrderCase{"index_ranges", "Kz@1@1@5", "Kz@1@2@1"},
                                           OrderCase{"template_kind", "Kz@1@-4#Land@1@1", "Kz@1@-4#\"A\""},
                                           OrderCase{"template_value", "Kz@1@-4#\"A\"", "Kz@1@-4#\"B\""},
                                           OrderCase{"template_selector", "Kz@1@-4#Land@1@1", "Kz@1@-4#Land@1@2"},
                                           OrderCase{"value_column", "Kz@1@1->A", "Kz@1@1->B"}),
                         [](const auto& test) { return std::string(test.param.label); });

// One builder is used for all three, so each selector differs from the one before by a single
// setting. Fields precede groups, and a selector without the outer flag precedes one with it.
TEST(FieldSelectorOrderTest, KindOuterFlagAndTemplatePresenceDecideLast) {
  FieldSelectorBuilder builder;
  builder.setName("Kz").setUsb(N).addIndex(1);
  FieldSelector group;
  FieldSelector field;
  FieldSelector outer;
  builder.build(group);
  builder.setIsField(FieldSelectorBuilder::IS_FIELD).build(field);
  builder.setRelativeToOuter(true).build(outer);
  EXPECT_TRUE(field < group);
  EXPECT_TRUE(field < outer);
  EXPECT_FALSE(outer < field);
  FieldSelector unset;
  // The text "@0" has an empty name and the Usb 0, like the unset selector, but it carries a
  // template object. The selector without one sorts first.
  EXPECT_TRUE(unset < FieldSelector::parse("@0"));
}

// Neither is smaller than the other, so a std::set or std::map ordered by < treats them as the
// same key and keeps only the one inserted first. The filter has to be compared separately where
// it matters.
TEST(FieldSelectorOrderTest, FiltersTakeNoPart) {
  const class : public RepetitionFilter {
    bool keep(const IterationState&) const override { return false; }
  } filter;
  FieldSelector plain;
  FieldSelector filtered;
  FieldSelectorBuilder builder;
  builder.setName("Kz").setUsb(N).addIndex(1).build(plain);
  builder.setFilter(&filter).build(filtered);
  EXPECT_FALSE(plain < filtered);
  EXPECT_FALSE(filtered < plain);
}

// A spec becomes one of three kinds: none stays none, a value stays a spec and a reference to an
// identifier turns into a selector.
TEST(SemanticIndexTemplateTest, FromSpecKeepsWhatTheSpecSays) {
  EXPECT_EQ(SemanticIndexTemplate::fromSpec(SemanticIndexSpec()).getKind(), SemanticIndexTemplate::KIND_NONE);
  const SemanticIndexTemplate value = SemanticIndexTemplate::fromSpec(valueIndex("DE"));
  EXPECT_EQ(value.getKind(), SemanticIndexTemplate::KIND_SPEC);
  EXPECT_EQ(value.resolve(IterationState()), valueIndex("DE"));
  const SemanticIndexTemplate reference = SemanticIndexTemplate::fromSpec(SemanticIndexSpec(internal("Land", {1, 2})));
  EXPECT_EQ(reference.getKind(), SemanticIndexTemplate::KIND_SELECTOR);
  // The reference has fixed indices and needs nothing from the state, but the state must have at
  // least one position for it to resolve to Land at 1, 2.
  EXPECT_EQ(reference.resolve(stateOf({N})), SemanticIndexSpec(internal("Land", {1, 2})));
  // Without a state there is no occurrence to refer to.
  EXPECT_TRUE(reference.resolve(IterationState()).isNone());
}

}  // namespace
}  // namespace kelbonrules_54_0
