// The RABE data of a payload block: the block's RabeId and VerifikationsId
// and the reference ids ("ReferenzIds") of its fields.
#pragma once

#include <cstddef>
#include <string>

#include "comp/vimozym2/model/ZYMIdentifier.hpp"
#include "comp/vimozym2/model/ZYMRabeDatenIterator.hpp"
#include "rules-runtime/core/IRabeDaten.hpp"

namespace vimo::zym2 {

// Thread-compatible value: copies carry both ids and all reference ids.
// Identifiers passed in are copied (std::invalid_argument for one without
// indices); a null one reads as the default identifier when stored and as
// absent when read.
class ZYMRabeDaten : public kelbonrules_54_0::IRabeDaten {
 public:
  ZYMRabeDaten() = default;
  ZYMRabeDaten(const ZYMRabeDaten&) = default;
  ZYMRabeDaten& operator=(const ZYMRabeDaten&) = default;
  ~ZYMRabeDaten() override;

  // "" for a null identifier or one without reference id.
  std::string getReferenzId(const kelbonrules_54_0::IIdentifier* identifier) const override;
  // Replaces a reference id held before.
  void setReferenzId(const kelbonrules_54_0::IIdentifier* identifier, const std::string& referenzId) override;
  std::string getRabeId() const override { return rabeId_; }
  void setRabeId(const std::string& rabeId) override { rabeId_ = rabeId; }
  std::string getVerifikationsId() const override { return verifikationsId_; }
  void setVerifikationsId(const std::string& verifikationsId) override { verifikationsId_ = verifikationsId; }
  // A new iterator over the reference ids, owned by the caller.
  ZYMRabeDatenIterator* createIterator() const override { return new ZYMRabeDatenIterator(referenzIds_); }

  void clearReferenzIds() { referenzIds_.clear(); }
  std::size_t getReferenzIdCount() const { return referenzIds_.size(); }
  // No RabeId, no VerifikationsId and no reference id.
  bool isEmpty() const;

 private:
  std::string rabeId_;
  std::string verifikationsId_;
  ZYMWerte referenzIds_;
};

}  // namespace vimo::zym2
