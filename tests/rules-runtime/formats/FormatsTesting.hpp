// Helpers of the format tests: tables packed with zlib as the generated code
// ships them, and a printable form of the meta properties the formats answer.
#pragma once

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <boost/any.hpp>
#include <gtest/gtest.h>
#include <zlib.h>

#include "rules-runtime/formats/PackedTableDescriptor.hpp"

namespace kelbonrules_54_0::testing {

// The text packed by zlib.
inline std::string packed(const std::string& text) {
  uLongf size = compressBound(text.size());
  std::string bytes(size, '\0');
  EXPECT_EQ(
      compress(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(text.data()), text.size()),
      Z_OK);
  bytes.resize(size);
  return bytes;
}

// Descriptors over packed texts, ended by the null descriptor; the packed
// bytes live as long as the list.
class PackedTables {
 public:
  // declaredLength -1 declares the true length of the text.
  PackedTables& add(const char* name, const std::string& text, std::int64_t declaredLength = -1) {
    packed_.push_back(packed(text));
    names_.push_back(name);
    lengths_.push_back(declaredLength < 0 ? static_cast<std::int32_t>(text.size())
                                          : static_cast<std::int32_t>(declaredLength));
    return *this;
  }
  PackedTables& addRaw(const char* name, std::string bytes, std::int32_t declaredLength) {
    packed_.push_back(std::move(bytes));
    names_.push_back(name);
    lengths_.push_back(declaredLength);
    return *this;
  }
  const PackedTableDescriptor* descriptors() {
    descriptors_.clear();
    for (std::size_t i = 0; i < packed_.size(); ++i) {
      descriptors_.push_back({names_[i], lengths_[i], static_cast<std::uint32_t>(packed_[i].size()),
                              reinterpret_cast<const unsigned char*>(packed_[i].data())});
    }
    descriptors_.push_back({nullptr, 0, 0, nullptr});
    return descriptors_.data();
  }

 private:
  std::vector<std::string> packed_;
  std::vector<const char*> names_;
  std::vector<std::int32_t> lengths_;
  std::vector<PackedTableDescriptor> descriptors_;
};

// A meta property as text: "-" for the empty any, "int 5", "text \"...\"",
// "[a, b]" for a list of texts, "{value: {category: text}}" for category
// texts; "?" for any other type.
inline std::string describe(const boost::any& wert) {
  std::ostringstream out;
  if (wert.empty()) {
    out << "-";
  } else if (const int* zahl = boost::any_cast<int>(&wert)) {
    out << "int " << *zahl;
  } else if (const std::string* text = boost::any_cast<std::string>(&wert)) {
    out << "text \"" << *text << "\"";
  } else if (const auto* liste = boost::any_cast<std::vector<std::string>>(&wert)) {
    out << "[";
    for (std::size_t i = 0; i < liste->size(); ++i) out << (i == 0 ? "" : ", ") << (*liste)[i];
    out << "]";
  } else if (const auto* karte = boost::any_cast<std::map<std::string, std::map<std::string, std::string>>>(&wert)) {
    out << "{";
    for (const auto& [wertText, kategorien] : *karte) {
      out << wertText << ": {";
      for (const auto& [name, kategorieText] : kategorien) out << name << ": " << kategorieText << ";";
      out << "}";
    }
    out << "}";
  } else {
    out << "?";
  }
  return out.str();
}

}  // namespace kelbonrules_54_0::testing
