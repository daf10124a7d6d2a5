// The base of the iterator attendants: components that the renderer notifies
// while it walks the template over the fields of a block.
#pragma once

#include <string>

#include "host/print/BaseObject.hpp"
#include "host/print/DataField.hpp"
#include "host/print/FormatState.hpp"
#include "host/print/FormatTemplateInstanceAbstract.hpp"
#include "host/print/XMLConfigComponent.hpp"

namespace vimo::print2 {

// A named mark of the template ("markierung" elements): its name and text.
struct TemplateMark {
  std::string name;
  std::string text;
};

// Every event does nothing by default. The renderer calls them in this order
// per block: initialize once after configuration; then per Vordruck
// beginVordruck, per "block" element beginBlock … endBlock with
// handleDataField per field, beginUntersachbereich / beginMzi where the Usb
// or the MZI of the fields changes; endVordruck; finish at the end. Pointers
// are borrowed for the event; the state is never null.
class IteratorAttendant : public XMLConfigComponent, public BaseObject {
 public:
  IteratorAttendant() = default;

  virtual void initialize() {}
  virtual void finish() {}
  virtual void beginBlock(FormatState* /*state*/) {}
  virtual void endBlock(FormatState* /*state*/) {}
  // `line`: the template's line number of the field element.
  virtual void handleDataField(FormatState* /*state*/, int /*line*/, DataField* /*field*/) {}
  virtual void handleMissingField(FormatState* /*state*/, const std::string& /*fieldId*/) {}
  virtual void handleStaticContent(FormatState* /*state*/, const std::string& /*text*/) {}
  virtual void beginSachbereich(FormatState* /*state*/, const std::string& /*sachbereich*/) {}
  virtual void endSachbereich(FormatState* /*state*/, const std::string& /*sachbereich*/) {}
  virtual void beginPage(FormatState* /*state*/, int /*page*/) {}
  virtual void beginVordruck(FormatState* /*state*/,
                             formatting::templates::indexed::FormatTemplateInstanceAbstract* /*instance*/,
                             int /*number*/) {}
  virtual void endVordruck(FormatState* /*state*/, int /*number*/) {}
  // `sachbereich`: the Sachbereich of the field that opened the sub-area.
  virtual void beginUntersachbereich(FormatState* /*state*/, const std::string& /*sachbereich*/, int /*usb*/) {}
  virtual void endUntersachbereich(FormatState* /*state*/, const std::string& /*sachbereich*/, int /*usb*/) {}
  virtual void beginMzi(FormatState* /*state*/, const std::string& /*sachbereich*/, int /*mzi*/) {}
  virtual void endMzi(FormatState* /*state*/, const std::string& /*sachbereich*/, int /*mzi*/) {}
  virtual void beginMark(TemplateMark /*mark*/) {}
  virtual void endMark(TemplateMark /*mark*/) {}
  virtual void beginDocument(FormatState* /*state*/) {}
  virtual void endDocument(FormatState* /*state*/) {}
  virtual void beforeFixation(FormatState* /*state*/) {}
  virtual void afterFixation(FormatState* /*state*/) {}
  // The renderer's component that owns this one.
  virtual void setOwner(BaseIntrusivePtr<BaseObject> /*owner*/) {}
};

}  // namespace vimo::print2
