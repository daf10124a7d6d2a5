// Recording sinks of the payload reader, the text forms in which tests
// compare what reached them and printers of the identifiers.
#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "rules-runtime/core/IDaten.hpp"
#include "rules-runtime/core/IRabeDaten.hpp"
#include "rules-runtime/xml/QXMLIdentifierImpl.hpp"

namespace kelbonrules_54_0::testing {

// "name[i,j,...]"; a Usb other than none is appended as "@usb".
inline std::string identifierText(const IIdentifier& identifier) {
  std::string text = identifier.getName() + "[";
  for (std::size_t i = 0; i < identifier.getIndices().size(); ++i) {
    // The comma goes before each index but the first, so the indices 1, 1, 2 give "[1,1,2]" and an
    // empty list gives "[]".
    text += (i > 0 ? "," : "") + std::to_string(identifier.getIndices()[i]);
  }
  text += "]";
  if (identifier.getUsb() != QXMLIdentifierImpl::kNoUsb) {
    text += "@" + std::to_string(identifier.getUsb());
  }
  return text;
}

}  // namespace kelbonrules_54_0::testing

namespace kelbonrules_54_0 {

// GoogleTest finds PrintTo by argument-dependent lookup, so this overload has to stand in the
// namespace of QXMLIdentifierImpl and not in testing.
inline void PrintTo(const QXMLIdentifierImpl& identifier, std::ostream* out) {
  *out << testing::identifierText(identifier);
}

}  // namespace kelbonrules_54_0

namespace kelbonrules_54_0::testing {

// An identifier of any name, indices and Usb.
class TestIdentifier : public IIdentifier {
 public:
  TestIdentifier(std::string name, std::vector<int> indices, int usb = QXMLIdentifierImpl::kNoUsb)
      : name_(std::move(name)), indices_(std::move(indices)), usb_(usb) {}
  // Copies through the interface's getters, so identifiers of different classes become comparable
  // with operator== and the copy does not depend on the lifetime of the source.
  explicit TestIdentifier(const IIdentifier& other)
      : TestIdentifier(other.getName(), other.getIndices(), other.getUsb()) {}

  const std::string& getName() const override { return name_; }
  const std::vector<int>& getIndices() const override { return indices_; }
  int getUsb() const override { return usb_; }
  // The caller owns the copy.
  TestIdentifier* clone() const override { return new TestIdentifier(*this); }

  // Index lists of different length differ too: "a[1]" is not equal to "a[1,1]".
  bool operator==(const TestIdentifier& other) const {
    return name_ == other.name_ && indices_ == other.indices_ && usb_ == other.usb_;
  }

 private:
  std::string name_;
  std::vector<int> indices_;
  int usb_;
};

inline void PrintTo(const TestIdentifier& identifier, std::ostream* out) { *out << identifierText(identifier); }

// Keeps every value in the order of the calls, as "identifier=value".
class RecordingDaten : public IDaten {
 public:
  // Searches in the order of the calls, so of two values with an equal identifier the first one is
  // answered. A null or unknown identifier gives "", just as a stored empty value does.
  std::string getWert(const IIdentifier* identifier) const override {
    for (const auto& [key, value] : entries_) {
      if (identifier != nullptr && key == TestIdentifier(*identifier)) {
        return value;
      }
    }
    return {};
  }
  std::string getIdentifierText(const IIdentifier* identifier) const override {
    return identifier != nullptr ? identifierText(*identifier) : "";
  }
  IDatenIterator* createIterator() const override {
    // Runs before the allocation, so a hook that throws leaves no iterator behind.
    if (onCreateIterator) {
      onCreateIterator();
    }
    // The caller owns the iterator, which refers to entries_ and therefore must not outlive this
    // object.
    return new Iterator(entries_);
  }
  void addWert(const IIdentifier* identifier, std::string value) override {
    // Runs before anything is stored, so after a throw neither values nor entries_ holds the
    // refused value.
    if (onAddWert) {
      onAddWert();
    }
    // The text is made first because the next statement moves value away. The identifier must not
    // be null here.
    values.push_back(identifierText(*identifier) + "=" + value);
    entries_.emplace_back(TestIdentifier(*identifier), std::move(value));
  }

  std::vector<std::string> values;
  // Called first in every addWert and createIterator, when set (a test lets
  // them throw).
  std::function<void()> onAddWert;
  std::function<void()> onCreateIterator;

 private:
  using Entries = std::vector<std::pair<TestIdentifier, std::string>>;

  class Iterator : public IDatenIterator {
   public:
    explicit Iterator(const Entries& entries) : entries_(entries) {}
    // Has to be true before getIdentifier or getWert is called, as both index without a check. The
    // size is read anew each time, so values added during the iteration are visited as well.
    bool hasNext() const override { return at_ < entries_.size(); }
    void next() override { ++at_; }
    // Points into the vector, so a later addWert that reallocates it makes the pointer invalid.
    const IIdentifier* getIdentifier() const override { return &entries_[at_].first; }
    std::string getWert() const override { return entries_[at_].second; }

   private:
    const Entries& entries_;
    std::size_t at_ = 0;
  };

  // The same values as in the public list, but with whole identifiers, for lookup and iteration.
  Entries entries_;
};

// Records every call as a line: "rabeId=...", "verifikationsId=...",
// "referenzId identifier=...", and answers what was set last ("" for what
// never was).
class RecordingRabeDaten : public IRabeDaten {
 public:
  std::string getReferenzId(const IIdentifier* identifier) const override {
    // Null is answered like an unknown identifier, without dereferencing it.
    const auto found = identifier != nullptr ? referenzIds_.find(identifierText(*identifier)) : referenzIds_.end();
    return found == referenzIds_.end() ? "" : found->second;
  }
  void setReferenzId(const IIdentifier* identifier, const std::string& referenzId) override {
    // A second call for the same identifier adds another line here, while the map below keeps just
    // the later id.
    calls.push_back("referenzId " + identifierText(*identifier) + "=" + referenzId);
    referenzIds_[identifierText(*identifier)] = referenzId;
  }
  std::string getRabeId() const override { return rabeId_; }
  void setRabeId(const std::string& rabeId) override {
    calls.push_back("rabeId=" + rabeId);
    rabeId_ = rabeId;
  }
  std::string getVerifikationsId() const override { return verifikationsId_; }
  void setVerifikationsId(const std::string& verifikationsId) override {
    calls.push_back("verifikationsId=" + verifikationsId);
    verifikationsId_ = verifikationsId;
  }
  // There is no iteration over the recorded ids: the result is null, and a caller has to test for
  // that.
  IRabeDatenIterator* createIterator() const override { return nullptr; }

  std::vector<std::string> calls;

 private:
  // The text as key lets an identifier of another class find the entry if name, indices and Usb
  // agree.
  std::map<std::string, std::string> referenzIds_;  // by identifierText
  std::string rabeId_;
  std::string verifikationsId_;
};

}  // namespace kelbonrules_54_0::testing
