// The burst of emoji faces at the end of a drink: six faces of the object's children fly out
// from its centre, three pictures twice each, good or bad ones from the catalogue, or the very
// bad face six times. They stay where they land until the game clears them.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"

#include <memory>
#include <vector>

class EmojiConfig;

class EmojiGeneration : public engine::Behaviour<EmojiGeneration> {
 public:
  // Faces thrown by one burst; each picture shows on two of them.
  static constexpr size_t kFaces = 6;
  static constexpr size_t kFacesPerPicture = 2;
  // How far a throw reaches: a point within this radius, jumped to twice and ended at ten times.
  static constexpr float kThrowRadius = 100;
  static constexpr float kJump = 2;
  static constexpr float kGlide = 8;

  int delay = 0;
  float durationNear = 0.5f;
  engine::Ease easeNear = engine::Ease::OutQuad;
  float scale = 1;
  std::shared_ptr<EmojiConfig> emojiConfig;
  std::vector<engine::Handle<engine::GameObject>> LstEmoji;
  bool init = false;

  void OnCloned(const engine::CloneMap& map) override;

  // Takes the children as faces, hidden, then throws a burst: good faces when status is true,
  // bad ones when false, the very bad face when verrybad.
  void Init(bool status, bool verrybad);
  void Setup(bool status, bool verrybad);
  void ClearListEmoji();

 private:
  void MoveCoin(engine::GameObject& face);
  // Moves the face by an offset from where it is, over a time, with easeNear.
  void MoveToNear(engine::GameObject& face, const engine::Vec2& offset, float seconds,
                  std::function<void()> done = {});
};
