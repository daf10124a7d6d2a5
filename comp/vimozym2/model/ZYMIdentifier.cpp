/*
 * Names one occurrence of a field by path, indices and Usb, and turns such names into texts and
 * back-end lookups. The constructors that take indices refuse an empty list, while the one taking
 * IndexPerLevel derives them from the path. Ordering and equality rest on the same three parts,
 * which lets identifiers serve as map keys. The format functions accept any IIdentifier, also one
 * without indices. Field names are resolved through the meta information first, and the path found
 * there becomes an identifier.
 */
#include "comp/vimozym2/model/ZYMIdentifier.hpp"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <utility>

#include <boost/any.hpp>

#include "rules-runtime/core/IMetaDatenartVZApp.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/MetaKeys.hpp"
#include "util/TextConversion.hpp"

namespace vimo::zym2 {

namespace {

// Lets the check run inside a member initializer, before the object exists; the vector passes
// through without a copy.
std::vector<int> checkedIndices(std::vector<int> indices) {
  requireIndices(indices);
  return indices;
}

std::vector<int> indicesForPath(const std::string& path, IndexPerLevel indexPerLevel) {
  if (indexPerLevel == IndexPerLevel::no) {
    return {1, 1};
  }
  // One index per slash, each 1: "/A/B/C" gives {1, 1, 1}.
  return std::vector<int>(static_cast<std::size_t>(std::count(path.begin(), path.end(), '/')), 1);
}

std::string indexText(int index) { return index == kIndexShownAsZero ? "0" : vimo::util::toString(index); }

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

void requireIndices(const std::vector<int>& indices) {
  if (indices.empty()) {
    throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
  }
}

ZYMIdentifier::ZYMIdentifier() : indices_{1, 1}, usb_(kNoUsb) {}

ZYMIdentifier::ZYMIdentifier(std::string path, std::vector<int> indices)
    : ZYMIdentifier(std::move(path), std::move(indices), kNoUsb) {}

ZYMIdentifier::ZYMIdentifier(std::string path, std::vector<int> indices, int usb)
    : path_(std::move(path)), indices_(checkedIndices(std::move(indices))), usb_(usb) {}

// Reads path_, not the parameter, which has been moved from by then; path_ must therefore be
// initialized before indices_.
ZYMIdentifier::ZYMIdentifier(std::string path, IndexPerLevel indexPerLevel)
    : path_(std::move(path)), indices_(indicesForPath(path_, indexPerLevel)), usb_(kNoUsb) {}

ZYMIdentifier::ZYMIdentifier(const kelbonrules_54_0::IIdentifier& other)
    : ZYMIdentifier(other.getName(), other.getIndices(), other.getUsb()) {}

// Null becomes the default identifier: empty path, indices 1, 1, no Usb.
ZYMIdentifier::ZYMIdentifier(const kelbonrules_54_0::IIdentifier* other)
    : ZYMIdentifier(other == nullptr ? ZYMIdentifier() : ZYMIdentifier(*other)) {}

ZYMIdentifier::~ZYMIdentifier() = default;

// The copy is complete before the assignment, so an identifier without indices throws and leaves
// this one unchanged.
void ZYMIdentifier::assign(const kelbonrules_54_0::IIdentifier& other) { *this = ZYMIdentifier(other); }

// The caller owns the new object.
ZYMIdentifier* ZYMIdentifier::clone() const { return new ZYMIdentifier(*this); }

const std::string& ZYMIdentifier::getIndexLieferung() const {
  static const std::string defaultIndex = "DEFAULT";
  return defaultIndex;
}

// Path first, then Usb, then the indices number by number: {1, 2} comes before {1, 10}, and {1}
// before {1, 1}. Must look at the same parts as equals, otherwise a map would treat different
// occurrences as one key.
bool ZYMIdentifier::operator<(const ZYMIdentifier& other) const {
  if (const int byPath = path_.compare(other.path_); byPath != 0) {
    return byPath < 0;
  }
  if (usb_ != other.usb_) {
    return usb_ < other.usb_;
  }
  return indices_ < other.indices_;
}

bool ZYMIdentifier::equals(const kelbonrules_54_0::IIdentifier& other) const {
  return path_ == other.getName() && indices_ == other.getIndices() && usb_ == other.getUsb();
}

std::string formatIdentifier(const kelbonrules_54_0::IIdentifier& identifier) {
  const std::string& path = identifier.getName();
  const std::vector<int>& indices = identifier.getIndices();
  std::string text;
  std::size_t begin = path.find('/');
  if (begin == std::string::npos) {
    return text;
  }
  text.reserve(path.size() + 3 * indices.size());
  std::size_t k = 0;
  // Each round handles one level, from its slash up to the next. With "/A/B/C" and the indices 2,
  // 3 the first level takes 2, the last always takes the last index, and the level between has
  // none left: "/A[2]/B[*]/C[3]", provided neither index is kIndexShownAsZero.
  while (begin != std::string::npos) {
    const std::size_t end = path.find('/', begin + 1);
    text.append(path, begin, end == std::string::npos ? std::string::npos : end - begin);
    text += '[';
    if (indices.empty()) {
      text += '*';
    } else if (end == std::string::npos) {
      text += indexText(indices.back());
    } else if (k + 1 < indices.size()) {
      text += indexText(indices[k++]);
    } else {
      text += '*';
    }
    text += ']';
    begin = end;
  }
  return text;
}

std::string formatIdentifierShort(const kelbonrules_54_0::IIdentifier& identifier) {
  const std::vector<int>& indices = identifier.getIndices();
  std::string text = lastPathElement(identifier);
  text += '/';
  if (indices.empty()) {
    text += "*.*";
  } else {
    // Shows only the first and last index, as plain numbers without indexText. "/A/B" with 2, 5, 3
    // gives "B/2.3", and a single index 7 appears twice as "B/7.7".
    text += vimo::util::toString(indices.front());
    text += '.';
    text += vimo::util::toString(indices.back());
  }
  if (const int usb = identifier.getUsb(); usb != kNoUsb) {
    text += '@';
    text += vimo::util::toString(usb == INT_MIN ? kNoUsb : usb);
  }
  return text;
}

std::string lastPathElement(const kelbonrules_54_0::IIdentifier& identifier) {
  const std::string& path = identifier.getName();
  const std::size_t slash = path.rfind('/');
  // A path without a slash is returned whole; one that ends in a slash gives "".
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string firstPathElement(const kelbonrules_54_0::IIdentifier& identifier) {
  const std::string& path = identifier.getName();
  // Position 1 is past a leading slash, which the path is expected to have. "/A/B" gives "A", but
  // "/A" gives "" because no second slash closes the element.
  if (path.size() <= 1) {
    return "";
  }
  const std::size_t slash = path.find('/', 1);
  return slash == std::string::npos ? "" : path.substr(1, slash - 1);
}

std::string fieldPathOfName(const std::string& name, const kelbonrules_54_0::IMetaDatenartVZApp& meta) {
  try {
    const boost::any answer =
        meta.getWertParams(std::string(kelbonrules_54_0::MetaDatenartVZAppKeys::KEY_MetaFeld), {boost::any(name)});
    // The pointer form of any_cast answers null for another type instead of throwing, and the type
    // must match exactly, const included. Both that null and a null pointer inside the answer are
    // refused here.
    const auto* field = boost::any_cast<const kelbonrules_54_0::IMetaFeld*>(&answer);
    if (field == nullptr || *field == nullptr) {
      throw std::runtime_error("Meta-Informationen zum Feld " + quoted(name) + " koennen nicht geladen werden");
    }
    // This form throws bad_any_cast when the path is not held as a std::string, which the first
    // handler reports as a wrong format.
    return boost::any_cast<std::string>((*field)->getWert(std::string(kelbonrules_54_0::MetaFeldKeys::KEY_PfadName)));
  } catch (const boost::bad_any_cast& error) {
    throw std::runtime_error("Meta-Informationen zum Feld " + quoted(name) +
                             " liegen nicht im richtigen Format vor: " + error.what());
  } catch (const std::runtime_error& error) {
    throw std::runtime_error("Es liegen keine entsprechenden Meta-Informationen zum Feld " + quoted(name) +
                             " vor: " + error.what());
  }
}

ZYMIdentifier identifierOfField(const std::string& name, const kelbonrules_54_0::IMetaDatenartVZApp& meta) {
  // A field at "/A/B/C" becomes the occurrence with the indices 1, 1, 1 and no Usb.
  return ZYMIdentifier(fieldPathOfName(name, meta), IndexPerLevel::yes);
}

}  // namespace vimo::zym2
