// Print data and master data that know nothing: every query answers empty,
// "not found" or the value it was given. Test stand-ins derive from them and
// answer only what their tests look at.
#pragma once

#include <memory>
#include <string>

#include "host/IDefdatenService.hpp"
#include "host/IPrintDaten.hpp"

namespace vimo::print2::testing {

// Conversions and lookups answer 1 (not known), tests answer false.
class EmptyDefdaten : public vimo::plugin2::iface::IDefdatenService {
 public:
  int toLandesform(const std::string&, std::string&) const override { return 1; }
  int getFinanzamt(const std::string&, std::string&, std::string&, std::string&, std::string&, std::string&,
                   bool) const override {
    return 1;
  }
  bool isBundesfinanzamtsnummer(int) const override { return false; }
  std::string getLand(int, int) const override { return ""; }
  // Null stands for "no such object" here and in the other pointer queries; code under test that
  // uses the result without a check needs an override.
  vimo::plugin2::iface::IHostFormatierung* getFormatierung(int) const override { return nullptr; }
  vimo::plugin2::iface::IHostPruefziffernverfahren* getPruefziffernverfahren(int, int, int) const override {
    return nullptr;
  }
  // The empty braces value-initialize the result, so it holds no indeterminate data.
  Negativmuster getNegativmuster(int) const override { return {}; }
  bool isLaenderkuerzel(const std::string&) const override { return false; }
  int convertToBescheidEWAz(const std::string&, std::string&) const override { return 1; }
  bool isGueltigeNummer(int, int) const override { return false; }
};

// Print data of no block, no parameters and no master data; a display text is
// the value itself.
class EmptyPrintDaten : public vimo::plugin2::iface::IPrintDaten {
 public:
  using Identifier = vimo::plugin2::iface::IPrintIdentifier;
  using Iterator = vimo::plugin2::iface::IPrintDatenIterator;

  std::string getWert(const Identifier*) const override { return ""; }
  // There is nothing to iterate over, so the caller gets null and not an iterator that is already
  // at its end.
  Iterator* createIterator() const override { return nullptr; }
  // The shared pointer is left as it was: one that held an iterator before the call still holds it
  // after the false answer.
  bool findField(const std::string&, std::shared_ptr<Iterator>&) const override { return false; }
  bool hasField(const std::string&) const override { return false; }
  vimo::plugin2::iface::IProcessingParameters* getProcessingParameters() const override { return nullptr; }
  // Print data does not hand out an EmptyDefdaten by itself. A test that needs both has to
  // override this and keep the service alive for as long as the pointer is used.
  const vimo::plugin2::iface::IDefdatenService* getDefdatenService() const override { return nullptr; }
  vimo::plugin2::iface::INutzdatenblockTh12* getNutzdatenblock() const override { return nullptr; }
  std::string getIdentifierText(const Identifier*) const override { return ""; }
  std::string getKennzahl(const Identifier*) const override { return ""; }
  std::string getFeldtyp(const Identifier*) const override { return ""; }
  std::string getSachbereich(const Identifier*) const override { return ""; }
  // The first argument is ignored, so "007" comes back as "007" whatever is asked for, and
  // expectations can compare with the raw value.
  std::string getOberflaechenwert(const std::string&, const std::string& value) const override { return value; }
  std::string getSonderdruck(const Identifier*) const override { return ""; }
  std::string getFormat(const Identifier*) const override { return ""; }
  // -1 cannot be taken for a real count, whereas 0 could pass for a field with no decimal places.
  int getNachkommastellen(const Identifier*) const override { return -1; }
  std::string getReferenzId(const Identifier*) const override { return ""; }
  bool isNachdruck() const override { return false; }
  bool isEntwurf() const override { return false; }
  bool isQ77DV() const override { return false; }
  bool hasRabeDaten() const override { return false; }
  bool getPfadName(const std::string&, std::string&) const override { return false; }
  int getIndex() const override { return 0; }
  // Together with index 0 this describes a single item and not an empty set, so the count is not
  // zero like the other empty answers.
  int getAnzahl() const override { return 1; }
  std::string getPdfName() const override { return ""; }
  // The value is dropped; a test that wants to see it must override this and record it.
  void setOhneSbKz(int) override {}
  std::string getEindeutigenWert(const std::string&) const override { return ""; }
};

}  // namespace vimo::print2::testing
