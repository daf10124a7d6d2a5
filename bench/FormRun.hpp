// The form's own model and one run's data store over it, for the benchmarks
// of the value API.
#pragma once

#include <string>

#include "generated-rules/model/ModelTables.hpp"
#include "rules-runtime/core/IDaten.hpp"
#include "rules-runtime/core/Kontrolldaten.hpp"
#include "rules-runtime/core/LoggerImpl.hpp"
#include "rules-runtime/core/RtInternalIdentifier.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/core/ValidationLogger.hpp"
#include "rules-runtime/engine/RuntimeDataStore.hpp"
#include "rules-runtime/meta/MetaDataValidierungIntern.hpp"
#include "rules-runtime/meta/MetaDatenartVZApp.hpp"
#include "rules-runtime/values/DarstellungsKonverter.hpp"

namespace kamso::bench {

// The form's model, built on first use.
inline kelbonrules_54_0::MetaDatenartVZApp& formModel() {
  static kelbonrules_54_0::MetaDatenartVZApp model(vimo_kamso_2026::DATENART, vimo_kamso_2026::FELD_TABELLEN,
                                                   vimo_kamso_2026::CONTAINER_TABELLE, nullptr);
  return model;
}

// One run's view, control data, silent logger and store over the block's
// data (borrowed), the field stored in rows 1 to rows of {1, 1, 1, row} with
// the text amountOfRow(row).
struct FormRun {
  template <typename Amount>
  FormRun(kelbonrules_54_0::IDaten& daten, const std::string& field, int rows, Amount amountOfRow) {
    store.setDaten(&daten);
    for (int row = 1; row <= rows; ++row) {
      const std::string amount = amountOfRow(row);
      store.addValue(
          kelbonrules_54_0::RtInternalIdentifier(std::string(field), {1, 1, 1, row}, kelbonrules_54_0::INDEX_NONE),
          amount, amount);
    }
  }

  kelbonrules_54_0::IMetaDataValidierung& view = formModel().getValidierung();
  kelbonrules_54_0::Kontrolldaten kontrolldaten;
  kelbonrules_54_0::DarstellungsKonverter konverter{'.', kelbonrules_54_0::DarstellungsInformation(), 2026};
  kelbonrules_54_0::LoggerImpl silent;
  kelbonrules_54_0::ValidationLogger logger{&silent};
  kelbonrules_54_0::RuntimeDataStore store{view, kontrolldaten, konverter};
};

}  // namespace kamso::bench
