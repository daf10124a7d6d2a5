// The select-list document of one request: the value lists gathered per field
// and their writing as an XML document onto the caller's text.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "util/xml/XmlStreamWriter.hpp"

namespace vimo::zym2 {

// The root element's namespace.
inline constexpr const char* kSelectListNamespace = "http://www.vimo.example/VimoXML/1.0/VimoGetAuswahlListen";

// Gathers (Feldkennung, values) and writes them, once, onto out: nothing for
// no list, else the XML declaration, the root "VimoGetAuswahlListen" in the
// select-list namespace and one "AuswahlListe" per Feldkennung in byte order,
// with its "Feldkennung" and one "ListenElement" per value. The writer
// appends; out is never cleared. out must outlive the document. One thread.
class SelectListDocument {
 public:
  explicit SelectListDocument(std::string& out);
  // Writes what write() has not written yet, so that the lists gathered so
  // far reach out also when the request leaves by an exception; a failure
  // of that late writing is dropped, since another exception is on its way.
  ~SelectListDocument();

  SelectListDocument(const SelectListDocument&) = delete;
  SelectListDocument& operator=(const SelectListDocument&) = delete;

  // Enters the list unless the Feldkennung has one already: the first stays.
  void add(const std::string& feldkennung, std::vector<std::string> values);

  // Writes the document; later calls write nothing. Writer failures
  // (allocation) pass as exceptions.
  void write();

 private:
  vimo::util::xml::XmlStreamWriter writer_;
  std::map<std::string, std::vector<std::string>> lists_;
  bool written_ = false;
};

}  // namespace vimo::zym2
