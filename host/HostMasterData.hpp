// The small host's table-driven tax-number master data, handing out new host
// objects as the host does and counting those not yet deleted.
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/IDefdatenService.hpp"

namespace kamso::host {

namespace hostmaster {

namespace iface = vimo::plugin2::iface;

// Raises a counter while it lives.
class Alive {
 public:
  explicit Alive(int& counter) : counter_(counter) { ++counter_; }
  Alive(const Alive&) = delete;
  Alive& operator=(const Alive&) = delete;
  ~Alive() { --counter_; }

 private:
  int& counter_;
};

struct Format {
  int stellenFinanzamt = 2;
  int stellenBezirk = 3;
  int stellenPruefziffer = 1;
  int stellenUnterscheidungsnummer = 4;
  std::string praefix;
  std::string trennerFinanzamtBezirk = "/";
  std::string trennerBezirkUnterscheidungsnummer = "/";
  std::string trennerPruefziffer;
};

struct Verfahren {
  std::string name;
  std::vector<int> faktoren;
  std::vector<int> summanden;
};

class HostFormat final : public iface::IHostFormatierung, Alive {
 public:
  HostFormat(const Format& format, int& counter) : Alive(counter), format_(format) {}
  int getStellenBezirk() const override { return format_.stellenBezirk; }
  int getStellenFinanzamt() const override { return format_.stellenFinanzamt; }
  int getStellenPruefziffer() const override { return format_.stellenPruefziffer; }
  int getStellenUnterscheidungsnummer() const override { return format_.stellenUnterscheidungsnummer; }
  std::string getPraefix() const override { return format_.praefix; }
  std::string getTrennerFinanzamtBezirk() const override { return format_.trennerFinanzamtBezirk; }
  std::string getTrennerBezirkUnterscheidungsnummer() const override {
    return format_.trennerBezirkUnterscheidungsnummer;
  }
  std::string getTrennerPruefziffer() const override { return format_.trennerPruefziffer; }

 private:
  Format format_;
};

class HostVerfahren final : public iface::IHostPruefziffernverfahren, Alive {
 public:
  HostVerfahren(const Verfahren& verfahren, int& counter) : Alive(counter), verfahren_(verfahren) {}
  std::string getName() const override { return verfahren_.name; }
  std::vector<int> getFaktoren() const override { return verfahren_.faktoren; }
  std::vector<int> getSummanden() const override { return verfahren_.summanden; }

 private:
  Verfahren verfahren_;
};

}  // namespace hostmaster

// One thread at a time: its queries record what they were asked and count
// the objects they hand out. States, tax offices, procedures and patterns are
// plain tables that the host (or a test) fills; a state without format or
// procedure gets null, and its tax numbers have no state form. The tests
// answer true for an entry of their table; the other queries of int answer 1,
// as for a number the host does not know. getLand answers "Land " and
// 10 * number + kind.
class HostMasterData final : public vimo::plugin2::iface::IDefdatenService {
 public:
  // A tax number of 13 digits of a state with a format: the last digits of
  // its office, its district and its distinguishing number with the check
  // digit, as the format counts and separates them.
  int toLandesform(const std::string& steuernummer, std::string& landesform) const override {
    if (steuernummer.size() != 13 || steuernummer.find_first_not_of("0123456789") != std::string::npos) return 1;
    const auto format = formate.find(std::stoi(steuernummer.substr(0, 2)));
    if (format == formate.end()) return 1;
    const hostmaster::Format& f = format->second;
    const auto last = [](const std::string& digits, int count) {
      const auto size = static_cast<int>(digits.size());
      return digits.substr(static_cast<std::size_t>(size - std::clamp(count, 0, size)));
    };
    landesform = f.praefix + last(steuernummer.substr(0, 4), f.stellenFinanzamt) + f.trennerFinanzamtBezirk +
                 last(steuernummer.substr(5, 3), f.stellenBezirk) + f.trennerBezirkUnterscheidungsnummer +
                 last(steuernummer.substr(8, 4), f.stellenUnterscheidungsnummer) + f.trennerPruefziffer +
                 last(steuernummer.substr(12, 1), f.stellenPruefziffer);
    return 0;
  }
  int getFinanzamt(const std::string&, std::string&, std::string&, std::string&, std::string&, std::string&,
                   bool) const override {
    return 1;
  }
  bool isBundesfinanzamtsnummer(int nummer) const override { return finanzaemter.count(nummer) != 0; }
  std::string getLand(int nummer, int art) const override { return "Land " + std::to_string(nummer * 10 + art); }
  vimo::plugin2::iface::IHostFormatierung* getFormatierung(int bundesland) const override {
    const auto found = formate.find(bundesland);
    return found == formate.end() ? nullptr : new hostmaster::HostFormat(found->second, alive);
  }
  vimo::plugin2::iface::IHostPruefziffernverfahren* getPruefziffernverfahren(int bundesland, int finanzamt,
                                                                             int bezirk) const override {
    verfahrensAnfragen.emplace_back(bundesland, finanzamt, bezirk);
    const auto found = verfahren.find(bundesland);
    return found == verfahren.end() ? nullptr : new hostmaster::HostVerfahren(found->second, alive);
  }
  Negativmuster getNegativmuster(int bundesland) const override {
    const auto found = negativmuster.find(bundesland);
    return found == negativmuster.end() ? Negativmuster{} : found->second;
  }
  bool isLaenderkuerzel(const std::string& kuerzel) const override { return laenderkuerzel.count(kuerzel) != 0; }
  int convertToBescheidEWAz(const std::string&, std::string&) const override { return 1; }
  bool isGueltigeNummer(int nummer, int art) const override { return gueltigeNummern.count({nummer, art}) != 0; }

  std::map<int, hostmaster::Format> formate;
  std::set<int> finanzaemter;
  std::map<int, hostmaster::Verfahren> verfahren;
  std::map<int, Negativmuster> negativmuster;
  std::set<std::string> laenderkuerzel;
  std::set<std::pair<int, int>> gueltigeNummern;
  // The procedure queries, in order.
  mutable std::vector<std::tuple<int, int, int>> verfahrensAnfragen;
  // Host objects handed out and not yet deleted.
  mutable int alive = 0;
};

// One state (28) with one tax office (2812) and the procedure by eleven,
// whose tax numbers read "12/345/67890@28" when displayed.
inline HostMasterData oneStateMasterData() {
  HostMasterData master;
  master.formate[28] = {};
  master.finanzaemter = {2812};
  master.verfahren[28] = {"11er-Verfahren", {0, 0, 0, 0, 0, 2, 9, 8, 7, 6, 5, 4}, {}};
  return master;
}

}  // namespace kamso::host
