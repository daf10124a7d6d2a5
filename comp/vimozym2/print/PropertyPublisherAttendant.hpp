// The iterator attendant that publishes every property of a printed field's
// data item as a local print variable, under its own name or a "feld." name.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/print/DataField.hpp"
#include "host/print/FormatStateVariables.hpp"
#include "host/print/IteratorAttendant.hpp"
#include "host/print/PrintVariableName.hpp"

namespace vimo::print2 {

// Export modes, chosen by the configuration variable "exportModus".
inline constexpr std::int32_t kExportDurchreichen = 1;  // under the property's own name
inline constexpr std::int32_t kExportMapping = 2;       // under the fixed "feld." names
inline constexpr const char* kVarExportModus = "exportModus";
inline constexpr const char* kExportModusMapping = "MAPPING";
// The published name of a property that is never published.
inline constexpr const char* kWirdNichtExportiert = "wird.nicht.exportiert";

// Pass-through from creation until initialize reads the configuration.
// Nothing throws on its own; problems are logged through the host logger and
// the other properties are published all the same.
class PropertyPublisherAttendant : public IteratorAttendant {
 public:
  // Reads the export mode: "MAPPING" in any case selects the mapping, any
  // other text and a missing variable pass-through.
  void initialize() override;
  // Publishes the properties of the field's data item in their order; a
  // field without data item, or a state without local store, is logged at
  // level 4 and skipped.
  void handleDataField(FormatState* state, int line, DataField* field) override;

  // True and `published` set to the variable name of the property; false
  // when the mode gives it none (an unknown mode also logs at level 4).
  // The mapping table is built once per process, thread-safe.
  bool getPublishName(const std::string& name, std::string& published) const;

  std::int32_t getExportModus() const { return exportModus_; }

 private:
  // The variable name as getPublishName gives it: `name` itself, a name of
  // the mapping table or `scratch` filled with it; null for none.
  const std::string* publishName(const std::string& name, std::string& scratch) const;

  // What the property at a position of the last item was published as: the
  // items of one print hold the same names in the same order, so that the
  // name is looked up once per position.
  struct Published {
    std::string property;
    const PrintVariableName* name = nullptr;  // null: the mode gives none
    bool exported = false;
  };
  // Publishes the property at `position` in `store`, its name taken from
  // `entries` or looked up into them.
  void publishProperty(FormatStateVariables& store, std::vector<Published>& entries, std::size_t position,
                       const DataItemProperty& property);
  // The entry of the position made anew for the property.
  const Published& publishedAt(std::vector<Published>& entries, std::size_t position, const std::string& property);

  std::int32_t exportModus_ = kExportDurchreichen;
  // The entries for items asked through their iterator, and for fields that
  // hold their properties by the number of properties.
  std::vector<Published> published_;
  std::vector<std::vector<Published>> publishedByCount_;
  // The published names not in the mapping table (pass-through, indices).
  std::map<std::string, PrintVariableName, std::less<>> ownNames_;
};

}  // namespace vimo::print2
