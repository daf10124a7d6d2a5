// The plug-in's field identifier: one occurrence of a field of a payload
// block, and the texts and paths derived from identifiers.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/IPrintDaten.hpp"
#include "rules-runtime/core/IIdentifier.hpp"

namespace kelbonrules_54_0 {
class IMetaDatenartVZApp;
}

namespace vimo::zym2 {

// The index that stands for a repetition shown as 0.
inline constexpr int kIndexShownAsZero = -5;
// The Usb number of a field without sub-area ("Untersachbereich").
inline constexpr int kNoUsb = -2;

// The flag of the identifier constructor that derives the indices from the
// path. A scoped type, so that a braced index list such as {1} never reads as
// the flag.
enum class IndexPerLevel : bool { no = false, yes = true };

// Thread-compatible value; the one text of getIndexLieferung is made once, by
// whichever thread asks first. A field occurrence: the field's path of
// element names (each level introduced by "/", may be empty), one repetition
// index per level counted from 1, and the Usb number. Identifiers are the
// key of every value map of a block, ordered by operator<. The print engine
// reads them through IPrintIdentifier.
class ZYMIdentifier : public kelbonrules_54_0::IIdentifier, public vimo::plugin2::iface::IPrintIdentifier {
 public:
  // The constructors that take indices from outside, and assign, throw
  // std::invalid_argument "Es muss immer mindestens ein Index angegeben
  // werden" when there is none.

  // Empty path, indices {1, 1}, no Usb.
  ZYMIdentifier();
  ZYMIdentifier(std::string path, std::vector<int> indices);
  ZYMIdentifier(std::string path, std::vector<int> indices, int usb);
  // With IndexPerLevel::yes one index 1 per "/" of the path (none for a path
  // without "/"), otherwise {1, 1}; no Usb. Does not check the indices.
  ZYMIdentifier(std::string path, IndexPerLevel indexPerLevel);
  // Path, indices and Usb of the other identifier.
  explicit ZYMIdentifier(const kelbonrules_54_0::IIdentifier& other);
  // As above; null gives the default identifier.
  explicit ZYMIdentifier(const kelbonrules_54_0::IIdentifier* other);
  ZYMIdentifier(const ZYMIdentifier&) = default;
  ZYMIdentifier(ZYMIdentifier&&) noexcept = default;
  ZYMIdentifier& operator=(const ZYMIdentifier&) = default;
  ZYMIdentifier& operator=(ZYMIdentifier&&) noexcept = default;
  ~ZYMIdentifier() override;

  void assign(const kelbonrules_54_0::IIdentifier& other);

  const std::string& getName() const override { return path_; }
  const std::vector<int>& getIndices() const override { return indices_; }
  int getUsb() const override { return usb_; }
  // A heap copy the caller owns.
  ZYMIdentifier* clone() const override;
  // "DEFAULT", one text shared by all identifiers.
  const std::string& getIndexLieferung() const override;

  // By path (byte-wise, a prefix first), then Usb, then indices
  // (lexicographically, a proper prefix first).
  bool operator<(const ZYMIdentifier& other) const;
  // Same path, same indices, same Usb.
  bool equals(const kelbonrules_54_0::IIdentifier& other) const;
  bool operator==(const ZYMIdentifier& other) const { return equals(other); }

 private:
  std::string path_;
  std::vector<int> indices_;
  int usb_;
};

// Throws std::invalid_argument "Es muss immer mindestens ein Index angegeben
// werden" for an empty index list.
void requireIndices(const std::vector<int>& indices);

// Values by field occurrence, in identifier order: the value map of a block,
// the reference ids of RABE data.
using ZYMWerte = std::map<ZYMIdentifier, std::string>;

// The display text of an occurrence: every level of the path with its index
// in brackets, for instance /X[1]/Y[2]/Z[3]. The last level takes the last
// index; the levels before take the indices in order while there is one
// before the last, else "*" (/X/Y/Z with (1, 2) gives /X[1]/Y[*]/Z[2]).
// kIndexShownAsZero is written 0. Empty for a path without "/"; text before
// the first "/" is dropped. Without any index every level gets "*".
std::string formatIdentifier(const kelbonrules_54_0::IIdentifier& identifier);

// The short text: the last path element, "/", the first index, ".", the last
// index, and "@" with the Usb when there is one (the smallest int written as
// -2). Y/1.2@3 for /X/Y with (1, 2) and Usb 3. Without any index both are "*".
std::string formatIdentifierShort(const kelbonrules_54_0::IIdentifier& identifier);

// The text after the last "/" of the path (the whole path without "/", empty
// when it ends with "/").
std::string lastPathElement(const kelbonrules_54_0::IIdentifier& identifier);

// The text from the second character of the path up to the next "/" after
// it: X for /X/Y; empty for /X, for a path of at most one character and when
// no such "/" follows.
std::string firstPathElement(const kelbonrules_54_0::IIdentifier& identifier);

// The path ("PfadName") of the field of that name or path in the model.
// Throws std::runtime_error "Es liegen keine entsprechenden
// Meta-Informationen zum Feld \"name\" vor: " + the cause when the lookup
// fails, the cause being "Meta-Informationen zum Feld \"name\" koennen nicht
// geladen werden" when the model answers no field; and std::runtime_error
// "Meta-Informationen zum Feld \"name\" liegen nicht im richtigen Format vor:
// " + the cast error when the field's path is no text.
std::string fieldPathOfName(const std::string& name, const kelbonrules_54_0::IMetaDatenartVZApp& meta);

// The identifier of the field's first occurrence: its path with one index 1
// per "/". Fails as fieldPathOfName.
ZYMIdentifier identifierOfField(const std::string& name, const kelbonrules_54_0::IMetaDatenartVZApp& meta);

}  // namespace vimo::zym2
