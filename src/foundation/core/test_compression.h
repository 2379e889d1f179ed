// An empty component, kept so that scenes that carry it still load: it does nothing before its
// first frame or in any frame.
#pragma once

#include "engine/scene/component.h"

class TestCompression : public engine::Behaviour<TestCompression> {
 public:
  void Start() override {}
  void Update() override {}
};
