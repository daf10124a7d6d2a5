// A streaming XML writer that appends a document piece by piece to the
// caller's string: lazily closed start tags, tab indentation with CR LF line
// breaks, escaping, and a default namespace declared on the first element.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>

namespace vimo::util::xml {

// Raised for a misuse of the writer; what was written before stays.
class XmlStreamWriterException : public std::runtime_error {
 public:
  explicit XmlStreamWriterException(const std::string& message) : std::runtime_error(message) {}
};

// Writes one document into a string it does not own (and never clears). Names,
// targets, the version and DTD texts are written unchecked. Destroying the
// writer writes nothing: open elements stay open. One thread at a time.
class XmlStreamWriter {
 public:
  // output must outlive the writer. indent: CR LF and one tab per depth
  // before start tags, empty elements, processing instructions and the end
  // tags of elements that contain elements.
  XmlStreamWriter(std::string* output, std::string encoding, bool indent);
  XmlStreamWriter(const XmlStreamWriter&) = delete;
  XmlStreamWriter& operator=(const XmlStreamWriter&) = delete;

  // Declared as "xmlns" on the next element while not yet declared.
  void setDefaultNamespace(const std::string& uri);
  // true suppresses the automatic declaration; false lets the next element
  // declare the default namespace again.
  void setDefaultNamespaceDeclared(bool declared);
  // Registers (or replaces) the prefix of a namespace URI; writes nothing.
  void setPrefix(const std::string& prefix, const std::string& uri);

  // <?xml version="..." encoding="..."?>
  void writeStartDocument(const std::string& version = "1.0");
  void writeDTD(const std::string& text);

  // The forms with a namespace URI throw XmlStreamWriterException "Namensraum
  // nicht gefunden" for a URI that is neither the default namespace nor has a
  // registered non-empty prefix.
  void writeStartElement(const std::string& name);
  void writeStartElement(const std::string& uri, const std::string& name);
  // Written as "<name" and closed with "/>" by the next writing operation.
  void writeEmptyElement(const std::string& name);
  void writeEmptyElement(const std::string& uri, const std::string& name);
  // The URI of this form is not used.
  void writeEmptyElement(const std::string& prefix, const std::string& uri, const std::string& name);
  // An element with escaped text, or an empty element for an empty text.
  void writeTextElement(const std::string& name, const std::string& text);
  void writeTextElement(const std::string& uri, const std::string& name, const std::string& text);
  // writeTextElement unless the text is empty.
  void writeOptionalTextElement(const std::string& name, const std::string& text);
  void writeOptionalTextElement(const std::string& uri, const std::string& name, const std::string& text);
  // Throws XmlStreamWriterException when no element is open.
  void writeEndElement();
  // Closes every open element.
  void writeEndDocument();

  // Only while a start or empty-element tag is open, else XmlStreamWriterException
  // "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist".
  void writeAttribute(const std::string& name, const std::string& value);
  void writeAttribute(const std::string& uri, const std::string& name, const std::string& value);
  // The URI of this form is not used.
  void writeAttribute(const std::string& prefix, const std::string& uri, const std::string& name,
                      const std::string& value);
  void writeDefaultNamespace(const std::string& uri);
  // Writes xmlns:prefix; does not register the prefix (setPrefix does).
  void writeNamespace(const std::string& prefix, const std::string& uri);

  // Character data with "&", "<" and ">" escaped.
  void writeCharacters(const std::string& text);
  void writeCharacters(const char* data, std::size_t length);
  // A CDATA section; "]]>" in the text is split across two sections.
  void writeCDATA(const std::string& text);
  // A comment; "-->" in the text is written "--&gt;".
  void writeComment(const std::string& text);
  void writeProcessingInstruction(const std::string& target);
  // "?>" in the data is written "?&gt;".
  void writeProcessingInstruction(const std::string& target, const std::string& data);
  // The bytes unchanged.
  void writeRaw(const std::string& text);
  void writeRawData(const std::string& text);
  void writeRawData(const char* data, std::size_t length);

 private:
  enum PendingTag : std::int32_t { kNoTag = 0, kEmptyTag = 1, kStartTag = 2 };

  void write(const char* data, std::size_t length);
  void write(const std::string& text);
  void closePendingTag();
  void lineStart();
  void startElement(const std::string& qualifiedName);
  void emptyElement(const std::string& prefix, const std::string& name);
  void declareDefaultNamespaceIfDue();
  void requireOpenTag() const;
  void attribute(const std::string& qualifiedName, const std::string& value);
  // The prefix of a namespace URI; "" for the default namespace.
  const std::string& prefixFor(const std::string& uri) const;

  std::string encoding_;
  std::string* output_;
  std::deque<std::string> elementStack_;
  std::map<std::string, std::string> prefixes_;  // URI -> prefix
  std::string defaultNamespace_;
  bool defaultNamespaceDeclared_ = false;
  PendingTag pendingTag_ = kNoTag;
  bool indent_;
  bool written_ = false;
  bool endTagOnNewLine_ = false;
};

}  // namespace vimo::util::xml
