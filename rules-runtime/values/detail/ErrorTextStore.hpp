// The filled catalogue maps behind the error lookups.
#pragma once

#include <functional>
#include <map>
#include <string>

#include <boost/thread/once.hpp>

#include "rules-runtime/values/DefaultFehlerLookup.hpp"

namespace kelbonrules_54_0::detail {

// The catalogue text with its placeholders rewritten to the runtime's names.
std::string translateCatalogPlaceholders(const std::string& text);

// Catalogue maps filled once from a JSON text source. The lookups fill on
// first use under a once-flag; when the filling throws, the flag stays unset
// and the next lookup clears the maps and tries again. After a filling the
// maps are only read, so lookups may run on any number of threads.
class ErrorTextStore {
 public:
  using TextSource = std::function<std::string()>;

  explicit ErrorTextStore(TextSource source) : source_(std::move(source)) {}
  ErrorTextStore(const ErrorTextStore&) = delete;
  ErrorTextStore& operator=(const ErrorTextStore&) = delete;

  // Throws std::runtime_error "Unbekannte fehlerId '<id>'\n" when absent.
  std::string runtimeText(int id);
  // Throws std::runtime_error "Unbekannte Kombination aus errorKey ..." when
  // absent.
  std::string keyText(const std::string& errorKey, int id);

  // The filled maps; fills them first.
  const std::map<int, std::string>& runtimeTexts();
  const std::map<std::string, FehlerIdZuFehlertextMap>& keyTexts();

 private:
  void ensureFilled();
  void fill();
  void addKeyText(const std::string& errorKey, int id, const std::string& text);
  void addRuntimeText(int id, const std::string& text);

  TextSource source_;
  boost::once_flag filled_ = BOOST_ONCE_INIT;
  std::map<int, std::string> runtimeTexts_;
  std::map<std::string, FehlerIdZuFehlertextMap> keyTexts_;
};

// The store over the built-in catalogue.
ErrorTextStore& builtInErrorTexts();

}  // namespace kelbonrules_54_0::detail
