/*
 * Builds XML text by appending to a string that the caller supplies. A start tag is left without
 * its closing bracket so that attributes can still follow; the next call that writes content or
 * markup finishes it through closePendingTag. elementStack_ holds the names of the open elements,
 * which supply both the end tags and the indentation depth. prefixFor resolves namespace URIs, so
 * a URI has to be registered with setPrefix or setDefaultNamespace before an element or attribute
 * uses it.
 */
#include "util/xml/XmlStreamWriter.hpp"

#include <string_view>
#include <utility>

#include "util/StringFunctions.hpp"

namespace vimo::util::xml {

namespace {

// appendEscaped would drop a byte that falls to the empty default, so each byte listed in a
// `special` argument needs a case here.
std::string_view characterReference(char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    default:
      return {};
  }
}

// Appends the text with each byte of `special` replaced by its reference;
// the text as it is when none occurs.
void appendEscaped(std::string& out, std::string_view text, std::string_view special) {
  if (text.find_first_of(special) == std::string_view::npos) {
    out.append(text);
    return;
  }
  std::string escaped;
  // A lower bound, as each reference is longer than its byte: a<b grows from 3 to 6 bytes.
  escaped.reserve(text.size());
  for (const char c : text) {
    if (special.find(c) == std::string_view::npos) {
      escaped.push_back(c);
    } else {
      escaped += characterReference(c);
    }
  }
  out += escaped;
}

}  // namespace

// The output pointer is kept and used unchecked, so the string must exist for as long as the
// writer writes. The encoding is only named in the declaration; bytes are appended as given, so
// callers must pass text already in it.
XmlStreamWriter::XmlStreamWriter(std::string* output, std::string encoding, bool indent)
    : encoding_(std::move(encoding)), output_(output), indent_(indent) {}

// Set this before the first element: starting one marks the declaration as done, and later
// elements then get no xmlns by themselves.
void XmlStreamWriter::setDefaultNamespace(const std::string& uri) { defaultNamespace_ = uri; }

// True suppresses the automatic xmlns attribute; false makes the next element write it again if a
// default namespace is set.
void XmlStreamWriter::setDefaultNamespaceDeclared(bool declared) { defaultNamespaceDeclared_ = declared; }

// Keyed by URI, so a second prefix for the same URI replaces the first. Nothing is written; the
// declaration itself comes from writeNamespace.
void XmlStreamWriter::setPrefix(const std::string& prefix, const std::string& uri) { prefixes_[uri] = prefix; }

void XmlStreamWriter::writeStartDocument(const std::string& version) {
  writeProcessingInstruction("xml", "version=\"" + version + "\" encoding=\"" + encoding_ + "\"");
}

void XmlStreamWriter::writeDTD(const std::string& text) {
  closePendingTag();
  write("<!DOCTYPE " + text + ">");
}

void XmlStreamWriter::writeStartElement(const std::string& name) {
  closePendingTag();
  startElement(name);
}

void XmlStreamWriter::writeStartElement(const std::string& uri, const std::string& name) {
  // Looked up first, so that an unknown URI throws before anything is written.
  const std::string& prefix = prefixFor(uri);
  closePendingTag();
  startElement(prefix.empty() ? name : prefix + ":" + name);
}

void XmlStreamWriter::startElement(const std::string& qualifiedName) {
  // Runs before the name is pushed, so the tag is indented by the number of its ancestors.
  lineStart();
  write("<" + qualifiedName);
  pendingTag_ = kStartTag;
  elementStack_.push_back(qualifiedName);
  declareDefaultNamespaceIfDue();
  // Lets text and the end tag stay on the start tag's line until a child element sets the flag
  // again.
  endTagOnNewLine_ = false;
}

void XmlStreamWriter::writeEmptyElement(const std::string& name) {
  closePendingTag();
  emptyElement("", name);
}

void XmlStreamWriter::writeEmptyElement(const std::string& uri, const std::string& name) {
  closePendingTag();
  emptyElement(prefixFor(uri), name);
}

// The URI is not looked up, so the prefix needs no setPrefix and declaring it is up to the caller.
void XmlStreamWriter::writeEmptyElement(const std::string& prefix, const std::string&, const std::string& name) {
  closePendingTag();
  emptyElement(prefix, name);
}

// The name is not pushed on elementStack_, so no writeEndElement belongs to it. Attributes may
// still follow while the tag is pending.
void XmlStreamWriter::emptyElement(const std::string& prefix, const std::string& name) {
  lineStart();
  write(prefix.empty() ? "<" + name : "<" + prefix + ":" + name);
  declareDefaultNamespaceIfDue();
  pendingTag_ = kEmptyTag;
  endTagOnNewLine_ = true;
}

void XmlStreamWriter::writeTextElement(const std::string& name, const std::string& text) {
  // With empty text the tag stays pending and still takes attributes; with text the element is
  // complete on return.
  if (text.empty()) {
    writeEmptyElement(name);
    return;
  }
  writeStartElement(name);
  writeCharacters(text);
  writeEndElement();
}

void XmlStreamWriter::writeTextElement(const std::string& uri, const std::string& name, const std::string& text) {
  if (text.empty()) {
    writeEmptyElement(uri, name);
    return;
  }
  writeStartElement(uri, name);
  writeCharacters(text);
  writeEndElement();
}

void XmlStreamWriter::writeOptionalTextElement(const std::string& name, const std::string& text) {
  if (!text.empty()) {
    writeTextElement(name, text);
  }
}

void XmlStreamWriter::writeOptionalTextElement(const std::string& uri, const std::string& name,
                                               const std::string& text) {
  if (!text.empty()) {
    writeTextElement(uri, name, text);
  }
}

void XmlStreamWriter::writeEndElement() {
  closePendingTag();
  if (elementStack_.empty()) {
    throw XmlStreamWriterException("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
  }
  const std::string name = std::move(elementStack_.back());
  elementStack_.pop_back();
  // The name is already popped, so the end tag lines up with its start tag. With indentation, b
  // holding x inside a gives a's start tag, b on its own line after one tab with its end tag
  // behind x, then a's end tag on a new line without tabs.
  if (endTagOnNewLine_) {
    lineStart();
  }
  write("</" + name + ">");
  endTagOnNewLine_ = true;
}

void XmlStreamWriter::writeEndDocument() {
  // Needed even when the stack is empty, because a root written as an empty element is still
  // pending.
  closePendingTag();
  while (!elementStack_.empty()) {
    writeEndElement();
  }
}

void XmlStreamWriter::writeAttribute(const std::string& name, const std::string& value) {
  requireOpenTag();
  attribute(name, value);
}

void XmlStreamWriter::writeAttribute(const std::string& uri, const std::string& name, const std::string& value) {
  requireOpenTag();
  const std::string& prefix = prefixFor(uri);
  attribute(prefix.empty() ? name : prefix + ":" + name, value);
}

void XmlStreamWriter::writeAttribute(const std::string& prefix, const std::string&, const std::string& name,
                                     const std::string& value) {
  requireOpenTag();
  attribute(prefix.empty() ? name : prefix + ":" + name, value);
}

void XmlStreamWriter::writeDefaultNamespace(const std::string& uri) { writeAttribute("xmlns", uri); }

// Does not register the prefix for prefixFor; that takes a separate setPrefix.
void XmlStreamWriter::writeNamespace(const std::string& prefix, const std::string& uri) {
  writeAttribute("xmlns:" + prefix, uri);
}

void XmlStreamWriter::writeCharacters(const std::string& text) { writeCharacters(text.data(), text.size()); }

void XmlStreamWriter::writeCharacters(const char* data, std::size_t length) {
  closePendingTag();
  appendEscaped(*output_, std::string_view(data, length), "&<>");
  // The text bypasses write, so the flag that lineStart reads has to be set here.
  written_ = true;
}

void XmlStreamWriter::writeCDATA(const std::string& text) {
  closePendingTag();
  write("<![CDATA[");
  std::size_t position = 0;
  // Splits each end marker over two sections, because CDATA has no escapes. For a]]>b, end is 1:
  // the first section gets the 3 bytes a]], position becomes 3, and the second section gets >b.
  for (std::size_t end = text.find("]]>"); end != std::string::npos; end = text.find("]]>", position)) {
    write(text.data() + position, end + 2 - position);
    write("]]><![CDATA[");
    position = end + 2;
  }
  write(text.data() + position, text.size() - position);
  write("]]>");
}

void XmlStreamWriter::writeComment(const std::string& text) {
  closePendingTag();
  write("<!--");
  if (text.find("-->") == std::string::npos) {
    write(text);
  } else {
    // References are not expanded inside a comment, so a reader of the output sees the replacement
    // characters themselves.
    write(replaceAll(text, "-->", "--&gt;"));
  }
  write("-->");
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target) {
  closePendingTag();
  lineStart();
  write("<?" + target + "?>");
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target, const std::string& data) {
  closePendingTag();
  lineStart();
  write("<?" + target + " " + replaceAll(data, "?>", "?&gt;") + "?>");
}

void XmlStreamWriter::writeRaw(const std::string& text) { writeRawData(text.data(), text.size()); }

void XmlStreamWriter::writeRawData(const std::string& text) { writeRawData(text.data(), text.size()); }

// Nothing is escaped or tracked: elements opened in raw text are not on elementStack_, so
// writeEndElement will not close them.
void XmlStreamWriter::writeRawData(const char* data, std::size_t length) {
  closePendingTag();
  write(data, length);
}

void XmlStreamWriter::write(const char* data, std::size_t length) {
  output_->append(data, length);
  written_ = true;
}

void XmlStreamWriter::write(const std::string& text) { write(text.data(), text.size()); }

// A second call in a row writes nothing, so methods that call each other can each begin with it.
void XmlStreamWriter::closePendingTag() {
  if (pendingTag_ == kStartTag) {
    write(">");
  } else if (pendingTag_ == kEmptyTag) {
    write("/>");
  }
  pendingTag_ = kNoTag;
}

void XmlStreamWriter::lineStart() {
  // The test of written_ keeps a line break from preceding the first output.
  if (indent_ && written_) {
    write("\r\n");
    output_->append(elementStack_.size(), '\t');
  }
}

void XmlStreamWriter::declareDefaultNamespaceIfDue() {
  if (!defaultNamespaceDeclared_) {
    if (!defaultNamespace_.empty()) {
      attribute("xmlns", defaultNamespace_);
    }
    // Set even when there was no namespace to declare, so only the first element is considered.
    defaultNamespaceDeclared_ = true;
  }
}

void XmlStreamWriter::requireOpenTag() const {
  if (pendingTag_ == kNoTag) {
    throw XmlStreamWriterException("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
  }
}

void XmlStreamWriter::attribute(const std::string& qualifiedName, const std::string& value) {
  write(" " + qualifiedName + "=\"");
  appendEscaped(*output_, value, "&<>\"");
  write("\"");
}

const std::string& XmlStreamWriter::prefixFor(const std::string& uri) const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kNoPrefix;
  // Without a default namespace an empty URI matches here and gives an unprefixed name.
  if (uri == defaultNamespace_) {
    return kNoPrefix;
  }
  const auto found = prefixes_.find(uri);
  if (found == prefixes_.end() || found->second.empty()) {
    throw XmlStreamWriterException("Namensraum nicht gefunden");
  }
  return found->second;
}

}  // namespace vimo::util::xml
