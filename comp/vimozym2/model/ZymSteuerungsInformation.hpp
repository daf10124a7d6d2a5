// The control information of one payload, as the rules runtime's reader fills
// it: the payload's kind ("art"), its version and the version of its
// attachments ("Anhaenge").
#pragma once

#include <string>

#include "rules-runtime/core/ISteuerungsInformation.hpp"

namespace vimo::zym2 {

// Three texts, empty at first.
class ZymSteuerungsInformation : public kelbonrules_54_0::ISteuerungsInformation {
 public:
  std::string getArt() const override { return art_; }
  std::string getVersion() const override { return version_; }
  void setArt(const std::string& art) override { art_ = art; }
  void setVersion(const std::string& version) override { version_ = version; }
  const std::string& getAnhaengeVersion() const override { return anhaengeVersion_; }
  void setAnhaengeVersion(const std::string& version) override { anhaengeVersion_ = version; }

 private:
  std::string art_;
  std::string version_;
  std::string anhaengeVersion_;
};

}  // namespace vimo::zym2
