/*
 * Dresses a character: it switches outfit objects, sets the body texture and repeats a
 * "ChangeSkin" animation trigger. The public entry points run SetUpOnce first, so they work before
 * Awake. skinIndex is the worn skin, fixed for the male and updated by the WomenChangeSkin event
 * for others; the texture setters look it up in a skin catalogue.
 */
#include "minigames/kit/main_skin.h"

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/core/log.h"
#include "foundation/core/event_dispatcher.h"
#include "foundation/startup/root_view.h"
#include "minigames/kit/charactor_anim.h"
#include "state/game_base.h"
#include "state/skin_config.h"

using Quillary::Observer::EventDispatcher;
using Quillary::Observer::EventTypes;

void MainSkin::Awake() { SetUpOnce(); }

void MainSkin::SetUpOnce() {
  if (set_up_) return;
  // Set before the ChangeSkin call below, which calls SetUpOnce again and would otherwise recurse
  // without end.
  set_up_ = true;
  skinIndex = GameBase::CurrentSkinMain();
  if (charactor == Charactor::Male) {
    skinIndex = kMaleSkinId;
  } else {
    EventDispatcher::AddListener(EventTypes::WomenChangeSkin,
                                 EventDispatcher::Listener(this, &MainSkin::OnChangeSkin));
    listening_ = true;
  }
  ChangeSkin();
}

void MainSkin::OnDestroy() {
  // A listener outliving its object would be called on freed memory.
  if (listening_) {
    EventDispatcher::RemoveListener(EventTypes::WomenChangeSkin,
                                    EventDispatcher::Listener(this, &MainSkin::OnChangeSkin));
  }
}

void MainSkin::OnCloned(const engine::CloneMap& map) {
  for (SkinMain& skin : dictSkin) map.Remap(skin.Skin);
  map.Remap(body);
  map.Remap(mainAnimation);
  // The copy is a character of its own: it sets itself up when it is created.
  set_up_ = false;
  // The copy has not registered a listener yet, so it must not try to remove one if destroyed
  // before its own set-up.
  listening_ = false;
}

void MainSkin::ChangeSkin() {
  SetUpOnce();
  Show(skinIndex);
}

// Shows a skin without storing it: skinIndex stays, so a later ChangeSkin returns to the worn skin
// and the texture setters still use that one.
void MainSkin::TrySkin(int skinId) {
  SetUpOnce();
  Show(skinId);
}

void MainSkin::Show(int skinId) {
  for (const SkinMain& skin : dictSkin) {
    // An id that matches no entry hides every outfit in the list and leaves the body texture
    // alone.
    const bool worn = skin.Id == skinId;
    if (engine::GameObject* outfit = skin.Skin.TryGet()) outfit->SetActive(worn);
    if (worn && !skin.mat.empty() && body) body->SetTexture(skin.mat);
  }
  if (!mainAnimation) return;
  mainAnimation->SetBool("ChangeAnimHome", false);
  // One repeating nudge a character: a new skin restarts it rather than adding another.
  CancelInvoke();
  // The first nudge comes at once, since the repeating call waits a full period before its first
  // run.
  StartAnimChangeSkin();
  InvokeRepeating([this] { StartAnimChangeSkin(); }, kChangeSkinPeriod, kChangeSkinPeriod);
}

void MainSkin::OnChangeSkin(EventTypes, const std::any& data) {
  // The cast succeeds only if the event carries exactly an int; another integer type gives null
  // and the current skin is kept.
  if (const int* id = std::any_cast<int>(&data)) {
    skinIndex = *id;
  } else {
    engine::log::Error("{}: WomenChangeSkin without a skin id", Owner().Path());
    return;
  }
  ChangeSkin();
}

void MainSkin::StartAnimChangeSkin() {
  if (mainAnimation) mainAnimation->SetTrigger("ChangeSkin");
}

const SkinConfig* MainSkin::Catalogue() const {
  // A catalogue set on this object wins over the one shared through RootView, whose instance is
  // asked for only once it is known to exist.
  if (skinConfig) return skinConfig.get();
  if (RootView::IsExist() && RootView::Instance().skinConfig) {
    return RootView::Instance().skinConfig.get();
  }
  return nullptr;
}

const SkinData* MainSkin::CatalogueEntry(bool male_list) const {
  const SkinConfig* catalogue = Catalogue();
  if (!catalogue) {
    engine::log::Error("{}: no skin catalogue", Owner().Path());
    return nullptr;
  }
  const SkinData* entry =
      male_list ? catalogue->GetMaleSkinData(skinIndex) : catalogue->GetSkinData(skinIndex);
  if (!entry) engine::log::Error("{}: skin {} is not in the catalogue", Owner().Path(), skinIndex);
  return entry;
}

// `texture` names which SkinData field to apply, so the variants share one lookup. Set-up must
// come first because the lookup reads skinIndex.
void MainSkin::SetBodyTexture(std::string SkinData::*texture, bool male_list) {
  SetUpOnce();
  const SkinData* entry = CatalogueEntry(male_list);
  if (!entry) return;
  if (!body) {
    engine::log::Error("{}: no body to dress", Owner().Path());
    return;
  }
  body->SetTexture(entry->*texture);
}

void MainSkin::SetupNormalTexture() {
  // Any character other than Female is looked up in the male list.
  SetBodyTexture(&SkinData::texture, charactor != Charactor::Female);
}

void MainSkin::SetupHotTexture() {
  SetBodyTexture(&SkinData::textureHot, charactor != Charactor::Female);
}

void MainSkin::SetupIceCreamTexture() { SetBodyTexture(&SkinData::textureIceCream, true); }
