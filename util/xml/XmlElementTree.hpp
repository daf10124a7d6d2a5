// A small XML document read whole into a tree of elements: for documents
// such as a print template that a reader walks freely.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace vimo::util::xml {

// One element: its name, attributes, text content (the character data
// directly inside it, concatenated) and children in document order.
struct XmlElement {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;
  std::vector<XmlElement> children;

  // The attribute's value; "" when absent.
  std::string attribute(const std::string& attributeName) const;
  // The first child of that name; null for none.
  const XmlElement* child(const std::string& childName) const;
  // The children of that name in order.
  std::vector<const XmlElement*> childrenNamed(const std::string& childName) const;
  // The "variable" children as a name -> "wert" map (the first of a name
  // stays).
  std::map<std::string, std::string> variables() const;
};

// Parses the document (UTF-8) into `root`. False and `error` set to the
// parser's message when it is no well-formed document, declares a document
// type (refused before any of it is read) or nests deeper than `maxDepth`
// elements. The host must have initialised the parser.
bool parseXmlElementTree(const std::string& text, XmlElement& root, std::string& error, std::size_t maxDepth);

}  // namespace vimo::util::xml
