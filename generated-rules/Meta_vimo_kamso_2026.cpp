#include "generated-rules/Meta_vimo_kamso_2026.hpp"

#include <memory>

#include "generated-rules/model/ModelTables.hpp"
#include "rules-runtime/meta/MetaDataValidierungIntern.hpp"
#include "rules-runtime/xml/QXMLReader.hpp"
#include "rules-runtime/xml/QXMLWriter.hpp"

namespace vimo_kamso_2026 {

namespace {

// The payload's first element is the root container and the first path
// level; the text is read as it comes, and RABE identifiers are dropped.
constexpr bool ROOT_IN_PATH = true;
constexpr bool WRAP_IN_NUTZDATEN = false;
constexpr bool READ_RABE_DATEN = false;

// The root container's name: its path without the leading '/'.
const char* rootContainerName() { return CONTAINER_TABELLE[0].pfadName + 1; }

}  // namespace

Meta_vimo_kamso_2026* Meta_vimo_kamso_2026::instance() {
  static Meta_vimo_kamso_2026 model;
  return &model;
}

Meta_vimo_kamso_2026::Meta_vimo_kamso_2026() : model_(DATENART, FELD_TABELLEN, CONTAINER_TABELLE, nullptr) {
  model_.setXMLWriter(std::make_unique<kelbonrules_54_0::QXMLWriter>(model_));
  model_.setXMLReader(std::make_unique<kelbonrules_54_0::QXMLReader>(DATENART.datenart, DATENART.qXMLRootElementName,
                                                                     ROOT_IN_PATH, rootContainerName(),
                                                                     WRAP_IN_NUTZDATEN, READ_RABE_DATEN));
  model_.getValidierung().setLegalCharRanges(LEGAL_CHAR_RANGES.begin, LEGAL_CHAR_RANGES.end);
}

}  // namespace vimo_kamso_2026
