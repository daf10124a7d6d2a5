/*
 * Maps the type name of a form field to the formatter object that prints it. The constructor
 * registers one shared formatter under one or several names and then builds a hashed index over
 * the finished table. Lookups read that index alone and hand out borrowed references; a name it
 * lacks is logged and served by the string formatter.
 */
#include "comp/vimozym2/print/FormatterRegistry.hpp"

#include <initializer_list>

#include "comp/vimozym2/base/HostLog.hpp"

namespace vimo::print2::businesslogic::formatter {

FormatterRegistry::FormatterRegistry() : default_(makeIntrusive<StringFormatter>()) {
  const auto add = [this](std::initializer_list<const char*> names, const BaseIntrusivePtr<Formatter>& formatter) {
    for (const char* name : names) {
      // emplace keeps the first entry of a name: one listed twice would stay with its earlier
      // formatter without any notice.
      table_.emplace(name, formatter);
    }
  };
  add({kFeldformatString}, default_);
  add({"Zahl"}, makeIntrusive<ZahlFormatter>());
  add({"Datum"}, makeIntrusive<DatumFormatter>());
  add({"DatumBereich"}, makeIntrusive<DatumBereichFormatter>());
  add({"GeldBetragMitCent"}, makeIntrusive<GeldMitCentFormatter>());
  add({"GeldBetragOhneCent"}, makeIntrusive<GeldOhneCentFormatter>());
  add({"Ja"}, makeIntrusive<JaFormatter>());
  add({"JaNein"}, makeIntrusive<JaNeinFormatter>());
  add({"EMail", "IDNr", "EinheitswertAktenzeichen", "IBAN", "BIC", "Steuernummer", "Bundesfinanzamtsnummer",
       "Länderkürzel", "Laenderkuerzel", "UStIdNr", "DATUM_MMJJ", "DATUM_TTMMJJ"},
      makeIntrusive<VordefiniertFormatter>());
  add({"Enumeration"}, makeIntrusive<EnumerationFormatter>());
  // Known types printed unchanged: they share the fallback's formatter, but being listed spares
  // them its log line.
  add({"NichtAbgeschlosseneEnumeration", "Bundessteuernummer", "WirtschaftsIdentifikationsnummer",
       "WirtschaftsIdentifikationsnummerU", "EORINummer", "StrafAktenzeichen"},
      default_);
  // Must follow the last add, as a name added later would not be found. The keys are views of
  // table_'s strings and the values plain pointers, so table_ has to keep its entries as long as
  // byName_ is used.
  for (const auto& [name, formatter] : table_) byName_.emplace(name, formatter.get());
}

const FormatterRegistry& FormatterRegistry::instance() {
  static const FormatterRegistry registry;
  return registry;
}

const Formatter& FormatterRegistry::getFormatter(const std::string& feldformat) const {
  const auto found = byName_.find(feldformat);
  if (found != byName_.end()) {
    return *found->second;
  }
  vimo::zym2::hostLog(vimo::zym2::kLogError,
                      vimo::zym2::classicText("Unbekanntes Feldformat: ", feldformat, ". Es wird das Feldformat '",
                                              kFeldformatString, "' verwendet."));
  return *default_;
}

}  // namespace vimo::print2::businesslogic::formatter
