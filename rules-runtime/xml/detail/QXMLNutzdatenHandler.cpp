/*
 * Collects the leaves of one XML payload from SAX callbacks and hands them to the value sinks
 * under their path and indices. startElement opens a path level and notes attributes, characters
 * gathers text, and endElement files the value of a leaf, then closes its level. The level stack,
 * path text and index list must grow and shrink together. Attribute and version problems go into
 * the error list and parsing goes on; refused documents and fatal parser errors end it with an
 * exception.
 */
#include "rules-runtime/xml/detail/QXMLNutzdatenHandler.hpp"

#include <utility>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include "rules-runtime/core/IDaten.hpp"
#include "rules-runtime/core/ILogger.hpp"
#include "rules-runtime/core/IRabeDaten.hpp"
#include "rules-runtime/core/ISteuerungsInformation.hpp"
#include "rules-runtime/values/RuntimeConstants.hpp"
#include "rules-runtime/xml/QXMLIdentifierImpl.hpp"
#include "rules-runtime/xml/QXMLReader.hpp"
#include "util/xml/DocumentTypeRefusal.hpp"

namespace kelbonrules_54_0::detail {

namespace {

constexpr const XMLCh* kNutzdaten = u"Nutzdaten";
constexpr const XMLCh* kAnhaenge = u"Anhaenge";
constexpr const XMLCh* kVersion = u"version";
constexpr const XMLCh* kArt = u"art";
constexpr const XMLCh* kRabeId = u"rabeId";
constexpr const XMLCh* kVerifikationsId = u"verifikationsId";
constexpr const XMLCh* kAlias = u"alias";
constexpr const XMLCh* kReferenzId = u"referenzId";
// The attachments version whose leaves keep their paths.
const std::string& kPlainAnhaengeVersion = XML_READER_ONE;

bool isHighSurrogate(XMLCh unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

bool isPresentAndNotEmpty(const XMLCh* value) { return value != nullptr && value[0] != 0; }

bool isPresentAndNotEmpty(const std::optional<std::string>& value) { return value && !value->empty(); }

std::string indicesText(const std::vector<int>& indices) {
  std::string text = "[";
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (i > 0) {
      text += ',';
    }
    text += std::to_string(indices[i]);
  }
  return text + "]";
}

}  // namespace

const std::string& LeafIdentifier::getName() const { return name_; }

const std::vector<int>& LeafIdentifier::getIndices() const { return indices_; }

int LeafIdentifier::getUsb() const { return QXMLIdentifierImpl::kNoUsb; }

QXMLIdentifierImpl* LeafIdentifier::clone() const { return new QXMLIdentifierImpl(name_, indices_); }

// The initializers lean on the member order in the class: transcoder_ comes first because a
// private name table is built from it, and names_ must be bound before the two ids are interned.
QXMLNutzdatenHandler::QXMLNutzdatenHandler(const ReaderSinks& sinks, HandlerSettings settings, ILogger& logger,
                                           std::vector<ReadError>& errors, vimo::util::xml::NameTable* names)
    : ownNames_(names == nullptr ? std::make_optional<vimo::util::xml::NameTable>(transcoder_.transcoder())
                                 : std::nullopt),
      names_(names == nullptr ? *ownNames_ : *names),
      nutzdatenId_(names_.intern(kNutzdaten).id),
      anhaengeId_(names_.intern(kAnhaenge).id),
      daten_(sinks.daten),
      steuerungsInformation_(sinks.steuerungsInformation),
      aliasDaten_(sinks.aliasDaten),
      rabeDaten_(sinks.rabeDaten),
      logger_(logger),
      errors_(errors),
      settings_(std::move(settings)) {
  if (!settings_.rootContainerName.empty()) {
    rootContainer_ = &names_.intern(transcoder_.fromUtf8(settings_.rootContainerName).c_str());
  }
}

void QXMLNutzdatenHandler::setDocumentLocator(const xercesc::Locator* const locator) { locator_ = locator; }

void QXMLNutzdatenHandler::startElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const,
                                        const xercesc::Attributes& attributes) {
  // Drops text seen before this tag, such as the line break between a parent and its first child,
  // so that it cannot end up in the child's value.
  characterBuffer_.clear();
  pendingHighSurrogate_ = 0;
  // Counted before the name is looked at, so Nutzdaten elements use up depth too, although they
  // add no path level.
  if (++openElements_ > QXMLReader::kMaxNestingDepth) {
    vimo::util::xml::refuseDocument(QXMLReader::nestingRefusedMessage(), locator_);
  }
  const Name* name = &names_.intern(localName);
  if (name->id == nutzdatenId_) {
    return;
  }
  // A new element counts as a leaf until a child ends. For A holding B, the end of B files a value
  // and clears the flag, so the end of A files nothing.
  leafCandidate_ = true;
  const bool anhaenge = name->id == anhaengeId_;
  if (firstElementPending_) {
    readFirstElement(attributes, name->utf8);
    // Without the root in the path no level is opened for it, and its children become the first
    // level: Root, A, B gives "/A/B" instead of "/Root/A/B".
    if (!settings_.rootInPath) {
      return;
    }
    // Changes the name in the path only; readFirstElement has already been given the document's
    // own name as a possible art.
    if (!anhaenge && rootContainer_ != nullptr) {
      name = rootContainer_;
    }
  } else if (!anhaenge) {
    readElementAttributes(attributes);
  }
  if (anhaenge) {
    readAnhaengeVersion(attributes);
  }
  pushLevel(*name);
}

// Counts the attributes it knows and compares that with the total at the end. With version, art
// and one xsi attribute, known is 3; a further, unknown attribute makes the length 4 and adds an
// error.
void QXMLNutzdatenHandler::readFirstElement(const xercesc::Attributes& attributes, const std::string& elementName) {
  XMLSize_t known = 0;
  const XMLCh* const version = attributes.getValue(kVersion);
  if (version != nullptr) {
    steuerungsInformation_->setVersion(utf8(version));
    ++known;
  }
  std::string art;
  // A given art wins even when it is empty. Next comes the default, provided the root is in the
  // path or a root element name is set, and last the element's own name.
  if (const XMLCh* const given = attributes.getValue(kArt); given != nullptr) {
    art = utf8(given);
    ++known;
  } else if ((settings_.rootInPath || !settings_.rootElementName.empty()) && !settings_.defaultArt.empty()) {
    art = settings_.defaultArt;
  } else {
    art = elementName;
  }
  if (!isPresentAndNotEmpty(version)) {
    addError(readerrors::VersionNotSet);
  }
  steuerungsInformation_->setArt(art);
  for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
    if (xercesc::XMLString::equals(attributes.getURI(i), xercesc::SchemaSymbols::fgURI_XSI)) {
      ++known;
    }
  }
  const XMLCh* const rabeId = attributes.getValue(kRabeId);
  const XMLCh* const verifikationsId = attributes.getValue(kVerifikationsId);
  // Counted as known even when RABE data are not read, so that their presence alone adds no error.
  known += (rabeId != nullptr ? 1u : 0u) + (verifikationsId != nullptr ? 1u : 0u);
  if (settings_.readRabeDaten && rabeDaten_ != nullptr) {
    if (isPresentAndNotEmpty(rabeId)) {
      rabeDaten_->setRabeId(utf8(rabeId));
    }
    if (isPresentAndNotEmpty(verifikationsId)) {
      rabeDaten_->setVerifikationsId(utf8(verifikationsId));
    }
  }
  firstElementPending_ = false;
  if (attributes.getLength() > known) {
    addError(readerrors::InvalidAttributesPresent);
  }
}

void QXMLNutzdatenHandler::readElementAttributes(const xercesc::Attributes& attributes) {
  pendingAlias_.reset();
  pendingReferenzId_.reset();
  const XMLSize_t count = attributes.getLength();
  if (count == 0) {
    return;
  }
  XMLSize_t known = 0;
  if (const XMLCh* const alias = attributes.getValue(kAlias); alias != nullptr) {
    pendingAlias_ = utf8(alias);
    ++known;
  }
  if (const XMLCh* const referenzId = attributes.getValue(kReferenzId); referenzId != nullptr) {
    pendingReferenzId_ = utf8(referenzId);
    ++known;
  }
  if (count > known) {
    addError(readerrors::InvalidAttributesPresent);
  }
}

// Must run before the leaves below are filed, since addLeaf asks for the stored version to choose
// their path. With a missing or empty version, or a further attribute, nothing is stored.
void QXMLNutzdatenHandler::readAnhaengeVersion(const xercesc::Attributes& attributes) {
  const XMLCh* const version = attributes.getValue(kVersion);
  if (!isPresentAndNotEmpty(version)) {
    addError(readerrors::AnhaengeVersionNotSet);
  } else if (attributes.getLength() > 1) {
    addError(readerrors::InvalidAttributesPresent);
  } else {
    steuerungsInformation_->setAnhaengeVersion(utf8(version));
  }
}

void QXMLNutzdatenHandler::pushLevel(const Name& name) {
  // Key 0 stands for the top; no level has it, because ++lastKey_ starts at 1. The number is taken
  // under the parent before open() makes room for this element's own children.
  const std::uint64_t parent = levels_.empty() ? 0 : levels_.back().key;
  indices_.push_back(static_cast<int>(counters_.count(name.id, parent)));
  counters_.open();
  levels_.push_back(Level{&name, pathText_.size(), ++lastKey_});
  pathText_ += '/';
  pathText_ += name.utf8;
}

void QXMLNutzdatenHandler::popLevel() {
  // Cuts the path back to the length noted on opening: in "/A/B" level B noted 2, which leaves
  // "/A".
  pathText_.resize(levels_.back().pathLength);
  levels_.pop_back();
  indices_.pop_back();
  counters_.close();
}

void QXMLNutzdatenHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
  const XMLCh* text = chars;
  XMLSize_t count = length;
  // U+1F600, for example, is the two units D83D DE00. If the last call ended in D83D, it is joined
  // here with the DE00 that begins this one, since neither half alone has a UTF-8 form.
  if (count > 0 && pendingHighSurrogate_ != 0) {
    const XMLCh pair[2] = {pendingHighSurrogate_, text[0]};
    pendingHighSurrogate_ = 0;
    transcoder_.appendUtf8(pair, 2, characterBuffer_);
    ++text;
    --count;
  }
  if (count > 0 && isHighSurrogate(text[count - 1])) {
    pendingHighSurrogate_ = text[--count];
  }
  transcoder_.appendUtf8(text, count, characterBuffer_);
}

void QXMLNutzdatenHandler::endElement(const XMLCh* const, const XMLCh* const localName, const XMLCh* const) {
  --openElements_;
  // Nothing is cleared or closed, as startElement opened no level here; text gathered inside stays
  // in the buffer for the element around it.
  if (xercesc::XMLString::equals(localName, kNutzdaten)) {
    return;
  }
  if (leafCandidate_) {
    addLeaf();
  }
  leafCandidate_ = false;
  characterBuffer_.clear();
  pendingHighSurrogate_ = 0;
  pendingAlias_.reset();
  pendingReferenzId_.reset();
  // Empty at the end of a root that is left out of the path, which has no level to close.
  if (!levels_.empty()) {
    popLevel();
  }
}

void QXMLNutzdatenHandler::addLeaf() {
  if (levels_.empty()) {
    return;
  }
  const std::string& anhaengeVersion = steuerungsInformation_->getAnhaengeVersion();
  if (!anhaengeVersion.empty() && anhaengeVersion != kPlainAnhaengeVersion && levels_.front().name->id == anhaengeId_) {
    // Attachments of a later version carry a second "Anhaenge" level.
    std::vector<int> indices = indices_;
    // "/Anhaenge/X" with indices 1,2 becomes "/Anhaenge/Anhaenge/X" with 1,1,2. The joined string
    // is a temporary that lives until the addLeaf call returns, just as long as the identifier
    // refers to it.
    indices.insert(indices.begin() + 1, 1);
    addLeaf(LeafIdentifier("/Anhaenge" + pathText_, indices));
  } else {
    // The usual leaf is named by the open levels themselves, without a copy.
    addLeaf(LeafIdentifier(pathText_, indices_));
  }
}

void QXMLNutzdatenHandler::addLeaf(const LeafIdentifier& identifier) {
  if (logger_.isInfoEnabled()) {
    logger_.info("Fuege Element '" + identifier.getName() + "' mit Indices " + indicesText(identifier.getIndices()) +
                 " und Wert hinzu.");
  }
  // Hands the text over without a copy; endElement clears the moved-from buffer afterwards, which
  // puts it back into a known state.
  daten_->addWert(&identifier, std::move(characterBuffer_));
  if (aliasDaten_ != nullptr && isPresentAndNotEmpty(pendingAlias_)) {
    aliasDaten_->addWert(&identifier, *pendingAlias_);
  }
  if (settings_.readRabeDaten && rabeDaten_ != nullptr && isPresentAndNotEmpty(pendingReferenzId_)) {
    rabeDaten_->setReferenzId(&identifier, *pendingReferenzId_);
  }
}

void QXMLNutzdatenHandler::addError(const ReadErrorDefinition& definition) {
  errors_.push_back(toReadError(definition));
}

void QXMLNutzdatenHandler::startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) {
  vimo::util::xml::refuseDocumentType(locator_);
}

void QXMLNutzdatenHandler::warning(const xercesc::SAXParseException& exception) {
  if (logger_.isWarnEnabled()) {
    logger_.warn(utf8(exception.getMessage()));
  }
}

// Returning lets the parser go on, unlike fatalError, which logs through here and then throws.
void QXMLNutzdatenHandler::error(const xercesc::SAXParseException& exception) {
  if (logger_.isErrorEnabled()) {
    logger_.error(utf8(exception.getMessage()));
  }
}

void QXMLNutzdatenHandler::fatalError(const xercesc::SAXParseException& exception) {
  error(exception);
  throw exception;
}

}  // namespace kelbonrules_54_0::detail
