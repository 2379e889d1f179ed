// A marker component with no behaviour, left on objects of authored scenes where a line was
// once to be drawn.
#pragma once

#include "engine/scene/component.h"

class DrawLine : public engine::Behaviour<DrawLine> {};
