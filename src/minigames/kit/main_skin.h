// Dresses a character: shows the outfit object of its skin, gives the body that skin's look,
// swaps the body texture for the hot and ice-cream states, follows the player's skin choice
// (the girl only; the boy always wears skin 201), and lets a screen try a skin on without
// storing it. While a skin is shown the character is nudged into its "ChangeSkin" pose every
// eight seconds.
//
// The set-up (the stored skin and the listener) runs at creation, or at the first call that
// needs it if that comes earlier, never again: a character shown and driven in one call is
// dressed, and a skin tried on before its first frame stays on.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "foundation/core/event_types.h"
#include "minigames/kit/charactor.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SkinnedMeshRenderer;
}
class MainAnimationController;
class SkinConfig;
struct SkinData;

// One outfit of a character.
struct SkinMain {
  engine::Handle<engine::GameObject> Skin;  // shown while this skin is worn
  int Id = 0;                               // the catalogue's SkinData Id
  std::string mat;  // the body's look for this skin, a texture; empty keeps the body's own
};

class MainSkin : public engine::Behaviour<MainSkin> {
 public:
  // The boy's one outfit.
  static constexpr int kMaleSkinId = 201;
  static constexpr float kChangeSkinPeriod = 8;

  std::vector<SkinMain> dictSkin;
  engine::Handle<engine::SkinnedMeshRenderer> body;
  engine::Handle<MainAnimationController> mainAnimation;
  Charactor charactor = Charactor::Female;
  int skinIndex = 0;
  // The catalogue the textures come from; empty: the scene root's.
  std::shared_ptr<const SkinConfig> skinConfig;

  const std::vector<SkinMain>& DictSkin() const { return dictSkin; }

  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  void ChangeSkin();
  // Shows another skin; skinIndex and the stored skin stay as they are.
  void TrySkin(int skinId);
  void OnChangeSkin(Quillary::Observer::EventTypes type, const std::any& data);
  void StartAnimChangeSkin();
  void SetupNormalTexture();
  void SetupHotTexture();
  void SetupIceCreamTexture();

 private:
  void SetUpOnce();
  void Show(int skinId);
  // The catalogue entry of the current skin for this kind of character; logged when missing.
  const SkinData* CatalogueEntry(bool male_list) const;
  const SkinConfig* Catalogue() const;
  void SetBodyTexture(std::string SkinData::*texture, bool male_list);

  bool set_up_ = false;
  bool listening_ = false;
};
