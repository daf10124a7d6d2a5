// The validation view of the model of a data kind.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules-runtime/core/FieldRecord.hpp"
#include "rules-runtime/core/IMetaDataValidierung.hpp"
#include "rules-runtime/core/LegalSequenceNode.hpp"

namespace kelbonrules_54_0 {

class IMetaContainer;
class MetaDatenartVZApp;

// The view through which the checks and the engine query one model with
// plain texts (IMetaDataValidierung). Created and owned by the model, which it
// reads without copying: the name lists and maps it is given belong to the
// model. Holds the allowed-character ranges (borrowed), the allowed sequence
// tree (owned) and, built by its constructor from its own answers, the
// record of every field path, unique name and container path of the model.
// Read-only once the model is set up; no lock.
class MetaDataValidierungIntern : public IMetaDataValidierung {
 public:
  // The model must be complete: its fields and containers are read here.
  MetaDataValidierungIntern(const MetaDatenartVZApp& model, char dezimalTrenner,
                            const std::vector<std::string>& usbIndexFieldNames, std::int32_t vz,
                            const boost::posix_time::ptime& periodStart, const std::map<std::string, int>& maxUsbByName,
                            const std::map<std::string, int>& maxZeileByUniqueName);
  ~MetaDataValidierungIntern() override = default;

  MetaDataValidierungIntern(const MetaDataValidierungIntern&) = delete;
  MetaDataValidierungIntern& operator=(const MetaDataValidierungIntern&) = delete;

  void setLegalCharRanges(const std::uint32_t* begin, const std::uint32_t* end) override;
  void setLegalSequences(LegalSequenceNode root) override;
  std::pair<const std::uint32_t*, const std::uint32_t*> getLegalCharRanges() const override;
  const LegalSequenceNode& getLegalSequences() const override { return legalSequences_; }

  const std::vector<std::string>* getUsbIndexFieldNames() const override { return usbIndexFieldNames_; }
  const boost::posix_time::ptime* getPeriodStart() const override { return periodStart_; }

  const std::string& getAnwendung() const override;
  const std::string& getDatenart() const override;
  bool isVZbasiert() const override;
  const std::string& getVZ() const override;
  const std::string& getAppVersion() const override;
  const std::string& getVersion() const override;
  char getDezimalTrenner() const override { return dezimalTrenner_; }
  int getPeriodYear() const override;

  // std::invalid_argument "Container <text> in Regelmenge nicht definiert"
  // when text is neither a unique name nor a container path.
  std::string getPfadName(const std::string& uniqueNameOrContainerPath) const override;
  // std::invalid_argument "Feld <text> in Regelmenge nicht definiert" when
  // text names neither a field nor a container.
  std::string getUniqueName(const std::string& pathOrUniqueName) const override;
  bool isFeld(const std::string& pathOrUniqueName) const override;
  bool isContainer(const std::string& text) const override;

  const std::vector<long>& getMaxIndices(const IMetaFeld* field) const override;
  // std::invalid_argument "Feld <name> in Regelmenge nicht definiert".
  const std::vector<long>& getMaxIndicesByUniqueName(const std::string& uniqueName) const override;
  // std::invalid_argument "Container <path> in Regelmenge nicht definiert".
  const std::vector<long>& getContainerMaxIndices(const std::string& containerPath) const override;
  // std::invalid_argument "Feld <name> in Regelmenge nicht definiert".
  int getValidierungNumber(const std::string& uniqueName) const override;
  bool isUniqueName(const std::string& text) const override;
  bool isNotQ77DV() const override;

  // std::invalid_argument "Container <path> in Regelmenge nicht definiert".
  const std::vector<const IMetaFeld*>* getIndexFields(const std::string& containerPath) const override;
  bool isIndexField(const std::string& uniqueName) const override;
  bool hasIndexFields() const override;
  // False for a name that names no field.
  bool isExplicitlyMandatory(const std::string& pathOrUniqueName) const override;
  // Throws std::invalid_argument (by value) "The set of fields does not
  // contain <text>." when there is no such field.
  const IMetaFeld* getMetaFeld(const std::string& pathOrUniqueName) const override;

  std::set<std::string> getContainerEntries(const std::string& containerPath) const override;
  std::set<std::string> getSubContainerPaths(const std::string& containerPath) const override;
  std::set<std::string> getFieldUniqueNames(const std::string& containerPath) const override;

  int getMaxUSBByName(const std::string& containerPathOrUniqueName) const override;
  // The name counts up to its first zero byte.
  const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const override;
  int getMaxZeile(const std::string& uniqueName) const override;
  // The message of an explicitly mandatory field, else catalogue text 94.
  // Throws as getMetaFeld when there is no such field.
  std::string getMandatoryText(const std::string& pathOrUniqueName) const override;
  // Whether the model carries the annotation that switches the test off.
  bool isLegalCharCheckDeactivated() const override;
  // The record of a field path, unique name or container path of the model;
  // null for any other text.
  const FieldRecord* findFieldRecord(std::string_view text) const override;
  // The same records by interned text; null when the process's table of
  // interned texts had no room for all of them.
  const FieldRecordIndex* fieldRecordIndex() const override;

 private:
  const std::string& modelText(const std::string& key) const;
  const IMetaFeld& requireFeld(const std::string& uniqueName) const;
  const IMetaContainer& requireContainer(const std::string& containerPath) const;
  void buildFieldRecords();
  void indexFieldRecords(const std::vector<FieldRecord*>& records);

  struct TextHash {
    using is_transparent = void;
    // The texts are paths with long shared prefixes and unique names; the
    // length and the last 16 bytes tell them apart for a fraction of a full
    // hash, and equal tails only lengthen a bucket.
    // The tail is read as two words and mixed by multiplication.
    std::size_t operator()(std::string_view text) const noexcept {
      constexpr std::size_t kTail = 16;
      const std::uint64_t bySize = text.size() * std::uint64_t{0x9E3779B97F4A7C15};
      if (text.size() < kTail) return std::hash<std::string_view>{}(text) ^ bySize;
      std::uint64_t first = 0;
      std::uint64_t last = 0;
      std::memcpy(&first, text.data() + text.size() - kTail, sizeof first);
      std::memcpy(&last, text.data() + text.size() - sizeof last, sizeof last);
      std::uint64_t hash = bySize ^ (first * std::uint64_t{0xFF51AFD7ED558CCD}) ^
                           ((last ^ (last >> 29)) * std::uint64_t{0xC4CEB9FE1A85EC53});
      hash ^= hash >> 32;
      return static_cast<std::size_t>(hash);
    }
  };

  const MetaDatenartVZApp* model_;
  char dezimalTrenner_;
  const std::uint32_t* legalRangesBegin_ = nullptr;
  const std::uint32_t* legalRangesEnd_ = nullptr;
  LegalSequenceNode legalSequences_;
  const std::vector<std::string>* usbIndexFieldNames_;
  std::int32_t vz_;
  const boost::posix_time::ptime* periodStart_;
  const std::map<std::string, int>* maxUsbByName_;
  const std::map<std::string, int>* maxZeileByUniqueName_;
  // The model's setting, read once: the data store asks it for every value.
  bool hasIndexFields_;
  // isNotQ77DV's answer once read (kNotRead until then): the runs ask for it
  // per occurrence, and the built model's settings do not change. Threads
  // that race to read it store the same answer.
  static constexpr std::uint8_t kNotRead = 0;
  mutable std::atomic<std::uint8_t> notQ77DV_{kNotRead};
  std::unordered_map<std::string, FieldRecord, TextHash, std::equal_to<>> fieldRecords_;
  FieldRecordIndex recordIndex_;
  bool hasRecordIndex_ = false;
};

}  // namespace kelbonrules_54_0
