// Interface of the verifiers of the predefined field types ("vordefinierte
// Feldtypen": tax numbers, IBAN, e-mail addresses and the others).
#pragma once

#include <string>
#include <utility>

#include "rules-runtime/core/IDefdatenSteuernummer.hpp"

namespace kelbonrules_54_0 {

// Result of a conversion: the converted value and an error text; an empty
// error text means success, otherwise the value comes back unchanged.
using Konvertierung = std::pair<std::string, std::string>;

// The verifier of one predefined field type. Each verifier class is one
// process-wide object returned by its getInstance(); the caller never deletes
// it. All operations may be called from several threads at once.
//
// The definition data may be null; each verifier documents what it does then.
// Bad values are reported as codes or error texts; exceptions mean missing or
// inconsistent definition data.
class IFeldtypVordefiniert {
 public:
  virtual ~IFeldtypVordefiniert() = default;

  // 0 for a valid value, otherwise the verifier's code of the first fault
  // found (each type has its own block of codes).
  [[nodiscard]] virtual int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const = 0;

  // Displayed form to internal form. Verifiers that do not convert return
  // (value, "").
  virtual Konvertierung convertToInternal(const std::string& value, const IDefdatenSteuernummer* defdaten) const;

  // Internal form to displayed form. Verifiers that do not convert return
  // (value, "").
  virtual Konvertierung convertToExternal(const std::string& value, const IDefdatenSteuernummer* defdaten) const;

 protected:
  IFeldtypVordefiniert() = default;
  IFeldtypVordefiniert(const IFeldtypVordefiniert&) = default;
  IFeldtypVordefiniert& operator=(const IFeldtypVordefiniert&) = default;
};

}  // namespace kelbonrules_54_0
