// Payload blocks of declarations that carry a Vorsatz (the preamble of a
// declaration with its kind, tax number, period and sender), with their store
// of private Kennnummern; and two helpers of the qXML reading path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "comp/vimozym2/model/ZYMDaten.hpp"
#include "comp/vimozym2/model/ZYMIdentifier.hpp"

namespace vimo::zym2 {

// A second private Kennnummer for an identifier that has one.
class PrivateKennnummerFehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One thread at a time, as every block. A declaration block whose Vorsatz
// values live at the paths under "/Vorsatzdat/Vorsatzdaten/", each at the
// indices 1, 1 without Usb. Its path is empty. Identifier texts are the short
// form (formatIdentifierShort).
class ZYMErklDaten : public ZYMDaten {
 public:
  ZYMErklDaten();
  ZYMErklDaten(const ZYMErklDaten& other);
  ~ZYMErklDaten() override;

  // formatIdentifierShort; "" for null.
  std::string getIdentifierText(const kelbonrules_54_0::IIdentifier* identifier) const override;
  // A level-2 line naming the kind of block, then the dump of ZYMDaten.
  void dump() const override;

  // The Vorsatz values: the block's value of each Vorsatz field ("" when it
  // has none), and storing one (replacing the value held before).
  virtual std::string getUnterfallart() const { return vorsatzWert(VorsatzFeld::unterfallart); }
  virtual std::string getOrdNrArt() const { return vorsatzWert(VorsatzFeld::ordNrArt); }
  virtual std::string getVorgang() const { return vorsatzWert(VorsatzFeld::vorgang); }
  virtual std::string getStNr() const { return vorsatzWert(VorsatzFeld::stNr); }
  virtual std::string getID() const { return vorsatzWert(VorsatzFeld::id); }
  virtual std::string getIDEhefrau() const { return vorsatzWert(VorsatzFeld::idEhefrau); }
  virtual std::string getZeitraum() const { return vorsatzWert(VorsatzFeld::zeitraum); }
  virtual std::string getErstelldatum() const { return vorsatzWert(VorsatzFeld::erstelldatum); }
  virtual std::string getErstellzeit() const { return vorsatzWert(VorsatzFeld::erstellzeit); }
  virtual std::string getAbsName() const { return vorsatzWert(VorsatzFeld::absName); }
  virtual std::string getAbsStr() const { return vorsatzWert(VorsatzFeld::absStr); }
  virtual std::string getAbsPlz() const { return vorsatzWert(VorsatzFeld::absPlz); }
  virtual std::string getAbsOrt() const { return vorsatzWert(VorsatzFeld::absOrt); }

  virtual void setUnterfallart(const std::string& value) { setVorsatzWert(VorsatzFeld::unterfallart, value); }
  virtual void setOrdNrArt(const std::string& value) { setVorsatzWert(VorsatzFeld::ordNrArt, value); }
  virtual void setVorgang(const std::string& value) { setVorsatzWert(VorsatzFeld::vorgang, value); }
  virtual void setStNr(const std::string& value) { setVorsatzWert(VorsatzFeld::stNr, value); }
  virtual void setID(const std::string& value) { setVorsatzWert(VorsatzFeld::id, value); }
  virtual void setIDEhefrau(const std::string& value) { setVorsatzWert(VorsatzFeld::idEhefrau, value); }
  virtual void setZeitraum(const std::string& value) { setVorsatzWert(VorsatzFeld::zeitraum, value); }
  virtual void setErstelldatum(const std::string& value) { setVorsatzWert(VorsatzFeld::erstelldatum, value); }
  virtual void setErstellzeit(const std::string& value) { setVorsatzWert(VorsatzFeld::erstellzeit, value); }
  virtual void setAbsName(const std::string& value) { setVorsatzWert(VorsatzFeld::absName, value); }
  virtual void setAbsStr(const std::string& value) { setVorsatzWert(VorsatzFeld::absStr, value); }
  virtual void setAbsPlz(const std::string& value) { setVorsatzWert(VorsatzFeld::absPlz, value); }
  virtual void setAbsOrt(const std::string& value) { setVorsatzWert(VorsatzFeld::absOrt, value); }

  // The private Kennnummer of exactly this occurrence; "" when it has none.
  virtual std::string getPrivateKennnummer(const kelbonrules_54_0::IIdentifier& identifier) const;
  // Stores the Kennnummer of the occurrence. Throws PrivateKennnummerFehler
  // "Unter " + path + " ist bereits eine private Kennnummer hinterlegt
  // worden" when it has one, which stays; std::invalid_argument for an
  // identifier without indices.
  void addPrivateKennnummer(const kelbonrules_54_0::IIdentifier& identifier, const std::string& kennnummer);

  // Further texts of an occurrence, several per occurrence, in the order
  // they were added.
  void addIdentifierText(const kelbonrules_54_0::IIdentifier& identifier, const std::string& text);
  const std::multimap<ZYMIdentifier, std::string>& getIdentifierTexts() const { return identifierTexts_; }

  // Seven free texts of the declaration, which the block only carries.
  const std::string& getErklaerungsart() const { return erklaerungsart_; }
  void setErklaerungsart(const std::string& text) { erklaerungsart_ = text; }
  const std::string& getErklaerungsversion() const { return erklaerungsversion_; }
  void setErklaerungsversion(const std::string& text) { erklaerungsversion_ = text; }
  const std::string& getSteuerjahr() const { return steuerjahr_; }
  void setSteuerjahr(const std::string& text) { steuerjahr_ = text; }
  const std::string& getTestmerker() const { return testmerker_; }
  void setTestmerker(const std::string& text) { testmerker_ = text; }
  const std::string& getHerstellerkennung() const { return herstellerkennung_; }
  void setHerstellerkennung(const std::string& text) { herstellerkennung_ = text; }
  const std::string& getSendungskennung() const { return sendungskennung_; }
  void setSendungskennung(const std::string& text) { sendungskennung_ = text; }
  const std::string& getBemerkung() const { return bemerkung_; }
  void setBemerkung(const std::string& text) { bemerkung_ = text; }

 protected:
  // The Vorsatz fields; ordnungsbegriff only in the qXML form.
  enum class VorsatzFeld : std::size_t {
    unterfallart,
    ordNrArt,
    vorgang,
    stNr,
    id,
    idEhefrau,
    zeitraum,
    erstelldatum,
    erstellzeit,
    absName,
    absStr,
    absPlz,
    absOrt,
    ordnungsbegriff,
  };

  std::string vorsatzWert(VorsatzFeld feld) const { return getWert(&vorsatzIdentifier(feld)); }
  void setVorsatzWert(VorsatzFeld feld, const std::string& value) { addWert(&vorsatzIdentifier(feld), value); }

  // The dump's first line, without the dump of the class's base.
  void dumpKind(const char* line) const;

 private:
  // Where the Vorsatz field lives in this kind of block. Throws
  // std::out_of_range for a field the kind does not have.
  virtual const ZYMIdentifier& vorsatzIdentifier(VorsatzFeld feld) const;

  std::string erklaerungsart_;
  std::string erklaerungsversion_;
  std::string steuerjahr_;
  std::string testmerker_;
  std::string herstellerkennung_;
  std::string sendungskennung_;
  std::string bemerkung_;
  std::map<ZYMIdentifier, std::string> privateKennnummern_;
  std::multimap<ZYMIdentifier, std::string> identifierTexts_;
};

// The number of bytes the Base64 text decodes to at most: 3 per 4 bytes of
// the Base64 alphabet (A-Z, a-z, 0-9, "+", "/"), rounded down; fill
// characters and line breaks do not count. 0 for null or an empty text.
std::uint64_t estimateBase64DecodedSize(const char* data, std::size_t length);

// The target namespace of the envelope schema of transfer header version 11.
const char* getEnvelopeNamespaceTh11();

}  // namespace vimo::zym2
