// The interface of the data writer, which writes the values of a block back
// as a payload document in the model's order.
#pragma once

#include <memory>
#include <string>

namespace kelbonrules_54_0 {

class IDaten;
class IRabeDaten;

// The caller's write options.
struct WriteParameter {
  // A text put in front of the document; must be empty.
  std::string vorsatz;
  // Whether the characters & " ' < > of field values are written as entity
  // references. On unless a caller asks for the raw values.
  bool escapeValues = true;
};

// Additional data of a block; the writer accepts only a null handle.
using ZusatzDaten = std::shared_ptr<const void>;

// A writer holds only its model and may serve writes on several threads at
// once when model and data allow concurrent reads. Owned by whoever created
// it (the model once it is registered there); deleted through this interface.
class IXMLWriter {
 public:
  virtual ~IXMLWriter() = default;

  // The document of the block's values (UTF-8). rabeDaten may be null;
  // userData is kept with every element and has no effect on the text. The
  // data are borrowed and must outlive the call. A non-null zusatzDaten, a
  // non-empty vorsatz, data the model does not know and repetitions with gaps
  // throw std::invalid_argument; nothing is written then.
  virtual std::string write(IDaten* daten, const ZusatzDaten& zusatzDaten, IRabeDaten* rabeDaten,
                            const WriteParameter& parameter, void* userData) const = 0;
};

}  // namespace kelbonrules_54_0
