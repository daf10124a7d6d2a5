/*
 * Converts domain labels between Unicode and their ASCII form with the Punycode algorithm of RFC
 * 3492, and applies this to whole addresses. The encoder copies the ASCII characters, then writes
 * the others in ascending order as variable-length deltas; the decoder replays these deltas to
 * find each code point and its position. Both sides call adapt and threshold with the same values
 * at the same points, otherwise the digits would be read differently from how they were written.
 * Errors travel as PunycodeException up to toUnicodeAddress and toAsciiAddress, which turn them
 * into false.
 */
#include "util/Punycode.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <sstream>
#include <vector>

#include "util/CharacterTable.hpp"
#include "util/Utf8String.hpp"

namespace vimo::util::utf8str {

namespace {

using Value = std::uint32_t;

constexpr Value kMaxInt = std::numeric_limits<Value>::max();
constexpr Value kBase = 36;
constexpr Value kTMin = 1;
constexpr Value kTMax = 26;
constexpr Value kSkew = 38;
constexpr Value kDamp = 700;
constexpr Value kInitialBias = 72;
constexpr Value kInitialN = 128;
constexpr char kDelimiter = '-';
// The largest code point the library's UTF-8 functions can write.
constexpr Value kMaxCodePoint = 0xFFFF;

const char* const kNonBasic = "Punycode decoding: Non-basic code points in source string";
const char* const kInvalid = "Punycode decoding: Invalid source string";
const char* const kDecodingOverflow = "Punycode decoding: Overflow";
const char* const kEncodingOverflow = "Punycode encoding: Overflow";

// Computes the bias for the next delta from the size of the last one. `count` includes the code
// point just handled, and the first delta is damped much more strongly than later ones.
Value adapt(Value delta, Value count, bool first) {
  delta = first ? delta / kDamp : delta / 2;
  delta += delta / count;
  Value k = 0;
  while (delta > ((kBase - kTMin) * kTMax) / 2) {
    delta /= kBase - kTMin;
    k += kBase;
  }
  return k + (kBase - kTMin + 1) * delta / (delta + kSkew);
}

Value threshold(Value k, Value bias) {
  // Comparing against sums keeps k - bias from wrapping when k is below the bias. With bias 72, k
  // = 36 and 72 give 1 and k = 108 gives 26.
  if (k <= bias + kTMin) {
    return kTMin;
  }
  if (k >= bias + kTMax) {
    return kTMax;
  }
  return k - bias;
}

// Letters of either case stand for 0 to 25 and the digits '0' to '9' for 26 to 35; digitText
// writes lower case only.
Value digitValue(char c) {
  if (c >= 'A' && c <= 'Z') {
    return static_cast<Value>(c - 'A');
  }
  if (c >= 'a' && c <= 'z') {
    return static_cast<Value>(c - 'a');
  }
  if (c >= '0' && c <= '9') {
    return static_cast<Value>(c - '0') + 26;
  }
  throw PunycodeException(kInvalid);
}

char digitText(Value digit) {
  return digit < 26 ? static_cast<char>('a' + digit) : static_cast<char>('0' + digit - 26);
}

std::vector<Value> codePointsOf(std::string_view text) {
  std::vector<Value> codePoints;
  std::size_t position = 0;
  while (position < text.size()) {
    codePoints.push_back(nextCodePoint(position, text));
  }
  return codePoints;
}

bool isAscii(std::string_view label) {
  const auto codePoints = codePointsOf(label);
  return std::all_of(codePoints.begin(), codePoints.end(), [](Value cp) { return cp < 0x80; });
}

// Reads one variable-length number starting at `in` and adds it to `i`.
void readDelta(std::string_view label, std::size_t& in, Value& i, Value bias) {
  Value w = 1;
  for (Value k = kBase;; k += kBase) {
    if (in >= label.size()) {
      throw PunycodeException(kInvalid);
    }
    const Value digit = digitValue(label[in++]);
    // Both overflow tests divide the remaining range before the multiplication, so i and w never
    // wrap.
    if (digit > (kMaxInt - i) / w) {
      throw PunycodeException(kDecodingOverflow);
    }
    i += digit * w;
    const Value t = threshold(k, bias);
    // A digit below the threshold ends the number. "kva" with bias 72 reads as 10 + 21 * 35 + 0 =
    // 745.
    if (digit < t) {
      return;
    }
    if (w > kMaxInt / (kBase - t)) {
      throw PunycodeException(kDecodingOverflow);
    }
    w *= kBase - t;
  }
}

void writeDelta(std::string& out, Value delta, Value bias) {
  Value q = delta;
  for (Value k = kBase;; k += kBase) {
    const Value t = threshold(k, bias);
    if (q < t) {
      break;
    }
    // Every digit but the last is at least t, which is how readDelta knows that more follow.
    out += digitText(t + (q - t) % (kBase - t));
    q = (q - t) / (kBase - t);
  }
  out += digitText(q);
}

}  // namespace

std::string punycodeDecode(std::string_view label) {
  std::vector<Value> output;
  std::size_t in = 0;
  // The last delimiter counts, since the ASCII part may itself contain '-'. Without a delimiter
  // the whole label consists of deltas.
  const std::size_t delimiter = label.rfind(kDelimiter);
  if (delimiter != std::string_view::npos) {
    for (std::size_t j = 0; j < delimiter; ++j) {
      const auto byte = static_cast<unsigned char>(label[j]);
      if (byte >= 0x80) {
        throw PunycodeException(kNonBasic);
      }
      output.push_back(byte);
    }
    in = delimiter + 1;
  }

  Value n = kInitialN;
  Value i = 0;
  Value bias = kInitialBias;
  while (in < label.size()) {
    const Value oldi = i;
    readDelta(label, in, i, bias);
    const auto length = static_cast<Value>(output.size() + 1);
    // oldi is 0 only in the first round, because i is incremented after each insertion.
    bias = adapt(i - oldi, length, oldi == 0);
    if (i / length > kMaxInt - n) {
      throw PunycodeException(kDecodingOverflow);
    }
    // i counts steps through all positions of all code points: the quotient raises n, the
    // remainder is the position. For "bcher-kva", 745 / 6 = 124 gives n = 252 and 745 % 6 = 1 puts
    // the "ü" after the "b".
    n += i / length;
    i %= length;
    // Writing only the low 16 bits would turn the label into another one.
    if (n > kMaxCodePoint) {
      throw PunycodeException(kDecodingOverflow);
    }
    output.insert(output.begin() + i, n);
    ++i;
  }

  std::ostringstream text;
  for (const Value cp : output) {
    putCodePoint(text, static_cast<CodePoint>(cp));
  }
  return text.str();
}

std::string punycodeEncode(std::string_view label) {
  const std::vector<Value> input = codePointsOf(label);
  std::string out;
  for (const Value cp : input) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    }
  }
  // ASCII characters count as handled from the start; h is the number of code points the decoder
  // would hold at this moment.
  const auto basicCount = static_cast<Value>(out.size());
  Value h = basicCount;
  if (basicCount > 0) {
    out += kDelimiter;
  }

  Value n = kInitialN;
  Value delta = 0;
  Value bias = kInitialBias;
  while (h < input.size()) {
    // Finds the smallest code point not yet written. One exists because h is still below the input
    // size.
    Value m = kMaxInt;
    for (const Value cp : input) {
      if (cp >= n && cp < m) {
        m = cp;
      }
    }
    if (m - n > (kMaxInt - delta) / (h + 1)) {
      throw PunycodeException(kEncodingOverflow);
    }
    // Skipping a code point value costs one step for each of the h + 1 possible positions.
    delta += (m - n) * (h + 1);
    n = m;
    for (const Value cp : input) {
      // Each smaller code point is already in the decoder's output and moves the position by one;
      // a result of 0 means delta has wrapped.
      if (cp < n && ++delta == 0) {
        throw PunycodeException(kEncodingOverflow);
      }
      if (cp == n) {
        writeDelta(out, delta, bias);
        bias = adapt(delta, h + 1, h == basicCount);
        delta = 0;
        ++h;
      }
    }
    ++delta;
    ++n;
  }
  return out;
}

std::string labelToUnicode(const std::string& label) {
  if (!label.starts_with(kAcePrefix)) {
    return label;
  }
  return punycodeDecode(std::string_view(label).substr(kAcePrefix.size()));
}

std::string labelToAscii(const std::string& label) {
  if (isAscii(label)) {
    return label;
  }
  // Only labels with non-ASCII characters are lowercased; pure ASCII labels were returned above
  // with their case unchanged.
  return std::string(kAcePrefix) + punycodeEncode(toLower(label));
}

std::string convertDomainLabels(const std::string& text, const LabelConversion& convert) {
  // Everything up to and including the last '@' is copied unconverted; without one the whole text
  // is treated as the domain.
  const std::size_t at = text.rfind('@');
  const std::size_t domainStart = at == std::string::npos ? 0 : at + 1;
  std::string result = text.substr(0, domainStart);
  const std::vector<std::string> labels = split(std::string_view(text).substr(domainStart), ".");
  for (std::size_t index = 0; index < labels.size(); ++index) {
    if (index > 0) {
      result += '.';
    }
    result += convert(labels[index]);
  }
  return result;
}

bool toUnicodeAddress(const std::string& address, std::string& result) {
  try {
    std::string converted = convertDomainLabels(address, labelToUnicode);
    // Decoding goes into a local string, so result receives it only after the validity test. On
    // failure the caller gets the original address, whereas toAsciiAddress leaves an empty text.
    if (isValidUtf8(converted)) {
      result = std::move(converted);
      return true;
    }
  } catch (const PunycodeException&) {
  }
  result = address;
  return false;
}

bool toAsciiAddress(const std::string& address, std::string& result) {
  if (!isValidUtf8(address)) {
    result.clear();
    return false;
  }
  try {
    result = convertDomainLabels(address, labelToAscii);
    return true;
  } catch (const PunycodeException&) {
    result.clear();
    return false;
  }
}

}  // namespace vimo::util::utf8str
