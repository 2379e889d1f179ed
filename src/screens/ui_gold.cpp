/*
 * Keeps a text label in step with the coin balance. Enabling subscribes to balance changes and
 * shows the stored value at once; a change then starts a delayed count. currentTotalCoin holds the
 * number last shown, so a count starts from what the player sees. Disabling unsubscribes.
 */
#include "screens/ui_gold.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "foundation/core/event_dispatcher.h"
#include "state/game_base.h"

#include <algorithm>
#include <cmath>
#include <limits>

using Quillary::Observer::EventDispatcher;
using Quillary::Observer::EventTypes;

void UIGold::OnEnable() {
  textGold = Owner().GetComponentInChildren<engine::Text>(true);
  EventDispatcher::AddListener(EventTypes::GoldChanged,
                               EventDispatcher::Listener(this, &UIGold::OnGoldChanged));
  // Changes made while the component was disabled did not reach it, so the balance is read afresh
  // and shown without a count.
  currentTotalCoin = GameBase::TotalCoin();
  Show(currentTotalCoin);
}

void UIGold::OnDisable() {
  EventDispatcher::RemoveListener(EventTypes::GoldChanged,
                                  EventDispatcher::Listener(this, &UIGold::OnGoldChanged));
  // A count that has begun runs on; one still waiting is dropped.
  Sequence.Kill();
}

void UIGold::OnCloned(const engine::CloneMap& map) { map.Remap(textGold); }

void UIGold::OnGoldChanged(EventTypes, const std::any&) { UpdateCoinText(); }

void UIGold::UpdateCoinText() {
  // The target is read when the count starts, 0.8 seconds in, so coins added during the wait are
  // included. Going from 100 to 150, the label rests at 100, then climbs for 0.3 seconds.
  Sequence = engine::tween::Sequence()
                 .At(kCountDelay,
                     [this] {
                       // A float holds a large balance only roughly: no step of the count may pass
                       // the range of the balance, and the count ends on the balance itself.
                       engine::tween::To<float>(
                           [this] { return static_cast<float>(currentTotalCoin); },
                           [this](float at) {
                             currentTotalCoin = static_cast<int>(std::clamp<long>(
                                 std::lround(at), 0, std::numeric_limits<int>::max()));
                             Show(currentTotalCoin);
                           },
                           static_cast<float>(GameBase::TotalCoin()), kCountSeconds)
                           .SetTarget(Owner())
                           .OnComplete([this] {
                             // A float cannot hold 16777217 and gives 16777216; reading the
                             // balance again puts the exact number on the label.
                             currentTotalCoin = GameBase::TotalCoin();
                             Show(currentTotalCoin);
                           });
                     })
                 .SetTarget(Owner());
}

void UIGold::Show(int coins) {
  if (engine::Text* label = textGold.TryGet()) label->text = std::to_string(coins);
}
