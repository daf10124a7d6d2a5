// The translation of delivered Usb (sheet) numbers into the internal numbers
// the runtime stores and iterates occurrences with, and back.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/core/RtInternalIdentifier.hpp"

namespace kelbonrules_54_0 {

// One run's Usb numbering, in one of two modes fixed at construction:
// - plain (the model names no USB index fields): every distinct delivered
//   Usb number gets the next internal number, in the order first met; one
//   numbering serves all groups;
// - sheet-number mode: the value of a sheet's USB index field is the number
//   the user sees; every distinct sheet number gets the next internal number,
//   and each (group, first index, delivered Usb) is tied to the internal
//   number of the sheet number delivered for it. A missing, repeated or
//   non-decimal sheet number marks the table invalid (hasInvalidUsbIndex).
// A group is the first segment of a field's path. Internal numbers come from
// one counter; the Usb numbers 0 and INDEX_NONE are never translated.
//
// Owned by one run's data store; single-threaded. Nothing here throws for
// delivered data; exceptions of the validation view (an unknown name) and a
// sheet-number key formed for an identifier without index
// (std::invalid_argument) pass to the caller.
class IndexNumberingTable {
 public:
  // The view is borrowed and must outlive the table.
  explicit IndexNumberingTable(const IMetaDataValidierung& meta);

  // Records the first accepted value of an occurrence of a field with a Usb
  // (its Usb as delivered). In sheet-number mode only USB index fields count;
  // their value must be a decimal integer (an optional sign and digits), else
  // the table becomes invalid.
  void recordUsbIndexValue(const RtInternalIdentifier& delivered, const std::string& internalText);
  // The internal Usb number of an occurrence as delivered; unchanged for 0,
  // INDEX_NONE and fields without Usb limit. A delivered number not recorded
  // before gets a fresh internal number (and, in sheet-number mode, marks the
  // table invalid).
  int toInternalUsb(const RtInternalIdentifier& delivered);
  // The delivered Usb number of an internal occurrence; 1 when unknown.
  int toExternalUsb(const RtInternalIdentifier& internal) const;
  // The delivered number of internal number c under key; c itself for 0 and
  // INDEX_NONE, 1 when the key or number is unknown.
  int lookupExternal(const std::string& key, int c) const;
  // The sheet number of internal number c in decimal, "0" when unknown.
  std::string sheetNumberText(int c) const;
  bool hasInvalidUsbIndex() const { return usbIndexInvalid_; }
  // Whether name is one of the model's USB index field names, as a whole.
  bool isUsbIndexField(const std::string& name) const;
  // Inserts into target a copy of each source identifier (name and indices,
  // no semantic index, no value column) with its internal Usb number.
  void toInternalIdentifiers(const std::set<RtInternalIdentifier>& source, std::set<RtInternalIdentifier>& target);

  // Internal number to sheet number (plain mode: the delivered number).
  const std::map<int, int>& getSheetByInternal() const { return sheetByInternal_; }
  // Sheet number to internal number; its size is the number of sheets.
  const std::map<int, int>& getInternalBySheet() const { return internalBySheet_; }

 private:
  // The key of an occurrence: its group, in sheet-number mode followed by
  // "$" and firstIndex.
  std::string keyOf(const RtInternalIdentifier& identifier, int firstIndex) const;
  int assign(const std::string& key, int usb, int sheet);
  bool isSheetNumberTaken(const std::string& key, int sheet) const;
  int findInternal(const std::string& key, int usb) const;
  int internalNumber(const std::string& key, int usb);

  // Per key: internal number to delivered Usb number, and back.
  std::map<std::string, std::map<int, int>> internalByKey_;
  std::map<std::string, std::map<int, int>> byKeyUsb_;
  std::map<int, int> sheetByInternal_;
  std::map<int, int> internalBySheet_;
  std::int32_t count_ = 0;
  bool perKey_;
  bool usbIndexInvalid_ = false;
  const IMetaDataValidierung* meta_;
};

}  // namespace kelbonrules_54_0
