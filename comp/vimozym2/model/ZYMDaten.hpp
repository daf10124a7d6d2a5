// One payload block ("Nutzdatenblock") of a transfer document as the plug-in
// holds it: the header values, the "Zusatz/Info" texts, the field values by
// occurrence, the RABE data and what the rules runtime's reader reports.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comp/vimozym2/model/ZYMIdentifier.hpp"
#include "comp/vimozym2/model/ZYMRabeDaten.hpp"
#include "comp/vimozym2/model/detail/OccurrenceStore.hpp"
#include "host/INutzdaten.hpp"
#include "host/IPrintDaten.hpp"
#include "rules-runtime/core/IDaten.hpp"
#include "rules-runtime/core/IDatenIterator.hpp"

namespace vimo::zym2 {

// Raises the exception of getNdhElement and setNdhElement for a block of header
// version "12": vimo::exception::VimoException
// VIMO_GLOBAL_FUNKTION_NICHT_UNTERSTUETZT
// "Interner Fehler: Nutzdatenheader-Element ungueltig". Any other version
// (also an empty one) passes.
void checkNdhElementAllowed(const std::string& headerVersion);

// One thread at a time, reads included: the values lie in a flat store that
// the first read after a store sorts. A block belongs to one request. The
// rules runtime reads and writes the field values through IDaten, the host
// sees the block through INutzdatenblockTh12, the plug-in's steps use the
// plain accessors. Texts are UTF-8; all are empty after construction except
// the path. An identifier without indices throws std::invalid_argument.
class ZYMDaten : public kelbonrules_54_0::IDaten, public vimo::plugin2::iface::INutzdatenblockTh12 {
 public:
  using ReaderMap = std::map<std::string, std::string>;

  // `path`: the XPath of the block's Nutzdaten element in the document.
  explicit ZYMDaten(std::string path);
  // Copies everything, values, RABE data and reader map included.
  ZYMDaten(const ZYMDaten& other);
  ZYMDaten& operator=(const ZYMDaten&) = delete;
  ~ZYMDaten() override;

  // A copy of the value; "" for null or an occurrence without value.
  std::string getWert(const kelbonrules_54_0::IIdentifier* identifier) const override;
  // The block's path followed by formatIdentifier; "" for null.
  std::string getIdentifierText(const kelbonrules_54_0::IIdentifier* identifier) const override;
  // A new iterator at the first value, owned by the caller.
  kelbonrules_54_0::IDatenIterator* createIterator() const override;
  // Stores the value, replacing one held before. A null identifier stores
  // under the default identifier.
  void addWert(const kelbonrules_54_0::IIdentifier* identifier, std::string value) override;

  // The same iterator for the print engine, owned by the caller.
  virtual vimo::plugin2::iface::IPrintDatenIterator* createPrintIterator() const;
  // That iterator at the value of `identifier`, at the end when there is
  // none: a lookup instead of a walk; shared, made in one allocation.
  std::shared_ptr<vimo::plugin2::iface::IPrintDatenIterator> sharedPrintIteratorAt(
      const kelbonrules_54_0::IIdentifier& identifier) const;
  // Logs, at level 1 and only when the host wants that level, the number of
  // values and one line per occurrence (never the values themselves).
  virtual void dump() const;
  virtual const std::vector<std::string>& getZusatzInfos() const { return zusatzInfos_; }
  virtual void addZusatzInfo(const std::string& info) { zusatzInfos_.push_back(info); }

  const std::string& getTicket() const override { return ticket_; }
  // Both after checkNdhElementAllowed.
  const std::string& getNdhElement() const override;
  void setNdhElement(const std::string& element) override;

  // True when a value is held for exactly this occurrence.
  bool hasWert(const kelbonrules_54_0::IIdentifier& identifier) const;
  // Stores the value only when none is held; true when stored.
  bool insertWert(const kelbonrules_54_0::IIdentifier& identifier, const std::string& value);
  // Whether some value's identifier has this firstPathElement.
  bool hasElement(const std::string& name) const;
  // Same values and same path, ticket, header version, Nutzdaten version and
  // art, Empfaenger id and Empfaenger, ProduktName and ProduktVersion,
  // DatenLieferant and NdhElement. The Zusatz/Info texts, the Anhaenge
  // version, the reader map and the RABE data are not compared.
  bool operator==(const ZYMDaten& other) const;

  const std::string& getNutzdatenHeaderVersion() const { return headerVersion_; }
  const std::string& getNutzdatenVersion() const { return nutzdatenVersion_; }
  const std::string& getNutzdatenArt() const { return nutzdatenArt_; }
  const std::string& getEmpfaengerId() const { return empfaengerId_; }
  const std::string& getEmpfaenger() const { return empfaenger_; }
  const std::string& getProduktName() const { return produktName_; }
  const std::string& getProduktVersion() const { return produktVersion_; }
  const std::string& getDatenLieferant() const { return datenLieferant_; }
  const std::string& getAnhaengeVersion() const { return anhaengeVersion_; }
  const ReaderMap& getReaderMap() const { return readerMap_; }
  ZYMRabeDaten& getRabeDaten() { return rabeDaten_; }

  void setTicket(const std::string& ticket) { ticket_ = ticket; }
  void setNutzdatenHeaderVersion(const std::string& version) { headerVersion_ = version; }
  void setNutzdatenVersion(const std::string& version) { nutzdatenVersion_ = version; }
  void setNutzdatenArt(const std::string& art) { nutzdatenArt_ = art; }
  void setEmpfaengerId(const std::string& id) { empfaengerId_ = id; }
  void setEmpfaenger(const std::string& empfaenger) { empfaenger_ = empfaenger; }
  void setProduktName(const std::string& name) { produktName_ = name; }
  void setProduktVersion(const std::string& version) { produktVersion_ = version; }
  void setDatenLieferant(const std::string& lieferant) { datenLieferant_ = lieferant; }
  void setAnhaengeVersion(const std::string& version) { anhaengeVersion_ = version; }
  // Takes the map over; `map` is left empty.
  void setReaderMap(ReaderMap&& map);
  void setRabeDaten(const ZYMRabeDaten& rabeDaten) { rabeDaten_ = rabeDaten; }
  // Gives back the room the stores of values left unused, for a block that
  // is read complete.
  void shrinkWerte() { werte_.shrink(); }
  // Replaces all values by copies of `werte`.
  void replaceWerte(const ZYMWerte& werte);

 private:
  std::string path_;
  std::string ticket_;
  std::string headerVersion_;
  std::string nutzdatenVersion_;
  std::string nutzdatenArt_;
  std::string empfaengerId_;
  std::string empfaenger_;
  std::string produktName_;
  std::string produktVersion_;
  std::string datenLieferant_;
  std::vector<std::string> zusatzInfos_;
  std::string anhaengeVersion_;
  ReaderMap readerMap_;
  std::string ndhElement_;
  detail::OccurrenceStore werte_;
  ZYMRabeDaten rabeDaten_;
};

}  // namespace vimo::zym2
