/*
 * Turns a data block into XML text in three passes. The first files the entries to be written
 * under top-level entities, chosen by first path segment and first index. The second sorts the
 * levels by the model's lists and checks the numbering. The third walks the sorted tree and
 * appends tags and values to strings. Answers of the model are kept in maps between entries, and
 * the last pass sees only the roots that the second one put in order.
 */
#include "rules-runtime/xml/detail/QXMLWriterInternal.hpp"

#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <boost/any.hpp>

#include "rules-runtime/core/IDaten.hpp"
#include "rules-runtime/core/IDatenIterator.hpp"
#include "rules-runtime/core/IIdentifier.hpp"
#include "rules-runtime/core/IMetaContainer.hpp"
#include "rules-runtime/core/IMetaDatenartVZApp.hpp"
#include "rules-runtime/core/IMetaFeld.hpp"
#include "rules-runtime/core/IRabeDaten.hpp"
#include "rules-runtime/core/IXMLWriter.hpp"
#include "rules-runtime/core/MetaAccessors.hpp"
#include "rules-runtime/core/MetaKeys.hpp"
#include "rules-runtime/core/IndexMarkers.hpp"
#include "rules-runtime/values/FieldPaths.hpp"
#include "rules-runtime/xml/QXMLWriter.hpp"
#include "rules-runtime/xml/detail/EntityComparator.hpp"
#include "rules-runtime/xml/detail/XmlEscapeTable.hpp"

namespace kelbonrules_54_0::detail {

namespace {

using ModelKeys = MetaDatenartVZAppKeys;
using ContainerKeys = MetaContainerKeys;

// The value must hold exactly this pointer type, const included, or any_cast throws. The callers
// take a null pointer to mean that the model has no such path.
template <typename Pointer>
Pointer lookUp(const IMetaDatenartVZApp& model, std::string_view key, const std::string& path) {
  return boost::any_cast<Pointer>(model.getWertParams(std::string(key), {boost::any(path)}));
}

// The "PfadName" texts of the entries of a list of containers or fields.
template <typename Meta>
std::vector<std::string> pathNames(const IMetaEntity& owner, std::string_view listKey) {
  std::vector<std::string> names;
  for (const Meta* entry : boost::any_cast<const std::vector<const Meta*>&>(owner.getWert(std::string(listKey)))) {
    names.push_back(boost::any_cast<const std::string&>(entry->getWert(std::string(ContainerKeys::KEY_PfadName))));
  }
  return names;
}

// Judges the last segment alone, "B" in "/A/B", so it fits the top-level group as well as one
// nested in it. A name without a slash is compared whole.
bool isAttachments(const std::string& fullName) {
  const std::size_t slash = fullName.rfind('/');
  return std::string_view(fullName).substr(slash == std::string::npos ? 0 : slash + 1) == QXMLWriter::kAttachmentsName;
}

// Each of 1 to n exactly once, n being the count.
bool numberedOneToN(const std::vector<int>& numbers) {
  std::vector<bool> seen(numbers.size(), false);
  for (const int number : numbers) {
    // For 0 or a negative number this position is meaningless, but number < 1 rejects it before
    // seen is read. {2,1} passes; {1,3} fails because position 2 is outside two places, and {1,1}
    // fails at the second 1.
    const auto at = static_cast<std::size_t>(number) - 1;
    if (number < 1 || at >= numbers.size() || seen[at]) {
      return false;
    }
    seen[at] = true;
  }
  return true;
}

void appendAttribute(std::string& out, std::string_view name, const std::string& value) {
  out += ' ';
  out += name;
  out += "=\"";
  appendXmlEscaped(out, value);
  out += '"';
}

std::string attribute(std::string_view name, const std::string& value) {
  std::string text;
  appendAttribute(text, name, value);
  return text;
}

struct DocumentContext {
  const IDaten& daten;
  // Null unless RABE data are to be written.
  const IRabeDaten* rabeDaten;
  bool escapeValues;
};

// Appends to out and recurses through groups. firstAttributes is copied as it is, so it has to be
// escaped already and begin with a space; children are given none.
void writeEntity(const Entity& entity, const DocumentContext& context, std::string_view firstAttributes,
                 std::string& out) {
  out += '<';
  out += entity.elementName();
  out += firstAttributes;
  if (entity.isValueEntity()) {
    if (context.rabeDaten != nullptr) {
      const std::string referenzId = context.rabeDaten->getReferenzId(entity.valueIdentifier());
      if (!referenzId.empty()) {
        appendAttribute(out, "referenzId", referenzId);
      }
    }
    out += '>';
    const std::string value = context.daten.getWert(entity.valueIdentifier());
    if (context.escapeValues) {
      appendXmlEscaped(out, value);
    } else {
      // Copied as it stands: markup in the value becomes part of the document.
      out += value;
    }
  } else {
    out += '>';
    for (const auto& child : entity.childList()) {
      writeEntity(*child, context, {}, out);
    }
  }
  out += "</";
  out += entity.elementName();
  out += '>';
}

// What is written in place of a top-level attachments entity: under a
// schema specification with an inner attachments group that group, else the
// entity itself. Null when there is nothing to write.
const Entity* attachmentsToWrite(const Entity& root, bool innerAttachments) {
  if (!innerAttachments) {
    return &root;
  }
  // The first inner group in sorted order takes the place of the outer one, whose own tags and
  // other children are not written.
  for (const auto& child : root.childList()) {
    if (isAttachments(child->fullName())) {
      return child.get();
    }
  }
  return nullptr;
}

}  // namespace

// RABE output is switched on by the annotation being present in the model, whatever value it
// holds.
QXMLWriterInternal::QXMLWriterInternal(const IMetaDatenartVZApp& model)
    : model_(&model),
      rootGroupLevelAsRoot_(isQXMLRootGroupLevelAsRoot(model)),
      rootElementName_(getQXMLRootElementName(model)),
      anhaengeVersion_(getAnhaengeVersion(model)),
      rabeEnabled_(!model
                        .getWertParams(std::string(ModelKeys::KEY_Annotation),
                                       {boost::any(std::string(QXMLWriter::kRabeAnnotation))})
                        .empty()),
      version_(boost::any_cast<std::string>(model.getWert(std::string(ModelKeys::KEY_AppVersion)))) {}

QXMLWriterInternal::~QXMLWriterInternal() = default;

void QXMLWriterInternal::collect(const IDaten& daten, void* userData) {
  const std::unique_ptr<IDatenIterator> entries(daten.createIterator());
  for (; entries->hasNext(); entries->next()) {
    const IIdentifier& identifier = *entries->getIdentifier();
    const std::string& name = identifier.getName();
    // Asked before the indices are looked at, so that a container entry without indices is
    // skipped, not refused.
    if (!isWritten(name)) {
      continue;
    }
    if (identifier.getIndices().empty()) {
      throw std::invalid_argument("The field identifier '" + name + "' has no indices.");
    }
    rootFor(name, identifier.getIndices().front(), userData).addChild(identifier);
  }
}

bool QXMLWriterInternal::isWritten(const std::string& name) {
  const auto known = writtenByName_.find(name);
  if (known != writtenByName_.end()) {
    return known->second;
  }
  bool written = false;
  // The container lookup comes first, so a name known as a container is left out without asking
  // for a field. An unknown name throws before anything is remembered for it.
  if (lookUp<const IMetaContainer*>(*model_, ModelKeys::KEY_MetaContainer, name) == nullptr) {
    const IMetaFeld* field = lookUp<const IMetaFeld*>(*model_, ModelKeys::KEY_MetaFeld, name);
    if (field == nullptr) {
      throw std::invalid_argument("The field identifier '" + name + "' is not modelled in the meta data.");
    }
    written = !isTransientField(*field);
  }
  writtenByName_.emplace(name, written);
  return written;
}

Entity& QXMLWriterInternal::rootFor(const std::string& name, int firstIndex, void* userData) {
  // Up to, not including, the second '/': "/Anmeldungssteuern" of every path
  // below it.
  const std::string_view rootPath = std::string_view(name).substr(0, name.find('/', 1));
  const std::span<const int> rootIndices(&firstIndex, 1);
  if (lastRoot_ != nullptr && lastRoot_->isGroup(rootPath, rootIndices)) {
    return *lastRoot_;
  }
  RtInternalIdentifier key(std::string(rootPath), {firstIndex}, INDEX_NONE);
  auto root = roots_.find(key);
  if (root == roots_.end()) {
    std::string segment = firstPathSegment(key.getName());
    // With the root group level as root, main entities are written under the root element name,
    // while their full name keeps the real path that sorting and isAttachments go by.
    std::string elementName =
        rootGroupLevelAsRoot_ && segment != QXMLWriter::kAttachmentsName ? rootElementName_ : std::move(segment);
    auto entity = std::make_unique<Entity>(std::string(rootPath), std::move(elementName), nullptr,
                                           std::vector<int>{firstIndex}, userData);
    root = roots_.emplace(std::move(key), std::move(entity)).first;
  }
  // The map holds the entities by unique_ptr, so this pointer and those in sortedRoots_ stay valid
  // while further roots are added.
  lastRoot_ = root->second.get();
  return *lastRoot_;
}

void QXMLWriterInternal::orderAndCheck() {
  const std::vector<std::string> topOrder = pathNames<IMetaContainer>(*model_, ModelKeys::KEY_ContainerListe);
  const std::vector<std::string> noFields;
  sortedRoots_.clear();
  for (const auto& root : roots_) {
    sortedRoots_.push_back(root.second.get());
  }
  EntityComparator(&topOrder, &noFields).sort(sortedRoots_);
  checkGaps(sortedRoots_);
}

EntityComparator QXMLWriterInternal::comparatorFor(const std::string& groupPath) {
  auto containers = containerOrderCache_.find(groupPath);
  if (containers == containerOrderCache_.end()) {
    const auto* container = lookUp<const IMetaContainer*>(*model_, ModelKeys::KEY_MetaContainer, groupPath);
    if (container == nullptr) {
      throw std::invalid_argument("The group '" + groupPath + "' is not modelled in the meta data.");
    }
    containers = containerOrderCache_
                     .emplace(groupPath, pathNames<IMetaContainer>(*container, ContainerKeys::KEY_ContainerListe))
                     .first;
    fieldOrderCache_.emplace(groupPath, pathNames<IMetaFeld>(*container, ContainerKeys::KEY_FelderListe));
  }
  // The comparator is given pointers into the caches. They hold while deeper groups add entries,
  // because std::map does not move its elements. Both caches are filled under the same path, which
  // is what at() relies on.
  return EntityComparator(&containers->second, &fieldOrderCache_.at(groupPath));
}

template <typename EntityPointers>
void QXMLWriterInternal::checkGaps(const EntityPointers& entities) {
  // Keyed by full name, so that the offenders of one level are reported in
  // byte order of their names.
  std::map<std::string_view, std::vector<int>> lastIndices;
  for (const auto& pointer : entities) {
    Entity& entity = *pointer;
    lastIndices[entity.fullName()].push_back(entity.lastIndex());
    // Field entities are passed over: comparatorFor would throw for a path that names no
    // container.
    if (!entity.isValueEntity()) {
      entity.sortChildren(comparatorFor(entity.fullName()));
      // Runs before this level's own numbers are checked, so a gap further down is reported ahead
      // of one here.
      checkGaps(entity.childList());
    }
  }
  // Siblings "/A/B" numbered 1 and 3 throw with "/A/B" in the message. The same path under another
  // parent is counted in a call of its own.
  for (const auto& [fullName, numbers] : lastIndices) {
    if (!numberedOneToN(numbers)) {
      throw std::invalid_argument("The given data contains gaps (see " + std::string(fullName) + ").");
    }
  }
}

std::string QXMLWriterInternal::writeQXMLDocument(const IDaten& daten, const IRabeDaten* rabeDaten,
                                                  const WriteParameter& parameter) const {
  // The text is built from sortedRoots_, so without orderAndCheck before it the result would be
  // just an empty root element with its attributes.
  const std::string specificationVersion = getQXMLSchemaSpecificationVersion(*model_);
  // With an unset or flat specification version the attachments group is written as filed;
  // otherwise the inner group replaces it and gets the attachments namespace instead of the data
  // one.
  const bool innerAttachments =
      !specificationVersion.empty() && specificationVersion != QXMLWriter::kFlatAttachmentsVersion;
  const std::string dvlNamespace = getDVLNamespace(*model_);
  const std::string dataNamespaceAttribute = dvlNamespace.empty() ? "" : attribute("xmlns", dvlNamespace);
  const std::string attachmentsAttributes =
      (innerAttachments ? attribute("xmlns", getAnhaengeNamespace(*model_)) : dataNamespaceAttribute) +
      attribute("version", anhaengeVersion_);

  // A null pointer here switches off all three RABE attributes at once: the two ids on the root
  // and referenzId on the values.
  const IRabeDaten* writtenRabeDaten = rabeEnabled_ ? rabeDaten : nullptr;
  std::string rootAttributes = dataNamespaceAttribute + attribute("version", version_);
  if (writtenRabeDaten != nullptr) {
    const std::string rabeId = writtenRabeDaten->getRabeId();
    if (!rabeId.empty()) {
      appendAttribute(rootAttributes, "rabeId", rabeId);
    }
    const std::string verifikationsId = writtenRabeDaten->getVerifikationsId();
    if (!verifikationsId.empty()) {
      appendAttribute(rootAttributes, "verifikationsId", verifikationsId);
    }
  }

  // Only the first element of each part carries the part's attributes.
  const DocumentContext context{daten, writtenRabeDaten, parameter.escapeValues};
  std::string mainText;
  std::string attachmentsText;
  for (const Entity* root : sortedRoots_) {
    if (!isAttachments(root->fullName())) {
      // mainText is empty only before the first main entity, since writeEntity writes at least its
      // tags. Without the root group level as root, the attributes are left for the wrapper below.
      const bool first = mainText.empty() && rootGroupLevelAsRoot_;
      writeEntity(*root, context, first ? std::string_view(rootAttributes) : std::string_view(), mainText);
    } else if (const Entity* attachments = attachmentsToWrite(*root, innerAttachments)) {
      const bool first = attachmentsText.empty();
      writeEntity(*attachments, context, first ? std::string_view(attachmentsAttributes) : std::string_view(),
                  attachmentsText);
    }
  }
  // Otherwise the first main entity already is the root element. For a root element D and groups G
  // and H with the setting off, D encloses both; with the setting on and no main data, D is
  // written with its attributes and no content.
  if (!rootGroupLevelAsRoot_ || mainText.empty()) {
    mainText = "<" + rootElementName_ + rootAttributes + ">" + mainText + "</" + rootElementName_ + ">";
  }
  // The attachments follow the main element as a sibling, not inside it.
  return mainText + attachmentsText;
}

}  // namespace kelbonrules_54_0::detail
