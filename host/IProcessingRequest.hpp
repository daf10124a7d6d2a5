// One request of the host: the submitted transfer document, its processing
// parameters and the payload data the plug-in read from it.
#pragma once

#include <cstddef>
#include <string>

namespace vimo::plugin2::iface {

class INutzdaten;
class IProcessingParameters;

// Owned by the host; the plug-in borrows it for one call.
class IProcessingRequest {
 public:
  // The submitted document.
  virtual const std::string& getXml() const = 0;
  virtual IProcessingParameters& getParameters() = 0;
  // The payload data of an earlier read, owned by the request; null before.
  virtual INutzdaten* getNutzdaten() = 0;
  // Takes ownership of `nutzdaten` and deletes what the request held before.
  virtual void setNutzdaten(INutzdaten* nutzdaten) = 0;
  // Byte position and length of the "DatenTeil" element inside getXml().
  virtual void setDatenTeil(std::size_t position, std::size_t length) = 0;

 protected:
  ~IProcessingRequest() = default;
};

}  // namespace vimo::plugin2::iface
