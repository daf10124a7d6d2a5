// One element of the document tree that the data writer builds from a
// block's values.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules-runtime/core/RtInternalIdentifier.hpp"

namespace kelbonrules_54_0 {

class IIdentifier;

namespace detail {

class EntityComparator;

// A group element (no value identifier) or a value element (the identifier
// of its data entry). Groups own their children; identifiers are borrowed
// from the data, which must outlive the entity.
class Entity {
 public:
  // The top-level form: the element name is given. indices must not be empty
  // (std::invalid_argument otherwise).
  Entity(std::string&& fullName, std::string&& elementName, const IIdentifier* valueIdentifier,
         std::vector<int>&& indices, void* userData);
  // The element name is the full name's part after its last '/' (the whole
  // name when it has none).
  Entity(std::string&& fullName, const IIdentifier* valueIdentifier, std::vector<int>&& indices, void* userData);
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  // Files the identifier below this entity: a value child when its name has
  // no further '/' after this entity's full name, else below the group child
  // of the next path level and of the identifier's leading indices (one more
  // than this entity has), made when it is missing. The identifier must carry
  // at least one index and must outlive the entity. A name that does not
  // begin with the full name throws std::invalid_argument "Wrong call to
  // addChild. Fullname: '<full name>', Child: '<name>'.".
  void addChild(const IIdentifier& identifier);

  // Brings the children into the comparator's order; equivalent children keep
  // their order of creation. Exceptions of the comparator pass and leave the
  // children as they were.
  void sortChildren(const EntityComparator& comparator);

  // Whether this is the group entity of that name and those indices.
  bool isGroup(std::string_view name, std::span<const int> indices) const;

  const std::string& fullName() const { return fullName_; }
  const std::string& elementName() const { return elementName_; }
  // In creation order, after sortChildren in document order.
  const std::vector<std::unique_ptr<Entity>>& childList() const { return childList_; }
  // The repetition numbers of the element's path levels; never empty.
  const std::vector<int>& indices() const { return indices_; }
  int lastIndex() const { return indices_.back(); }
  bool isValueEntity() const { return valueIdentifier_ != nullptr; }
  // Null for a group.
  const IIdentifier* valueIdentifier() const { return valueIdentifier_; }
  // The caller's value handed to the write; it has no effect on the document.
  void* userData() const { return userData_; }

 private:
  Entity* groupChild(std::string_view name, std::span<const int> indices);

  std::string fullName_;
  // Lookup of the group children by (path, indices); value children are
  // never looked up and so are not kept here. childList_ owns them all.
  std::map<RtInternalIdentifier, Entity*> children_;
  std::vector<std::unique_ptr<Entity>> childList_;
  // The group child found last: the entries of one group mostly come one
  // after the other, and this spares building a key to find it again.
  Entity* lastGroup_ = nullptr;
  const IIdentifier* valueIdentifier_;
  std::vector<int> indices_;
  void* userData_;
  std::string elementName_;
};

}  // namespace detail
}  // namespace kelbonrules_54_0
