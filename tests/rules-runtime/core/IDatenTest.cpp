/*
 * Checks that a data block which overrides just the reading side still accepts addWert, because
 * the interface brings a version that drops the value.
 */
#include "rules-runtime/core/IDaten.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kelbonrules_54_0 {
namespace {

// A read-only block that overrides only what it must.
class ReadOnlyDaten : public IDaten {
 public:
  std::string getWert(const IIdentifier* identifier) const override { return identifier ? "fest" : ""; }
  std::string getIdentifierText(const IIdentifier*) const override { return ""; }
  IDatenIterator* createIterator() const override { return nullptr; }
};

class Occurrence : public IIdentifier {
 public:
  const std::string& getName() const override { return name_; }
  const std::vector<int>& getIndices() const override { return indices_; }
  // The number of INDEX_NONE, so this occurrence carries no Usb.
  int getUsb() const override { return -2; }
  IIdentifier* clone() const override { return new Occurrence(*this); }

 private:
  std::string name_ = "/Anmeldungssteuern/Erstellungsdatum";
  std::vector<int> indices_ = {1, 1};
};

TEST(IDatenTest, AddWertOfTheInterfaceDiscardsTheValue) {
  ReadOnlyDaten daten;
  const Occurrence occurrence;
  IDaten& block = daten;
  block.addWert(&occurrence, "neu");
  // getWert answers "fest" for any identifier that is not null, so this shows that the write
  // neither fails nor alters the reading side.
  EXPECT_EQ(block.getWert(&occurrence), "fest");
}

}  // namespace
}  // namespace kelbonrules_54_0
