// The rules runtime's tax-number definition data on top of the host's master
// data, with the plain copies of the host's format and check-digit objects
// that it hands to the verifiers.
#pragma once

#include <string>
#include <vector>

#include "host/IDefdatenService.hpp"
#include "rules-runtime/core/IDefdatenSteuernummer.hpp"
#include "rules-runtime/core/IFormatierung.hpp"
#include "rules-runtime/core/IPruefziffernverfahrenDefinition.hpp"

namespace vimo::zym2 {

// A copy of the display form of one federal state's tax numbers: four digit
// counts (0 at first) and four texts (empty at first).
class FormatierungImpl : public kelbonrules_54_0::IFormatierung {
 public:
  int getStellenBezirk() const override { return stellenBezirk_; }
  int getStellenFinanzamt() const override { return stellenFinanzamt_; }
  int getStellenPruefziffer() const override { return stellenPruefziffer_; }
  int getStellenUnterscheidungsnummer() const override { return stellenUnterscheidungsnummer_; }
  const std::string& getPraefix() const override { return praefix_; }
  const std::string& getTrennerFinanzamtBezirk() const override { return trennerFinanzamtBezirk_; }
  const std::string& getTrennerBezirkUnterscheidungsnummer() const override {
    return trennerBezirkUnterscheidungsnummer_;
  }
  const std::string& getTrennerPruefziffer() const override { return trennerPruefziffer_; }

  // Takes over all eight values of the host's object.
  void assign(const vimo::plugin2::iface::IHostFormatierung& host);

 private:
  int stellenBezirk_ = 0;
  int stellenFinanzamt_ = 0;
  int stellenPruefziffer_ = 0;
  int stellenUnterscheidungsnummer_ = 0;
  std::string praefix_;
  std::string trennerFinanzamtBezirk_;
  std::string trennerBezirkUnterscheidungsnummer_;
  std::string trennerPruefziffer_;
};

// A copy of one check-digit procedure: its name, its factors and its summands.
class PruefziffernverfahrenDefinitionImpl : public kelbonrules_54_0::IPruefziffernverfahrenDefinition {
 public:
  const std::string& getName() const override { return name_; }
  const std::vector<int>& getFaktoren() const override { return faktoren_; }
  const std::vector<int>& getSummanden() const override { return summanden_; }

  // Takes over name and lists of the host's object.
  void assign(const vimo::plugin2::iface::IHostPruefziffernverfahren& host);

 private:
  std::string name_;
  std::vector<int> faktoren_;
  std::vector<int> summanden_;
};

// One thread at a time, queries included: getFormatierung,
// getPruefziffernverfahren and getNegativmuster each fill one object of
// their own and return it, valid until the next call of the same query, so
// the object serves one run on one thread. Answers the verifiers of that run
// from the host's master data, passing every argument on unchanged. Throws
// std::runtime_error when the host delivers no format or no check-digit
// object; exceptions of the host pass through. Logs nothing.
class DefdatenSteuernummerImpl : public kelbonrules_54_0::IDefdatenSteuernummer {
 public:
  // Borrows the master data, which must outlive the object.
  explicit DefdatenSteuernummerImpl(const vimo::plugin2::iface::IDefdatenService& master) : master_(master) {}

  const kelbonrules_54_0::IFormatierung& getFormatierung(int bundesland) const override;
  // True when the host knows a tax office of the number
  // (isBundesfinanzamtsnummer).
  bool isFinanzamtBekannt(unsigned finanzamtsnummer) const override;
  const kelbonrules_54_0::IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int bundesland,
                                                                                     unsigned finanzamtsnummer,
                                                                                     unsigned bezirk) const override;
  std::string getLand(int nummer, int art) const override;
  const Negativmuster& getNegativmuster(int bundesland) const override;
  // True when the host knows the country abbreviation.
  bool isLaenderkuerzelBekannt(const std::string& kuerzel) const override;
  // True when the host admits the number of that kind (isGueltigeNummer).
  bool isGueltigesEinheitswertFinanzamt(int finanzamtsnummer, int art) const override;

 private:
  const vimo::plugin2::iface::IDefdatenService& master_;
  mutable Negativmuster negativmuster_;
  mutable FormatierungImpl formatierung_;
  mutable PruefziffernverfahrenDefinitionImpl pruefziffernverfahren_;
};

}  // namespace vimo::zym2
