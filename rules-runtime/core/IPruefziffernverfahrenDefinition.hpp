// One check-digit procedure ("Pruefziffernverfahren") of tax numbers, as the
// tax-number definition data hands it to the verifiers.
#pragma once

#include <string>
#include <vector>

namespace kelbonrules_54_0 {

// Implementations belong to the definition data; none of the operations throws.
class IPruefziffernverfahrenDefinition {
 public:
  virtual ~IPruefziffernverfahrenDefinition() = default;

  // The procedure's name: "11er-Verfahren", "2er-Verfahren",
  // "modifiziertes 11er-Verfahren" or "11er-Verfahren-NRW"; the tax-number
  // check rejects every number of a procedure with another name.
  virtual const std::string& getName() const = 0;
  // The factors, one per digit; the tax-number check requires exactly 12.
  virtual const std::vector<int>& getFaktoren() const = 0;
  // The summands of the "2er-Verfahren", one per digit; no longer than the
  // factors.
  virtual const std::vector<int>& getSummanden() const = 0;
};

}  // namespace kelbonrules_54_0
