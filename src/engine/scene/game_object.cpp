/*
 * Keeps the object tree, in which a parent owns its children and a scene owns its roots. A move
 * takes the owning pointer out with Detach and stores it in the new place, so the object keeps its
 * address and its handles stay good. The world is told of changes to tags, components and
 * activity, the last only for objects that are no longer dormant.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/scene.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  // Children and components go first, so their handles are empty before this one's.
  children_.clear();
  components_.clear();
}

Scene* GameObject::GetScene() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->scene_;
}

void GameObject::SetTag(std::string tag) {
  if (tag == tag_) return;
  std::string old = std::move(tag_);
  tag_ = std::move(tag);
  world_->TagChanged(*this, old);
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

GameObject& GameObject::CreateChild(std::string name) {
  auto child = std::make_unique<GameObject>(*world_, std::move(name));
  child->parent_ = this;
  GameObject& made = *child;
  children_.push_back(std::move(child));
  return made;
}

std::unique_ptr<GameObject> GameObject::Detach() {
  if (parent_) {
    auto& siblings = parent_->children_;
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const auto& child) { return child.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*found);
    // The slot is empty by now, so erasing it destroys nothing; the object lives on in `self`.
    siblings.erase(found);
    parent_ = nullptr;
    return self;
  }
  return scene_->Release(*this);
}

void GameObject::SetParent(GameObject* parent, bool keep_world_placement) {
  if (parent == parent_) return;
  const bool was_active = ActiveInHierarchy();
  const Vec3 position = transform_.Position();
  const Quat rotation = transform_.Rotation();
  // Found before Detach, since a detached child has neither a parent nor a scene of its own to
  // ask.
  Scene* scene = GetScene();
  std::unique_ptr<GameObject> self = Detach();
  if (parent) {
    parent_ = parent;
    scene_ = nullptr;
    parent->children_.push_back(std::move(self));
  } else {
    scene->Adopt(std::move(self));
  }
  transform_.Invalidate();
  transform_.stale_ = true;
  if (keep_world_placement) {
    // Placement was read under the old parent and is set again now that the new one is in place.
    transform_.SetPosition(position);
    transform_.SetRotation(rotation);
  }
  if (!dormant_) world_->ActivityChanged(*this, was_active);
}

size_t GameObject::SiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : GetScene()->roots_;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return i;
  }
  return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
  auto& siblings = parent_ ? parent_->children_ : GetScene()->roots_;
  const size_t from = SiblingIndex();
  std::unique_ptr<GameObject> self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<long>(from));
  // The index counts the list without this object: in A, B, C, moving A to 1 gives B, A, C.
  // SetAsLastSibling passes 3 there, which is cut to 2.
  index = std::min(index, siblings.size());
  siblings.insert(siblings.begin() + static_cast<long>(index), std::move(self));
}

void GameObject::SetAsLastSibling() {
  const auto& siblings = parent_ ? parent_->children_ : GetScene()->roots_;
  SetSiblingIndex(siblings.size());
}

GameObject* GameObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->name_ != head) continue;
    if (slash == std::string_view::npos) return child.get();
    // A dead end does not stop the search, since siblings may share a name: for "a/b", a second
    // "a" is tried when the first has no "b".
    if (GameObject* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (GameObject* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* at = this; at; at = at->parent_) {
    if (!at->active_self_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (active == active_self_) return;
  const bool was_active = ActiveInHierarchy();
  active_self_ = active;
  // Under a hidden parent the flag changes but the activity does not; the earlier state lets the
  // world compare.
  if (!dormant_) world_->ActivityChanged(*this, was_active);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component& added = *component;
  components_.push_back(std::move(component));
  // Remembered answers include "none", which the new component may have made untrue.
  found_.clear();
  world_->ComponentAdded(added);
}

}  // namespace engine
