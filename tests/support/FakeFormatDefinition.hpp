// A format definition for tests: text properties by key, a displayed form
// per internal value and enumeration-table texts.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include <boost/any.hpp>

#include "rules-runtime/core/IFormatDefinition.hpp"

namespace kelbonrules_54_0::testing {

// Answers from what a test registered and otherwise falls back: convert returns its input,
// getTabellenText defers to the interface's own version and getWert hands out keinWert(). The
// setters return the object so that calls can be chained, and a second call with the same key
// replaces the earlier entry. Checks, empty-value text and format type are constants that no
// setter influences.
class FakeFormatDefinition : public IFormatDefinition {
 public:
  // The text property under key ("SValue", ...).
  FakeFormatDefinition& setWert(const std::string& key, std::string text) {
    // The any holds a std::string, so a reader has to cast to exactly that type.
    properties_[key] = std::move(text);
    return *this;
  }
  // What convert gives for internal towards the displayed form, and back.
  FakeFormatDefinition& setDisplayed(const std::string& internal, const std::string& displayed) {
    toDisplay_[internal] = displayed;
    // Displayed forms should be distinct for a round trip: after ("1", "ja") and ("2", "ja") both
    // values display as "ja", but "ja" converts back to "2".
    fromDisplay_[displayed] = internal;
    return *this;
  }
  // The text of column in the row of value.
  FakeFormatDefinition& setTabellenText(const std::string& value, const std::string& column, std::string text) {
    table_[{value, column}] = std::move(text);
    return *this;
  }

  std::int32_t check(FormatCheckContext&, const IMetaDataValidierung&) const override {
    return formatCheckResult::VALID;
  }
  std::string getLeerwertText(const IMetaDataValidierung&, const DarstellungsInformation*) const override { return ""; }
  std::int32_t getFormatTyp() const override { return formatTyp::STRING; }
  std::int32_t compare(const std::string& a, const std::string& b) const override {
    // Plain text order, not numeric: "10" against "9" gives -1 because '1' sorts before '9'.
    return a < b ? -1 : (b < a ? 1 : 0);
  }

  const boost::any& getWert(const std::string& key) const override {
    const auto found = properties_.find(key);
    return found == properties_.end() ? keinWert() : found->second;
  }
  std::string convert(const std::string& value, const DarstellungsKonverter*, bool toDisplay,
                      const IDefdatenSteuernummer*) const override {
    const std::map<std::string, std::string>& forms = toDisplay ? toDisplay_ : fromDisplay_;
    const auto found = forms.find(value);
    return found == forms.end() ? value : found->second;
  }
  const std::string& getTabellenText(const std::string& value, const std::string& column) const override {
    const auto found = table_.find({value, column});
    return found == table_.end() ? IFormatDefinition::getTabellenText(value, column) : found->second;
  }

 private:
  std::map<std::string, boost::any> properties_;
  std::map<std::string, std::string> toDisplay_;
  std::map<std::string, std::string> fromDisplay_;
  std::map<std::pair<std::string, std::string>, std::string> table_;
};

}  // namespace kelbonrules_54_0::testing
