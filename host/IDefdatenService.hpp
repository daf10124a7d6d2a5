// The host's master data of tax numbers ("Defdaten"): display forms and
// check-digit procedures per federal state, tax offices, country codes.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vimo::plugin2::iface {

// The display form of the tax numbers of one federal state: four digit counts
// and four texts. Created by IDefdatenService::getFormatierung; the caller
// deletes it.
class IHostFormatierung {
 public:
  virtual ~IHostFormatierung() = default;

  virtual int getStellenBezirk() const = 0;
  virtual int getStellenFinanzamt() const = 0;
  virtual int getStellenPruefziffer() const = 0;
  virtual int getStellenUnterscheidungsnummer() const = 0;
  virtual std::string getPraefix() const = 0;
  virtual std::string getTrennerFinanzamtBezirk() const = 0;
  virtual std::string getTrennerBezirkUnterscheidungsnummer() const = 0;
  virtual std::string getTrennerPruefziffer() const = 0;
};

// One check-digit procedure: its name and two number lists. Created by
// IDefdatenService::getPruefziffernverfahren; the caller deletes it.
class IHostPruefziffernverfahren {
 public:
  virtual ~IHostPruefziffernverfahren() = default;

  virtual std::string getName() const = 0;
  virtual std::vector<int> getFaktoren() const = 0;
  virtual std::vector<int> getSummanden() const = 0;
};

// Owned by the host; the plug-in borrows it for one call and asks it on that
// call's thread, so a host that lends one object to calls on several threads
// at once makes its queries thread-safe. Answers of type int are 0 when the
// outputs hold the answer; any other code means the host has none, and the
// plug-in does not read the outputs then.
class IDefdatenService {
 public:
  using Negativmuster = std::vector<std::pair<std::string, std::string>>;

  // The tax number in the display form of its federal state.
  virtual int toLandesform(const std::string& steuernummer, std::string& landesform) const = 0;
  // Name and address texts of the tax office with the number.
  virtual int getFinanzamt(const std::string& nummer, std::string& name, std::string& zusatz, std::string& strasse,
                           std::string& plz, std::string& ort, bool erweitert) const = 0;
  // True when the host knows a tax office of the number.
  virtual bool isBundesfinanzamtsnummer(int nummer) const = 0;
  virtual std::string getLand(int nummer, int art) const = 0;
  // New objects the caller deletes; null when the host has none for the
  // state.
  virtual IHostFormatierung* getFormatierung(int bundesland) const = 0;
  virtual IHostPruefziffernverfahren* getPruefziffernverfahren(int bundesland, int finanzamtsnummer,
                                                               int bezirk) const = 0;
  virtual Negativmuster getNegativmuster(int bundesland) const = 0;
  // True when the host knows the country abbreviation.
  virtual bool isLaenderkuerzel(const std::string& kuerzel) const = 0;
  // The assessed-value file number in the form of the assessment notice.
  virtual int convertToBescheidEWAz(const std::string& aktenzeichen, std::string& bescheidform) const = 0;
  // True when the host admits the number of that kind (the file-number
  // check asks with a tax-office number and kind 0).
  virtual bool isGueltigeNummer(int nummer, int art) const = 0;

 protected:
  ~IDefdatenService() = default;
};

}  // namespace vimo::plugin2::iface
