// Table-driven stand-in for the tax-number definition data of a run: display
// formats, known tax offices, check-digit procedures, negative patterns and
// abbreviations are plain tables that each test fills as it needs.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "rules-runtime/core/IDefdatenSteuernummer.hpp"

namespace kelbonrules_54_0::testing {

// Serves each lookup from public members that the test fills directly. FakeDefdaten finds a format
// or a procedure by state code and returns a reference into its own map, so the entry must stay in
// place while the caller uses it. A missing format or procedure throws, whereas a missing negative
// pattern gives a default-constructed one and the membership tests answer false. The procedure
// lookup also records its arguments, the only state that a const call changes.
struct FakeFormatierung : IFormatierung {
  // The default widths 2, 3 and 4 plus the fixed check digit make ten digits, with no separator
  // text before the check digit.
  int stellenFinanzamt = 2;
  int stellenBezirk = 3;
  int stellenUnterscheidungsnummer = 4;
  std::string praefix;
  std::string trennerFinanzamtBezirk = "/";
  std::string trennerBezirkUnterscheidungsnummer = "/";
  std::string trennerPruefziffer;

  int getStellenBezirk() const override { return stellenBezirk; }
  int getStellenFinanzamt() const override { return stellenFinanzamt; }
  // Fixed, unlike the other widths: a test cannot vary the length of the check digit through a
  // member.
  int getStellenPruefziffer() const override { return 1; }
  int getStellenUnterscheidungsnummer() const override { return stellenUnterscheidungsnummer; }
  const std::string& getPraefix() const override { return praefix; }
  const std::string& getTrennerFinanzamtBezirk() const override { return trennerFinanzamtBezirk; }
  const std::string& getTrennerBezirkUnterscheidungsnummer() const override {
    return trennerBezirkUnterscheidungsnummer;
  }
  const std::string& getTrennerPruefziffer() const override { return trennerPruefziffer; }
};

struct FakeVerfahren : IPruefziffernverfahrenDefinition {
  std::string name;
  std::vector<int> faktoren;
  std::vector<int> summanden;

  // Lets a test write verfahren[code], since operator[] of std::map default-constructs a missing
  // entry.
  FakeVerfahren() = default;
  FakeVerfahren(std::string n, std::vector<int> f, std::vector<int> s = {})
      : name(std::move(n)), faktoren(std::move(f)), summanden(std::move(s)) {}

  const std::string& getName() const override { return name; }
  const std::vector<int>& getFaktoren() const override { return faktoren; }
  const std::vector<int>& getSummanden() const override { return summanden; }
};

// Arguments of the last procedure lookup, so tests can see what the verifier
// took from the number.
struct VerfahrensAnfrage {
  int bundesland;
  unsigned finanzamtsnummer;
  unsigned bezirk;
  // Memberwise equality lets a test compare the whole recorded query with an expected one.
  bool operator==(const VerfahrensAnfrage&) const = default;
};

class FakeDefdaten : public IDefdatenSteuernummer {
 public:
  std::map<int, FakeFormatierung> formate;
  std::set<unsigned> finanzaemter;
  std::map<int, FakeVerfahren> verfahren;  // by state code
  std::map<int, Negativmuster> negativmuster;
  std::set<std::string> laenderkuerzel;
  std::set<int> einheitswertFinanzaemter;
  // Empty until the first procedure lookup and overwritten by each later one; mutable because that
  // lookup is const.
  mutable std::optional<VerfahrensAnfrage> letzteVerfahrensAnfrage;

  const IFormatierung& getFormatierung(int bundesland) const override {
    const auto found = formate.find(bundesland);
    if (found == formate.end()) {
      throw std::runtime_error(unbekannt(bundesland));
    }
    return found->second;
  }

  bool isFinanzamtBekannt(unsigned finanzamtsnummer) const override {
    return finanzaemter.count(finanzamtsnummer) != 0;
  }

  const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(int bundesland, unsigned finanzamtsnummer,
                                                                   unsigned bezirk) const override {
    // Recorded before the search, so a lookup that throws for an unknown state still leaves its
    // arguments here.
    letzteVerfahrensAnfrage = VerfahrensAnfrage{bundesland, finanzamtsnummer, bezirk};
    // Only the state code selects the procedure; two offices of one state get the same one.
    const auto found = verfahren.find(bundesland);
    if (found == verfahren.end()) {
      throw std::runtime_error(unbekannt(bundesland));
    }
    return found->second;
  }

  std::string getLand(int, int) const override { return ""; }

  const Negativmuster& getNegativmuster(int bundesland) const override {
    // Static because a reference is returned: an automatic local would be gone once the call ends.
    static const Negativmuster keine;
    const auto found = negativmuster.find(bundesland);
    return found == negativmuster.end() ? keine : found->second;
  }

  bool isLaenderkuerzelBekannt(const std::string& kuerzel) const override { return laenderkuerzel.count(kuerzel) != 0; }

  bool isGueltigesEinheitswertFinanzamt(int finanzamtsnummer, int art) const override {
    // Only art 0 can succeed; for art 1 even a listed office number gives false.
    return art == 0 && einheitswertFinanzaemter.count(finanzamtsnummer) != 0;
  }

 private:
  static std::string unbekannt(int bundesland) {
    std::ostringstream text;
    text << "Unbekanntes Bundesland " << bundesland;
    return text.str();
  }
};

}  // namespace kelbonrules_54_0::testing
