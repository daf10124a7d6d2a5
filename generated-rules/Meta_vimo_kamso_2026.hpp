// The form's meta model: the runtime model of the data kind built once from
// the generated tables, with the payload reader, the data writer and the
// allowed characters of the form.
#pragma once

#include <set>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules-runtime/core/IMetaDatenartVZApp.hpp"
#include "rules-runtime/meta/MetaDatenartVZApp.hpp"

namespace vimo_kamso_2026 {

// The one process-wide model of the form, reached through instance(). It
// embeds and owns the runtime's MetaDatenartVZApp built from the tables of
// model/ModelTables.hpp, which in turn owns the payload reader and the data
// writer registered by the constructor. Read-only after construction and so
// shared by all validation runs of all threads without a lock. The four
// model operations forward to the embedded model unchanged, failures
// included.
class Meta_vimo_kamso_2026 : public kelbonrules_54_0::IMetaDatenartVZApp {
 public:
  // The instance, built on the first call (thread-safe; concurrent first
  // callers wait for it). A failed construction throws what the runtime
  // threw, leaves no instance and is tried again by the next call. Never
  // null; lives until the library is unloaded.
  static Meta_vimo_kamso_2026* instance();

  const std::set<std::string>& getKeys() const override { return model_.getKeys(); }
  const std::string& getName() const override { return model_.getName(); }
  const boost::any& getWert(const std::string& key) const override { return model_.getWert(key); }
  boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override {
    return model_.getWertParams(key, params);
  }

  // The embedded model, for its validation view and its lookups.
  kelbonrules_54_0::MetaDatenartVZApp& getModel() { return model_; }
  const kelbonrules_54_0::MetaDatenartVZApp& getModel() const { return model_; }

 private:
  // Builds the model from the tables, then registers the data writer and the
  // payload reader (in this order) and sets the allowed characters.
  Meta_vimo_kamso_2026();

  kelbonrules_54_0::MetaDatenartVZApp model_;
};

}  // namespace vimo_kamso_2026
