// Lookups of the formal error catalogue: texts by runtime formal error id and
// by error key and predefined-type error id, with the runtime's placeholders.
#pragma once

#include <map>
#include <string>

namespace kelbonrules_54_0 {

// Texts of one error key by predefined-type error id.
using FehlerIdZuFehlertextMap = std::map<int, std::string>;

// The runtime formal error ids run from 1 to 97; 0 means no error.
enum RuntimeFormalErrorEnum : int {
  RUNTIME_FORMAL_ERROR_FIRST = 1,
  RUNTIME_FORMAL_ERROR_LAST = 97,
};

// Ids of the errors of the predefined field types (Feldtyp "Vordefiniert").
class IFeldtypVordefiniertFehlerIds {
 public:
  // An error key with this id uses no ids: its one text answers every id.
  static constexpr int ERRORKEY_VERWENDET_KEINE_FEHLERIDS = -1;

  virtual ~IFeldtypVordefiniertFehlerIds() = default;
};

// The runtime formal errors (formale Fehler) of the checks.
class IFormaleFehlerConstants {
 public:
  virtual ~IFormaleFehlerConstants() = default;
};

// The catalogue lookup of the runtime. Holds no state: the catalogue is
// parsed once per process, at the first lookup with an id other than 0
// (thread-safe; a failed filling is retried by the next lookup). Every text
// comes back with the runtime's placeholder names ("$<fieldName>$",
// "<maxLength>", ...) for subsystems above to fill.
class DefaultFehlerLookup : public IFeldtypVordefiniertFehlerIds, public IFormaleFehlerConstants {
 public:
  ~DefaultFehlerLookup() override = default;

  // The text for errorKey and a predefined-type error id; a key registered
  // with ERRORKEY_VERWENDET_KEINE_FEHLERIDS answers every id. Id 0 gives ""
  // without touching the catalogue. Throws std::runtime_error
  // "Unbekannte Kombination aus errorKey '<key>' und fehlerId '<id>'\n" for a
  // pair the catalogue does not hold (runtime error keys included), and
  // "Fehler beim Initialisieren der Fehlertexte: ..." when the filling fails.
  virtual std::string getText(const std::string& errorKey, int fehlerId) const;
  // The text of a runtime formal error id. Id 0 gives "" without touching the
  // catalogue. Throws std::runtime_error "Unbekannte fehlerId '<id>'\n" for
  // an id outside the catalogue, and the filling failure as above.
  virtual std::string getText(int runtimeFehlerId) const;
};

// The lookup object the runtime uses.
extern const DefaultFehlerLookup defaultFehlerLookup;

}  // namespace kelbonrules_54_0
