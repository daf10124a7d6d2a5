#include "util/xml/detail/PrologScan.hpp"

namespace vimo::util::xml::detail {

bool declaresDocumentType(std::string_view prolog) {
  for (std::size_t at = prolog.find('<'); at != std::string_view::npos; at = prolog.find('<', at)) {
    const std::string_view rest = prolog.substr(at);
    if (rest.starts_with("<!DOCTYPE")) {
      return true;
    }
    const std::string_view end = rest.starts_with("<!--") ? "-->" : rest.starts_with("<?") ? "?>" : ">";
    const std::size_t close = prolog.find(end, at + 2);
    if (close == std::string_view::npos) {
      return false;
    }
    at = close + end.size();
  }
  return false;
}

}  // namespace vimo::util::xml::detail
