/*
 * Answers tax-number queries by forwarding them to the host's master data. Where the host delivers
 * an object, the query owns it only until it returns, so the assign methods first copy its values
 * into a member, and the caller gets a reference to that member. Yes-or-no answers and the country
 * text go back by value and touch no shared state.
 */
#include "comp/vimozym2/model/DefdatenSteuernummerImpl.hpp"

#include <memory>
#include <stdexcept>

#include "comp/vimozym2/base/HostLog.hpp"

namespace vimo::zym2 {

namespace iface = vimo::plugin2::iface;

// Overwrites every field, so nothing of a previously queried state remains in the reused object.
void FormatierungImpl::assign(const iface::IHostFormatierung& host) {
  stellenBezirk_ = host.getStellenBezirk();
  stellenFinanzamt_ = host.getStellenFinanzamt();
  stellenPruefziffer_ = host.getStellenPruefziffer();
  stellenUnterscheidungsnummer_ = host.getStellenUnterscheidungsnummer();
  praefix_ = host.getPraefix();
  trennerFinanzamtBezirk_ = host.getTrennerFinanzamtBezirk();
  trennerBezirkUnterscheidungsnummer_ = host.getTrennerBezirkUnterscheidungsnummer();
  trennerPruefziffer_ = host.getTrennerPruefziffer();
}

void PruefziffernverfahrenDefinitionImpl::assign(const iface::IHostPruefziffernverfahren& host) {
  name_ = host.getName();
  faktoren_ = host.getFaktoren();
  summanden_ = host.getSummanden();
}

const kelbonrules_54_0::IFormatierung& DefdatenSteuernummerImpl::getFormatierung(int bundesland) const {
  // The pointer owns the host's object and deletes it on return or throw, so no reference to the
  // object itself may be handed out.
  const std::unique_ptr<iface::IHostFormatierung> host(master_.getFormatierung(bundesland));
  // The verifiers read the answer unchecked; an unknown state is their
  // documented failure, not a null object.
  if (host == nullptr) {
    throw std::runtime_error(classicText("Keine Formatierung zum Bundesland ", bundesland, " vorhanden"));
  }
  formatierung_.assign(*host);
  return formatierung_;
}

bool DefdatenSteuernummerImpl::isFinanzamtBekannt(unsigned finanzamtsnummer) const {
  return master_.isBundesfinanzamtsnummer(static_cast<int>(finanzamtsnummer));
}

const kelbonrules_54_0::IPruefziffernverfahrenDefinition& DefdatenSteuernummerImpl::getPruefziffernverfahren(
    int bundesland, unsigned finanzamtsnummer, unsigned bezirk) const {
  const std::unique_ptr<iface::IHostPruefziffernverfahren> host(
      master_.getPruefziffernverfahren(bundesland, static_cast<int>(finanzamtsnummer), static_cast<int>(bezirk)));
  if (host == nullptr) {
    throw std::runtime_error(classicText("Kein Pruefziffernverfahren zum Bundesland ", bundesland, " vorhanden"));
  }
  // Reached only with an object from the host; after a failed query the member still holds the
  // previous procedure.
  pruefziffernverfahren_.assign(*host);
  return pruefziffernverfahren_;
}

std::string DefdatenSteuernummerImpl::getLand(int nummer, int art) const { return master_.getLand(nummer, art); }

const DefdatenSteuernummerImpl::Negativmuster& DefdatenSteuernummerImpl::getNegativmuster(int bundesland) const {
  // Replaces the stored patterns: after calls for states 5 and 9, the reference from the first
  // call shows the patterns of state 9.
  negativmuster_ = master_.getNegativmuster(bundesland);
  return negativmuster_;
}

bool DefdatenSteuernummerImpl::isLaenderkuerzelBekannt(const std::string& kuerzel) const {
  return master_.isLaenderkuerzel(kuerzel);
}

bool DefdatenSteuernummerImpl::isGueltigesEinheitswertFinanzamt(int finanzamtsnummer, int art) const {
  return master_.isGueltigeNummer(finanzamtsnummer, art);
}

}  // namespace vimo::zym2
