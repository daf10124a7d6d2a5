// The registry of field formatters: which formatter prints a field, by the
// name of the field's type in the form's model.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "comp/vimozym2/print/Formatters.hpp"
#include "host/print/BaseObject.hpp"

namespace vimo::print2::businesslogic::formatter {

// The field-type name that unknown names are printed as.
inline constexpr const char* kFeldformatString = "String";

// Built once per process and read-only afterwards: lookups from several
// threads need no lock and touch no reference count.
class FormatterRegistry {
 public:
  // The process-wide registry, built on first use (thread-safe).
  static const FormatterRegistry& instance();

  // The formatter of the field-type name, matched exactly (case and bytes);
  // for an unknown name a level-4 log line, every time, and the string
  // formatter. Borrowed: the registry keeps it alive until unload.
  const Formatter& getFormatter(const std::string& feldformat) const;

  FormatterRegistry(const FormatterRegistry&) = delete;
  FormatterRegistry& operator=(const FormatterRegistry&) = delete;

 private:
  FormatterRegistry();

  BaseIntrusivePtr<Formatter> default_;
  std::map<std::string, BaseIntrusivePtr<Formatter>> table_;
  // The same formatters hashed by the table's names: every printed field
  // asks for its formatter.
  std::unordered_map<std::string_view, const Formatter*> byName_;
};

}  // namespace vimo::print2::businesslogic::formatter
