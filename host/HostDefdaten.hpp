// The small host's master data of tax numbers: a table of federal states by
// tax-office number prefix, filled by the test that drives the host.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/IDefdatenService.hpp"

namespace kamso::host {

// One thread at a time: its queries record what they were asked. The Land
// table, the tax-office numbers and the Land abbreviations are data; every
// other query answers as for a number the host does not know (kUnknown with
// the outputs untouched, false, null, empty).
class HostDefdaten final : public vimo::plugin2::iface::IDefdatenService {
 public:
  int toLandesform(const std::string&, std::string&) const override { return kUnknown; }
  int getFinanzamt(const std::string&, std::string&, std::string&, std::string&, std::string&, std::string&,
                   bool) const override {
    return kUnknown;
  }
  // True when the number is in `bundesfinanzamtsnummern`; recorded.
  bool isBundesfinanzamtsnummer(int nummer) const override;
  // The entry of `laender` under the number, "" without one; the kind is not
  // looked at.
  std::string getLand(int nummer, int art) const override;
  vimo::plugin2::iface::IHostFormatierung* getFormatierung(int) const override { return nullptr; }
  vimo::plugin2::iface::IHostPruefziffernverfahren* getPruefziffernverfahren(int, int, int) const override {
    return nullptr;
  }
  Negativmuster getNegativmuster(int) const override { return {}; }
  // True when the text is in `laenderkuerzel`; recorded.
  bool isLaenderkuerzel(const std::string& kuerzel) const override;
  int convertToBescheidEWAz(const std::string&, std::string&) const override { return kUnknown; }
  bool isGueltigeNummer(int, int) const override { return false; }

  // The answer of the queries that have nothing to tell.
  static constexpr int kUnknown = 1;

  // Land text by the two-digit number that opens a tax-office number.
  std::map<int, std::string> laender;
  // The numbers getLand was asked for, in order.
  mutable std::vector<int> landQueries;
  std::set<int> bundesfinanzamtsnummern;
  std::set<std::string> laenderkuerzel;
  // The numbers and abbreviations the two tests were asked for, in order.
  mutable std::vector<int> finanzamtQueries;
  mutable std::vector<std::string> kuerzelQueries;
};

}  // namespace kamso::host
