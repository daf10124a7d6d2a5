// The request step that compares every payload block with block 0, and the
// comparisons it runs: a header value, and the recipient's federal state.
#pragma once

#include <memory>
#include <string>

#include "comp/vimozym2/steps/ProcessingStep.hpp"
#include "comp/vimozym2/steps/ProcessingSteps.hpp"

namespace vimo::zym2 {

// Owns its comparisons. execute answers VIMO_GLOBAL_ILLEGAL_STATE
// (kNutzdatenNichtImFormat logged) for a foreign or missing list and
// VIMO_GLOBAL_INTERNER_FEHLER, without a line, for an empty one; otherwise logs
// "Beginne Sammeldaten-Checks", compares block 0 with each later block in order
// under the merge and go-on rules, logs
// "Beende Sammeldaten-Checks, Rueckgabe: " + the merged code's name (both
// level 1) and returns the merged code (0 for a single block).
class CheckSammeldaten : public IProcessingStep {
 public:
  explicit CheckSammeldaten(std::unique_ptr<NutzdatenComparisons> comparisons) : comparisons_(std::move(comparisons)) {}

  int execute(vimo::plugin2::iface::IProcessingRequest& request, const ProcessingContext& context,
              vimo::plugin2::iface::IHostErgebnis& sink) override;

  // The comparisons' answer, plus 1 for the step's own class.
  int countByClassName(const std::string& name) const override;

 private:
  std::unique_ptr<NutzdatenComparisons> comparisons_;
};

// Compares one text of the two blocks, taken by the getter, byte for byte.
// Different texts: logs (level 4) "Die angegebenen Werte \"a\" und: \"b\" in "
// + name + " sind nicht einheitlich" and answers the error code; else 0.
class CompareContent : public INutzdatenComparison {
 public:
  using Getter = const std::string& (ZYMDaten::*)() const;

  CompareContent(std::string name, Getter getter, int errorCode)
      : name_(std::move(name)), getter_(getter), errorCode_(errorCode) {}

  int compare(const ProcessingContext& context, const ZYMDaten& first, const ZYMDaten& other) override;

 private:
  std::string name_;
  Getter getter_;
  int errorCode_;
};

// Compares the federal states of the two blocks' recipients: for the
// recipient id "F" the Land the master data gives for the tax office's first
// two digits, for any other id the recipient text itself. A tax-office
// recipient whose prefix is no decimal number is logged (level 4) and
// compared with nothing: the answer is 0. Different Lands are logged with the
// two recipient texts and answer the error code.
class CompareBundesland : public INutzdatenComparison {
 public:
  explicit CompareBundesland(int errorCode) : errorCode_(errorCode) {}

  int compare(const ProcessingContext& context, const ZYMDaten& first, const ZYMDaten& other) override;

 private:
  int errorCode_;
};

}  // namespace vimo::zym2
