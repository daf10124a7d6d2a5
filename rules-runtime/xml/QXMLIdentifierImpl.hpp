// The identifier of one leaf occurrence as the payload reader hands it to its
// sinks.
#pragma once

#include <string>
#include <vector>

#include "rules-runtime/core/IIdentifier.hpp"

namespace kelbonrules_54_0 {

// An element path ("/Anmeldungssteuern/Steuerfall/Kamsobogen/Kz09") with one
// repetition number per path level, outermost first. Payload identifiers have
// no Usb (sheet number).
class QXMLIdentifierImpl : public IIdentifier {
 public:
  // What getUsb answers: no Usb.
  static constexpr int kNoUsb = -2;

  QXMLIdentifierImpl(std::string name, std::vector<int> indices);
  // Copies name and indices of any identifier; its Usb is not kept.
  explicit QXMLIdentifierImpl(const IIdentifier& other);
  QXMLIdentifierImpl(const QXMLIdentifierImpl& other) = default;
  QXMLIdentifierImpl& operator=(const QXMLIdentifierImpl& other) = default;
  ~QXMLIdentifierImpl() override;

  const std::string& getName() const override;
  const std::vector<int>& getIndices() const override;
  int getUsb() const override;
  // A heap copy; the caller owns it.
  QXMLIdentifierImpl* clone() const override;

 private:
  std::string name_;
  std::vector<int> indices_;
};

// Same name, same indices (count and values) and same Usb.
bool operator==(const QXMLIdentifierImpl& left, const QXMLIdentifierImpl& right);
// A strict weak order that agrees with ==, so identifiers can key ordered
// containers: by name (bytes), then by the indices (signed; of two lists with
// an equal common part the shorter comes first), then by Usb.
bool operator<(const QXMLIdentifierImpl& left, const QXMLIdentifierImpl& right);

}  // namespace kelbonrules_54_0
