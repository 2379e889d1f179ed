// The bonus arrow of the win screen: it swings from side to side, and the last box it entered
// picks the coin multiplier that a rewarded ad pays out. Before it has entered any box it offers
// the outer boxes' multiplier, so the bonus never takes the level's coins back.
#pragma once

#include "engine/scene/component.h"

#include <string_view>

class ArrowWinPopup : public engine::Behaviour<ArrowWinPopup> {
 public:
  // The multiplier of the outer boxes, where the arrow's swing begins and ends.
  static constexpr int kOuterMultiplier = 2;

  int countMoveArrow = 0;  // bounces so far, never reset
  float boundArrowX = 350;
  float speed = 1500;
  int indexBonusMoney = kOuterMultiplier;

  // One frame's swing along the arrow's own x axis, turning at the bounds.
  void MoveArrow();
  // The multiplier of the last box entered (the win screen reads the field itself).
  int GetIndexBonusMoney() const { return indexBonusMoney; }
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  // The multiplier of a box by its object's name; 0 for anything that is no box.
  static int MultiplierOf(std::string_view box);
};
