// The exceptions of the rules runtime's own failures.
#pragma once

#include <stdexcept>
#include <string>

namespace kelbonrules_54_0 {

// The base of the runtime's exceptions. Besides the message it names the
// model in whose context the error arose (its "Anwendung", "AppVersion" and
// "Datenart" texts; empty where no model is known). A std::runtime_error, so
// the handler of a generated rule catches it. Copyable.
class KelbonRulesException : public std::runtime_error {
 public:
  KelbonRulesException(std::string anwendung, std::string appVersion, std::string datenart, const std::string& message);

  // A copy of what().
  virtual std::string getMessage() const;

  const std::string& getAnwendung() const { return anwendung_; }
  const std::string& getAppVersion() const { return appVersion_; }
  const std::string& getDatenart() const { return datenart_; }

 private:
  std::string anwendung_;
  std::string appVersion_;
  std::string datenart_;
};

// A failed payload read; thrown with three empty context texts. Not the XML
// parser library's class of the same name: code that sees both always
// qualifies this one as kelbonrules_54_0::XMLException.
class XMLException : public KelbonRulesException {
 public:
  using KelbonRulesException::KelbonRulesException;
};

// A condition of the rule runtime that cannot be met, such as a missing or
// failing application condition; thrown with the texts of the model's
// validation view.
class ValidatorException : public KelbonRulesException {
 public:
  using KelbonRulesException::KelbonRulesException;
};

}  // namespace kelbonrules_54_0
