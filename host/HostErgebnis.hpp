// The small host's result sink: it keeps every check message and finding a
// plug-in reports.
#pragma once

#include <string>
#include <vector>

#include "host/IHostErgebnis.hpp"

namespace kamso::host {

// A finding with its eleven fields, as plain values.
class HostErgebnisEintrag : public vimo::plugin2::iface::IHostErgebnisEintrag {
 public:
  std::string getKey() const override { return key; }

  void setTicket(const std::string& value) override { ticket = value; }
  void setField(const std::string& value) override { field = value; }
  void setLastIndex(const std::string& value) override { lastIndex = value; }
  void setFirstIndex(const std::string& value) override { firstIndex = value; }
  void setFormLine(const std::string& value) override { formLine = value; }
  void setIndexFields(const vimo::plugin2::iface::IndexFelder& value) override { indexFields = value; }
  void setUsb(const std::string& value) override { usb = value; }
  void setPrivateNumber(const std::string& value) override { privateNumber = value; }
  void setRuleName(const std::string& value) override { ruleName = value; }
  void setKey(const std::string& value) override { key = value; }
  void setText(const std::string& value) override { text = value; }

  std::string ticket;
  std::string field;
  std::string lastIndex;
  std::string firstIndex;
  std::string formLine;
  vimo::plugin2::iface::IndexFelder indexFields;
  std::string usb;
  std::string privateNumber;
  std::string ruleName;
  std::string key;
  std::string text;
};

// A check message; `hasText` is false for one reported by number alone.
struct CheckMessage {
  std::string ticket;
  int number = 0;
  std::string text;
  bool hasText = true;

  bool operator==(const CheckMessage&) const = default;
};

// One thread at a time: the sink of one request. Keeps copies, in the order
// they came. Entries it did not create must be HostErgebnisEintrag objects.
class HostErgebnis final : public vimo::plugin2::iface::IHostErgebnis {
 public:
  vimo::plugin2::iface::IHostErgebnisEintrag* newEntry() override { return new HostErgebnisEintrag(); }
  void addCheckMessage(const std::string& ticket, int number, const std::string& text) override;
  void addCheckMessageNumber(const std::string& ticket, int number) override;
  // Kept among the errors.
  void addFinding(const std::string& ticket, const std::string& field, const std::string& lastIndex,
                  const std::string& firstIndex, const std::string& formLine,
                  const vimo::plugin2::iface::IndexFelder& indexFields, const std::string& usb,
                  const std::string& privateNumber, const std::string& ruleName, const std::string& key,
                  const std::string& text) override;
  // Throws std::invalid_argument for an entry of another kind.
  void addError(const vimo::plugin2::iface::IHostErgebnisEintrag& entry) override;
  void addHint(const vimo::plugin2::iface::IHostErgebnisEintrag& entry) override;

  std::vector<CheckMessage> checkMessages;
  std::vector<HostErgebnisEintrag> errors;
  std::vector<HostErgebnisEintrag> hints;
};

}  // namespace kamso::host
