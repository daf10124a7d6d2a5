// The control information of a payload: its kind, version and the version of
// its attachments.
#pragma once

#include <string>

namespace kelbonrules_54_0 {

// Written by the payload reader from the first element's "art" and "version"
// attributes and the version of the "Anhaenge" (attachments) group. Failures
// only by exceptions.
class ISteuerungsInformation {
 public:
  virtual ~ISteuerungsInformation() = default;

  virtual std::string getArt() const = 0;
  virtual std::string getVersion() const = 0;
  virtual void setArt(const std::string& art) = 0;
  virtual void setVersion(const std::string& version) = 0;
  // Owned by the object; valid until the next setAnhaengeVersion.
  virtual const std::string& getAnhaengeVersion() const = 0;
  virtual void setAnhaengeVersion(const std::string& version) = 0;
};

}  // namespace kelbonrules_54_0
