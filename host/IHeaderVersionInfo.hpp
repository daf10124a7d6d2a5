// What the host knows about the transfer header of a request: its version and
// the facts of the transmission.
#pragma once

#include <string>

namespace vimo::plugin2::iface {

// Owned by the host request; the plug-in borrows it for one call. Absent
// facts are empty texts.
class IHeaderVersionInfo {
 public:
  // The text the output file names carry between year and tax number.
  virtual std::string getFileNameText() const = 0;
  // yyyyMMddHHmmss.
  virtual std::string getTransmissionTime() const = 0;
  // The software maker's number ("Hersteller-ID").
  virtual std::string getHerstellerId() const = 0;
  virtual std::string getTestmerker() const = 0;
  // "11" or "12".
  virtual std::string getVersion() const = 0;
  virtual std::string getHashcode() const = 0;
  virtual std::string getVersandart() const = 0;
  // True when the transmission counts as signed.
  virtual bool isSigned() const = 0;

 protected:
  ~IHeaderVersionInfo() = default;
};

}  // namespace vimo::plugin2::iface
