// A scene object: a name, a tag, a layer, a transform, components and children, all owned by
// the tree. Objects are built dormant and woken by World, so that fields are wired before any
// component's creation step runs.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Scene;
class World;

class GameObject : public Tracked {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  World& GetWorld() const { return *world_; }
  Scene* GetScene() const;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  // The names from the root down, joined by '/'.
  std::string Path() const;

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }

  // --- the tree
  GameObject* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  GameObject& Child(size_t index) const { return *children_.at(index); }
  // A new child, dormant until the world wakes it (at once if this object is awake and the
  // child is made through World::Spawn).
  GameObject& CreateChild(std::string name);
  // Moves this object under another (or to its scene's roots), keeping its world placement
  // unless told otherwise.
  void SetParent(GameObject* parent, bool keep_world_placement = true);
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsLastSibling();
  // A descendant by a path of child names, "a/b/c"; nullptr when there is none.
  GameObject* Find(std::string_view path) const;
  // The first descendant with this name, depth first, at any depth; for set-up, not per frame.
  GameObject* FindDescendant(std::string_view name) const;

  // --- activity
  bool ActiveSelf() const { return active_self_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool Dormant() const { return dormant_; }
  // A template stays dormant whatever wakes the tree it sits in: it is only ever copied, and its
  // copies are ordinary objects.
  void KeepAsTemplate() { template_ = true; }
  bool IsTemplate() const { return template_; }

  // --- components
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *made;
    Attach(std::move(made));
    return added;
  }
  void Attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T>
  T* GetComponent() const {
    const std::type_info& type = typeid(T);
    for (const Found& found : found_) {
      if (found.type == &type) return static_cast<T*>(found.component);
    }
    T* first = nullptr;
    for (const auto& component : components_) {
      first = dynamic_cast<T*>(component.get());
      if (first) break;
    }
    found_.push_back({&type, first});
    return first;
  }
  // This object first, then its descendants depth first; hidden ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (!include_inactive && !ActiveInHierarchy()) return nullptr;
    if (auto* found = GetComponent<T>()) return found;
    for (const auto& child : children_) {
      if (auto* found = child->GetComponentInChildren<T>(include_inactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, include_inactive);
    return found;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* at = this; at; at = at->parent_) {
      if (auto* found = at->GetComponent<T>()) return found;
    }
    return nullptr;
  }

 private:
  friend class World;
  friend class Scene;

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool include_inactive) const {
    if (!include_inactive && !ActiveInHierarchy()) return;
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const auto& child : children_) child->CollectInChildren(found, include_inactive);
  }
  std::unique_ptr<GameObject> Detach();

  World* world_;
  Scene* scene_ = nullptr;  // set on roots; children ask their root
  GameObject* parent_ = nullptr;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool dormant_ = true;
  bool template_ = false;
  bool destroying_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  // GetComponent's answers, by type, until the components change. The layout and the hit tests
  // ask every object on the canvas for its parts each frame, and a cast that fails is slow: it
  // compares the names of the types it passes.
  struct Found {
    const std::type_info* type;
    void* component;  // a T* of that type, or null for none
  };
  mutable std::vector<Found> found_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine
