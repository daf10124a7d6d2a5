// The base of a print condition: the class that a conditional layout of the
// print template names to choose whether it applies.
#pragma once

#include <map>
#include <string>

#include "host/print/BaseObject.hpp"
#include "host/print/FormatState.hpp"

namespace vimo::print2::formatting::finder {

// The renderer makes a condition through the object factory, sets the
// parameters of the template's "bedingung" element and asks evaluate.
class FormatConditionalAssignmentPredicate : public BaseObject {
 public:
  using Parameters = std::map<std::string, std::string>;

  // The verdict for the current print; may throw PrintException.
  virtual bool evaluate(FormatState* state) = 0;
  // True and `value` set when the parameter is present.
  virtual bool getParameter(const std::string& name, std::string& value) const;
  virtual void setParameters(const Parameters& parameters) { parameters_ = parameters; }

 private:
  Parameters parameters_;
};

}  // namespace vimo::print2::formatting::finder
