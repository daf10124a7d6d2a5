// The runtime object the generated rules of a rule set receive: it names the
// running rule and reports its findings.
#pragma once

#include <exception>
#include <string>

#include "rules-runtime/api/RuntimeController.hpp"
#include "rules-runtime/values/ValidationResult.hpp"

namespace kelbonrules_54_0 {

class IFormalErrorReporter;

namespace detail {
struct MessageParameter;
struct TemplatePiece;
}  // namespace detail

// One thread at a time, as its base: one per run, on the run's thread. The
// rule runner ("MainValidatorController") of one validation run. Through
// its base the rules read and test values; through its own operations they
// declare the rule that runs, report each hit as an error, hint or info into
// the run's result sink with its message text expanded, report evaluation
// failures and ask named application conditions. Created after the formal
// check; it owns nothing.
//
// Message texts carry parameters between two '$' signs (see report). A
// parameter that cannot be resolved (a selector text that does not parse, an
// index position the state lacks) throws out of report; inside a rule that is
// an evaluation failure of the rule, which its handler reports through
// reportException.
class MainValidatorController : public RuntimeController {
 public:
  // The text that precedes the exception's own in the finding of a rule
  // whose evaluation failed.
  static const std::string EVALUATION_FAILURE_TEXT;
  // The base takes the first five; formalErrors is the run's check command.
  MainValidatorController(IErgebnis* result, RuntimeDataStore* store, ValidationLogger* logger,
                          const Kontrolldaten& kontrolldaten, IMetaDataValidierung* model,
                          IFormalErrorReporter* formalErrors);

  // Declares the rule that runs: its path, its severity (SEVERITY_FEHLER,
  // SEVERITY_HINWEIS, any other value info) and the Usb flag (0: a reported
  // occurrence takes its Usb from the iteration state). Answers the
  // severity. Nothing throws.
  int setRule(const std::string& rulePath, const int& severity, int keepExternalUsb);
  const std::string& getRuleName() const { return ruleName_; }

  // Writes the rule and the reason to the run's rule trace.
  void ruleNotEvaluated(const std::string& reason) const override;
  // Writes the text to the rule trace as checked.
  void traceRuleChecked(const std::string& text) const;

  // Records one hit of the running rule: the finding named by the rule path
  // with the message number, the occurrence of field in state, and text with
  // its parameters expanded in state. Parameters, each between two '$' (a
  // last unpaired '$' opens one that runs to the end), blanks trimmed:
  //   ""                  a '$' sign ("$$" in the text)
  //   #LfdNr.AnlageNBez   the person of the state's first index (1 and 2;
  //                       "" for any other index)
  //   #Usb                the sheet number of the state's Usb
  //   #<n>+<m>, #<n>-<m>  the state's last index plus or minus m (0 at the
  //                       least)
  //   #<n>                the state's full index at position n + 1
  //   #<selector>         the last index of the occurrence, "?" when no
  //                       repetition carries its key
  //   index(<f>).Wert     the value of index field f of the state's
  //                       repetition, converted for display
  //   index(<f>)-><col>   that value in the column col of f's enumeration
  //                       table; without either, the value as stored
  //   <selector>.Wert     the delivered text of the occurrence, or the
  //                       empty-value text of its format
  //   <selector>-><col>   the occurrence's value in the enumeration column
  //   <selector>          "$" + the occurrence's identifier text + "$"
  // A selector is a field-selector text such as "Kz09_2@-2@1@1@1@1". Throws
  // std::runtime_error for an index position the state lacks, and whatever
  // the selector parser, the store and the sink throw.
  void report(const std::string& field, const IterationState& state, const std::string& number,
              const std::string& text);
  // Reports EVALUATION_FAILURE_TEXT followed by error.what(), inserted
  // literally (its '$' signs are no parameters), as report does. Never
  // throws: when the finding itself cannot be reported, that is logged as
  // an error when the log takes errors.
  void reportException(const std::string& field, const IterationState& state, const std::string& number,
                       const std::exception& error) noexcept;

  // Whether the registered application condition name holds for the
  // occurrence: 0 it does, 2 it does not. Throws ValidatorException when no
  // condition has the name or the condition throws (logged as an error
  // first).
  ValidationResult applikationsBedingung(const std::string& name, const RtInternalIdentifier& occurrence) const;

  // Reports a formal finding of field in state from rule code: the text of
  // runtime error id (id 94: the field's mandatory-field text) with the
  // field's placeholders filled, under key, through the run's check command
  // (so only when the run reports formal findings); the occurrence is then
  // rejected in the store, so that later tests see it as not evaluable.
  void reportFormalError(const std::string& field, const IterationState& state, const std::string& key,
                         int runtimeErrorId);

 private:
  void reportExpanded(const std::string& field, const IterationState& state, const std::string& number,
                      const std::string& expandedText);
  std::string expandMessage(const std::string& text, const IterationState& state) const;
  // A parameter that names no occurrence: a sign, a person, a sheet, an
  // index of the state or an index value.
  std::string stateParameter(const detail::TemplatePiece& piece, const IterationState& state) const;
  // A parameter that names an occurrence, appended to out.
  void appendOccurrenceParameter(std::string& out, const detail::TemplatePiece& piece,
                                 const IterationState& state) const;
  std::string indexValue(const detail::MessageParameter& parameter, const IterationState& state) const;

  std::string ruleName_;
  int keepExternalUsb_;
  int severity_;
  IFormalErrorReporter* formalErrors_;
};

}  // namespace kelbonrules_54_0
