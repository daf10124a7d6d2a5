// Layouts of the generated records of a data kind and of its containers, from
// which the model of the data kind is built.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rules-runtime/meta/AnnotationDaten.hpp"

namespace kelbonrules_54_0 {

// The data kind (Datenart) and assessment period (VZ) of a form with its
// settings. Texts are zero-terminated UTF-8 and never null.
struct MetaDatenartVZAppDaten {
  const char* runtimeVersion;  // last part of the model name
  char dezimalTrenner;
  const char* datenart;
  std::int32_t vz;               // the period year; 0: no period
  std::int32_t periodStartJahr;  // year of the period start, read as 16 bits
  const char* appVersion;        // "" leaves the model without AppVersion
  const char* anwendung;
  const char* version;
  const char* branchUrsprung;
  bool vzBasiert;                 // the model name and period year use vz
  bool qXMLRootGroupLevelAsRoot;  // the root group level is the document root
  const char* qXMLRootElementName;
  const char* qXMLSchemaSpecificationVersion;
  const char* dvlNamespace;  // namespace of the data document
  const char* anhaengeVersion;
  const char* anhaengeNamespace;        // namespace of the attachments part
  bool q77dv;                           // false makes the model an H model
  const AnnotationDaten* annotationen;  // null for none
};

// One container (group of fields) of a form. A table of these records ends
// with a record whose pfadName is null; a parent comes before its children.
struct MetaContainerDaten {
  const char* pfadName;                 // the container path, '/' separated
  std::int32_t maxIndex;                // maximum repetitions; 0: none given
  const char* indexFelder;              // index field names or paths separated by ',', may be null or ""
  std::int32_t maxUsb;                  // maximum sheets; -1: none
  const char* usbIndexFeld;             // path of the sheet-number index field, read for top-level containers
  const AnnotationDaten* annotationen;  // null for none
};

static_assert(sizeof(MetaDatenartVZAppDaten) == 128);
static_assert(offsetof(MetaDatenartVZAppDaten, runtimeVersion) == 0);
static_assert(offsetof(MetaDatenartVZAppDaten, dezimalTrenner) == 8);
static_assert(offsetof(MetaDatenartVZAppDaten, datenart) == 16);
static_assert(offsetof(MetaDatenartVZAppDaten, vz) == 24);
static_assert(offsetof(MetaDatenartVZAppDaten, periodStartJahr) == 28);
static_assert(offsetof(MetaDatenartVZAppDaten, appVersion) == 32);
static_assert(offsetof(MetaDatenartVZAppDaten, anwendung) == 40);
static_assert(offsetof(MetaDatenartVZAppDaten, version) == 48);
static_assert(offsetof(MetaDatenartVZAppDaten, branchUrsprung) == 56);
static_assert(offsetof(MetaDatenartVZAppDaten, vzBasiert) == 64);
static_assert(offsetof(MetaDatenartVZAppDaten, qXMLRootGroupLevelAsRoot) == 65);
static_assert(offsetof(MetaDatenartVZAppDaten, qXMLRootElementName) == 72);
static_assert(offsetof(MetaDatenartVZAppDaten, qXMLSchemaSpecificationVersion) == 80);
static_assert(offsetof(MetaDatenartVZAppDaten, dvlNamespace) == 88);
static_assert(offsetof(MetaDatenartVZAppDaten, anhaengeVersion) == 96);
static_assert(offsetof(MetaDatenartVZAppDaten, anhaengeNamespace) == 104);
static_assert(offsetof(MetaDatenartVZAppDaten, q77dv) == 112);
static_assert(offsetof(MetaDatenartVZAppDaten, annotationen) == 120);

static_assert(sizeof(MetaContainerDaten) == 48);
static_assert(offsetof(MetaContainerDaten, pfadName) == 0);
static_assert(offsetof(MetaContainerDaten, maxIndex) == 8);
static_assert(offsetof(MetaContainerDaten, indexFelder) == 16);
static_assert(offsetof(MetaContainerDaten, maxUsb) == 24);
static_assert(offsetof(MetaContainerDaten, usbIndexFeld) == 32);
static_assert(offsetof(MetaContainerDaten, annotationen) == 40);

}  // namespace kelbonrules_54_0
