// The template instance the renderer is filling when a Vordruck (a printed
// form sheet) begins.
#pragma once

#include <string>

namespace vimo::print2::formatting::templates::indexed {

// The part of the print template that describes one Vordruck.
class FormatTemplate {
 public:
  explicit FormatTemplate(std::string vordruckName) : vordruckName_(std::move(vordruckName)) {}

  // The name the template gives the Vordruck.
  const std::string& getVordruckName() const { return vordruckName_; }

 private:
  std::string vordruckName_;
};

// Borrowed by the attendants for one event.
class FormatTemplateInstanceAbstract {
 public:
  virtual ~FormatTemplateInstanceAbstract() = default;

  // The template of the instance, owned by the instance.
  virtual const FormatTemplate& getTemplate() const = 0;
};

}  // namespace vimo::print2::formatting::templates::indexed
