/*
 * Streams the built-in catalogue tables into one indented JSON text, entries first and then
 * parameters. Both kinds of object pass their texts through the same member writer and escaper.
 * Commas are placed by hand: the loops put one before each object but the first, and a member is
 * told whether it is the last.
 */
#include "rules-runtime/values/ErrorCatalogJson.hpp"

#include <locale>
#include <sstream>

#include "rules-runtime/values/detail/ErrorCatalogData.hpp"

namespace kelbonrules_54_0 {

namespace {

// JSON string literal; the catalogue texts are UTF-8 and pass through.
void writeString(std::ostream& out, const char* text) {
  // A null pointer becomes the bare JSON null, which keeps it distinct from an empty text, written
  // as "".
  if (text == nullptr) {
    out << "null";
    return;
  }
  static const char* const hex = "0123456789abcdef";
  out << '"';
  for (const char* p = text; *p != '\0'; ++p) {
    // Where char is signed, UTF-8 bytes from 0x80 up would compare as negative and fall into the
    // control-character branch; the cast prevents that.
    const auto byte = static_cast<unsigned char>(*p);
    if (*p == '"' || *p == '\\') {
      out << '\\' << *p;
    } else if (byte < 0x20) {
      out << "\\u00" << hex[byte >> 4] << hex[byte & 0x0F];
    } else {
      out << *p;
    }
  }
  out << '"';
}

void writeMember(std::ostream& out, const char* name, const char* value, bool last) {
  out << "      \"" << name << "\": ";
  writeString(out, value);
  out << (last ? "\n" : ",\n");
}

void writeEntry(std::ostream& out, const detail::CatalogEntry& entry) {
  out << "    {\n";
  // An entry of another kind gets no id member and starts with "fieldtype".
  if (entry.kind == detail::CatalogIdKind::Runtime) {
    out << "      \"runtimeFormalError\": " << entry.id << ",\n";
  } else if (entry.kind == detail::CatalogIdKind::FeldtypVordefiniert) {
    out << "      \"feldTypVordefiniertFehlerId\": " << entry.id << ",\n";
  }
  writeMember(out, "fieldtype", entry.fieldtype, false);
  writeMember(out, "errorKey", entry.errorKey, false);
  writeMember(out, "description", entry.description, false);
  writeMember(out, "errorText", entry.errorText, true);
  out << "    }";
}

}  // namespace

std::string buildErrorCatalogJson() {
  std::ostringstream out;
  // Keeps a global locale from grouping digits, which would turn an id such as 1001 into invalid
  // JSON like 1,001.
  out.imbue(std::locale::classic());
  out << "\n{\n  \"formalErrors\": [\n";
  const auto entries = detail::catalogEntries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i != 0) out << ",\n";
    writeEntry(out, entries[i]);
  }
  out << "\n  ],\n  \"parameters\": [\n";
  const auto parameters = detail::catalogParameters();
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (i != 0) out << ",\n";
    out << "    {\n";
    writeMember(out, "name", parameters[i].name, false);
    writeMember(out, "replacement", parameters[i].replacement, true);
    out << "    }";
  }
  out << "\n  ]\n}\n";
  return out.str();
}

}  // namespace kelbonrules_54_0
