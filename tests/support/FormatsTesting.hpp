// Helpers of the format tests: expectations of a check, tables packed with
// zlib as the generated code ships them, and a printable form of the meta
// properties the formats answer.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <boost/any.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include "rules-runtime/core/DarstellungsInformation.hpp"
#include "rules-runtime/core/IFormatDefinition.hpp"
#include "rules-runtime/formats/PackedTableDescriptor.hpp"
#include "tests/support/FormatCheckFakes.hpp"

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

// A check's answer and what reached the sink: for an empty key a valid value
// and no finding, else the one formal finding with key and finished text and
// the result expected for the key.
inline void expectOutcome(std::int32_t result, const RecordingErgebnis& ergebnis, const std::string& key,
                          const std::string& text) {
  if (key.empty()) {
    EXPECT_EQ(result, formatCheckResult::VALID);
    EXPECT_TRUE(ergebnis.findings.empty());
    return;
  }
  EXPECT_EQ(result, key == "testIDNummer" ? formatCheckResult::TEST_ID_NUMBER : formatCheckResult::FORMAL_ERROR);
  ASSERT_EQ(ergebnis.findings.size(), 1u);
  EXPECT_EQ(ergebnis.findings[0].name, "formalePruefung");
  EXPECT_EQ(ergebnis.findings[0].key, key);
  EXPECT_EQ(ergebnis.findings[0].text, text);
}

// Checks value with format over the bench's objects and expects result and
// the outcome of expectOutcome.
inline void expectCheck(const IFormatDefinition& format, CheckBench& bench, std::string value, std::int32_t result,
                        const std::string& key, const std::string& text) {
  FormatCheckContext context = bench.context(std::move(value));
  const std::int32_t answer = format.check(context, bench.view);
  EXPECT_EQ(answer, result);
  expectOutcome(answer, bench.ergebnis, key, text);
}

// One row of a table of checks of field "D": the format, the value, and what
// the check answers and reports (key "" for no finding), with or without
// deutscheDatumsDarstellung. The test of the rows is DatumCheckTest's.
struct CheckRow {
  const char* name;
  std::function<const IFormatDefinition&()> format;
  std::string value;
  std::int32_t result;
  std::string key;
  std::string text;
  bool deutscheDatumsDarstellung = false;
};

inline void PrintTo(const CheckRow& row, std::ostream* out) { *out << row.name; }

class DatumCheckTest : public ::testing::TestWithParam<CheckRow> {};

// Dates shown day, month and year with ".", ranges joined by "-".
inline DarstellungsInformation deutscheDatumsDarstellung() {
  DarstellungsInformation settings;
  settings.setWert("DatumTrenner", ".");
  settings.setWert("DatumBereichTrenner", "-");
  settings.setWert("DatumReihenfolge", "TMJ");
  return settings;
}

}  // namespace kelbonrules_54_0::testing
