/*
 * Runs a fruit card from tap to removal: Setup fills it, a tap moves the shared MiniGame1::State
 * from Wait to Load, and when the card has shrunk away the game gets its index and the card is
 * destroyed.
 */
#include "minigames/kit/fruit_item.h"

#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "minigames/mini_game1/mini_game1.h"

using Tovima::Minigame::MiniGame1;
using Tovima::Minigame::MiniGameState;

void FruitItem::Awake() {
  if (engine::Button* button = btn.TryGet()) button->AddListener([this] { OnBtnClick(); });
}

void FruitItem::OnCloned(const engine::CloneMap& map) {
  map.Remap(icon);
  map.Remap(btn);
}

void FruitItem::Setup(const engine::Sprite& picture, int i) {
  if (engine::Button* button = btn.TryGet()) button->interactable = true;
  if (engine::Image* image = icon.TryGet()) image->sprite = picture;
  index = i;
}

void FruitItem::OnBtnClick() {
  // One card at a time, and only while the game waits for a pick.
  if (MiniGame1::State != MiniGameState::Wait) return;
  if (engine::Button* button = btn.TryGet()) button->interactable = false;
  // Set before the animation, so that another card tapped during its 0.4 s (two steps of 0.2 s)
  // fails the Wait check.
  MiniGame1::State = MiniGameState::Load;
  engine::tween::Sequence()
      .Append(engine::tween::Scale(Owner(), kPopScale, kPopSeconds))
      .Append(engine::tween::Scale(Owner(), 0, kPopSeconds))
      .OnComplete([this] {
        // The index is read from this card, so it is handed over before the card is destroyed.
        if (MiniGame1* game = MiniGame1::i.TryGet()) game->OnChoose(index);
        GetWorld().Destroy(Owner());
      })
      .SetTarget(Owner());
}
