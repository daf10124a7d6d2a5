/*
 * Collects value lists in a map sorted by Feldkennung and turns them into one XML text when
 * write() runs, either by direct call or from the destructor.
 */
#include "comp/vimozym2/services/SelectListDocument.hpp"

#include <utility>

namespace vimo::zym2 {

SelectListDocument::SelectListDocument(std::string& out) : writer_(&out, "UTF-8", true) {
  writer_.setDefaultNamespace(kSelectListNamespace);
}

SelectListDocument::~SelectListDocument() {
  try {
    write();
  } catch (...) {
    // Only reached while the request unwinds, or after an allocation failure
    // that leaves nothing sound to report.
  }
}

void SelectListDocument::add(const std::string& feldkennung, std::vector<std::string> values) {
  lists_.try_emplace(feldkennung, std::move(values));
}

void SelectListDocument::write() {
  if (written_) {
    return;
  }
  // Set before any output: if the writer throws midway, the destructor's call returns at once
  // instead of appending a second document behind the partial one.
  written_ = true;
  if (lists_.empty()) {
    return;
  }
  writer_.writeStartDocument("1.0");
  writer_.writeStartElement("VimoGetAuswahlListen");
  for (const auto& [feldkennung, values] : lists_) {
    writer_.writeStartElement("AuswahlListe");
    writer_.writeTextElement("Feldkennung", feldkennung);
    for (const std::string& value : values) {
      writer_.writeTextElement("ListenElement", value);
    }
    writer_.writeEndElement();
  }
  writer_.writeEndDocument();
}

}  // namespace vimo::zym2
