// Layouts of the generated field records of a form and of their subject-area
// (Sachbereich) and code-number (Kennzahl) records.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rules-runtime/formats/FormatDefinitionDaten.hpp"
#include "rules-runtime/meta/AnnotationDaten.hpp"

namespace kelbonrules_54_0 {

// The Sachbereich and Kennzahl of the field occurrences of one combination of
// repetition indices. Texts are zero-terminated UTF-8.
struct SbKzZuordnung {
  std::int32_t indices[5];  // one index per repeated level in order; -1 where none repeats
  const char* sachbereich;  // subject-area code, such as "11"
  const char* kennzahl;     // code number of the field on the form, such as "9"
};

// One field of a form. A table of these records ends with a record whose
// pfadName is null. Every text pointer but indexFieldRequired4SbKzQuery
// points to a text (possibly empty).
struct MetaFeldDaten {
  std::int32_t validierung;             // number of the row in the table (0, 1, 2 ...)
  const char* uniqueName;               // leaf name, with "_0", "_1" ... for namesakes
  const char* pfadName;                 // the field path, '/' separated
  std::int32_t maxZeile;                // maximum repetitions of the field
  std::int32_t typCode;                 // names the member of *format (namespace formatTypCode)
  const FormatDefinitionDaten* format;  // the format's parameter record, possibly shared
  const char* formatKennzeichen;
  const char* sonderdruck;
  const char* eingefuegtKennzeichen;  // inserted marker: "E", "S", "J", "P" or ""
  const char* vordruckZeilennummer;   // line of the field on the printed form
  bool transientField;                // not written out
  bool explicitlyMandatory;
  const char* indexFieldRequired4SbKzQuery;  // path or unique name of the reference index field, or null
  bool indexField;                           // an index field of its container
  std::int32_t hierarchyLevel4UsbMapping;    // -1: none
  std::uint64_t sbKzRepetition1Anzahl;
  const std::int32_t* sbKzRepetition1;  // levels whose index counts as 1 in the lookup, or null
  std::uint64_t sbKzZuordnungAnzahl;
  const SbKzZuordnung* sbKzZuordnung;
  const char* customErrorMessageForRequired;  // read only for explicitly mandatory fields
  const AnnotationDaten* annotationen;        // null for none; read by the model
};

static_assert(sizeof(SbKzZuordnung) == 40);
static_assert(offsetof(SbKzZuordnung, indices) == 0);
static_assert(offsetof(SbKzZuordnung, sachbereich) == 24);
static_assert(offsetof(SbKzZuordnung, kennzahl) == 32);

static_assert(sizeof(MetaFeldDaten) == 144);
static_assert(offsetof(MetaFeldDaten, validierung) == 0);
static_assert(offsetof(MetaFeldDaten, uniqueName) == 8);
static_assert(offsetof(MetaFeldDaten, pfadName) == 16);
static_assert(offsetof(MetaFeldDaten, maxZeile) == 24);
static_assert(offsetof(MetaFeldDaten, typCode) == 28);
static_assert(offsetof(MetaFeldDaten, format) == 32);
static_assert(offsetof(MetaFeldDaten, formatKennzeichen) == 40);
static_assert(offsetof(MetaFeldDaten, sonderdruck) == 48);
static_assert(offsetof(MetaFeldDaten, eingefuegtKennzeichen) == 56);
static_assert(offsetof(MetaFeldDaten, vordruckZeilennummer) == 64);
static_assert(offsetof(MetaFeldDaten, transientField) == 72);
static_assert(offsetof(MetaFeldDaten, explicitlyMandatory) == 73);
static_assert(offsetof(MetaFeldDaten, indexFieldRequired4SbKzQuery) == 80);
static_assert(offsetof(MetaFeldDaten, indexField) == 88);
static_assert(offsetof(MetaFeldDaten, hierarchyLevel4UsbMapping) == 92);
static_assert(offsetof(MetaFeldDaten, sbKzRepetition1Anzahl) == 96);
static_assert(offsetof(MetaFeldDaten, sbKzRepetition1) == 104);
static_assert(offsetof(MetaFeldDaten, sbKzZuordnungAnzahl) == 112);
static_assert(offsetof(MetaFeldDaten, sbKzZuordnung) == 120);
static_assert(offsetof(MetaFeldDaten, customErrorMessageForRequired) == 128);
static_assert(offsetof(MetaFeldDaten, annotationen) == 136);

}  // namespace kelbonrules_54_0
