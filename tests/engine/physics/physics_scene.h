// A world with short ways to place colliders and to step the physics, and a component that
// writes down every trigger and pointer call its object hears, as "Self call Other".
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {

class Recorder : public Behaviour<Recorder> {
 public:
  std::vector<std::string>* heard = nullptr;

  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
  void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }
  void OnMouseDown() override { Note("down"); }
  void OnMouseDrag() override { Note("drag"); }
  void OnMouseUp() override { Note("up"); }
  void OnMouseEnter() override { Note("enter"); }
  void OnMouseExit() override { Note("exit"); }

 private:
  void Note(const std::string& what, const Component& other) {
    Note(what + " " + other.Owner().Name());
  }
  void Note(const std::string& what) { heard->push_back(Owner().Name() + " " + what); }
};

class PhysicsScene : public ::testing::Test {
 protected:
  // One frame, one physics step.
  static constexpr float kStep = Clock::kFixedStep;

  PhysicsWorld& Physics() { return PhysicsWorld::Of(world); }

  // An object at a place, with a recorder, wired by `build` before it wakes.
  template <class Build>
  GameObject& Place(const std::string& name, const Vec3& at, const Build& build) {
    return world.Spawn(name, nullptr, [&](GameObject& made) {
      made.GetTransform().SetPosition(at);
      made.AddComponent<Recorder>().heard = &heard;
      build(made);
    });
  }

  GameObject& Box(const std::string& name, const Vec3& at, const Vec3& size = {1, 1, 1},
                  bool trigger = false) {
    return Place(name, at, [&](GameObject& made) {
      auto& box = made.AddComponent<BoxCollider>();
      box.size = size;
      box.is_trigger = trigger;
    });
  }

  GameObject& Ball(const std::string& name, const Vec3& at, float radius = 0.5f,
                   bool trigger = false) {
    return Place(name, at, [&](GameObject& made) {
      auto& sphere = made.AddComponent<SphereCollider>();
      sphere.radius = radius;
      sphere.is_trigger = trigger;
    });
  }

  void Steps(int count) {
    for (int i = 0; i < count; ++i) world.Tick(kStep);
  }
  // What was heard from now until the next call.
  std::vector<std::string> TakeHeard() {
    std::vector<std::string> taken;
    taken.swap(heard);
    return taken;
  }

  // Before the world: its tear-down still tells of pairs that end.
  std::vector<std::string> heard;
  World world;
};

}  // namespace engine
