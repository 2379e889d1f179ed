#include "state/sound_manager.h"

#include "engine/assets/asset_paths.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "services/services.h"
#include "state/game_base.h"

#include "engine/assets/data_node.h"

#include <filesystem>

namespace {

// Music sits under the voices and effects.
constexpr float kMusicVolume = 0.6f;

// The clip of a list entry; empty while its file has not been made (the type then plays
// nothing and says so). A file that is there but broken is an AssetError.
std::shared_ptr<const engine::AudioClip> LoadClip(const std::string& path, SoundType type) {
  if (path.empty() || !std::filesystem::exists(engine::AssetPath(path))) return nullptr;
  return engine::AudioClip::Load(path, std::string(SoundTypeName(type)));
}

}  // namespace

void SoundManager::Awake() {
  PersistentSingleton::Awake();
  if (&Instance() != this) return;  // a later copy, about to go
  MakeMissingSources();
}

void SoundManager::Start() {
  FillDictionary();
  PlayMusic(SoundType::Background);
  services::Current().Haptics().SetEnabled(GameBase::IsVibrateOn());
}

void SoundManager::OnCloned(const engine::CloneMap& map) {
  for (auto* source : {&music, &sfx, &sfx1, &sfx2}) map.Remap(*source);
}

void SoundManager::PlayMusic(SoundType sound) {
  if (!CheckNull(sound) || !GameBase::IsMusicOn()) return;
  music->SetClip(dictSound.at(sound));
  music->SetLoop(true);
  music->Play();
  _playMusic = true;
}

void SoundManager::PlayMusic() {
  if (!GameBase::IsMusicOn()) return;
  if (!_playMusic) {
    PlayMusic(SoundType::Background);
  } else if (music->IsPaused()) {
    music->UnPause();
  } else if (!music->IsPlaying()) {
    music->Play();
  }
}

void SoundManager::PauseMusic() {
  if (music->IsPlaying()) music->Pause();
}

void SoundManager::PlaySfx(SoundType sound) { PlayOneShotOn(*sfx, sound); }
void SoundManager::PlaySfxGirl(SoundType sound) { PlayOneShotOn(*sfx1, sound); }
void SoundManager::PlaySfxBoy(SoundType sound) { PlayOneShotOn(*sfx2, sound); }

void SoundManager::StopSound() {
  sfx->Stop();
  sfx1->Stop();
  sfx2->Stop();
}

void SoundManager::Stop() {
  if (!sfx2->Clip()) return;
  sfx2->SetClip(nullptr);
  sfx2->SetLoop(false);
}

void SoundManager::PlayVibrate() {
  if (!GameBase::IsVibrateOn()) return;
  services::Haptics& haptics = services::Current().Haptics();
  // The setting may have been switched on after start, when the haptics were switched off.
  haptics.SetEnabled(true);
  haptics.Play(services::HapticImpact::Medium);
}

bool SoundManager::CheckNull(SoundType sound) {
  FillDictionary();
  const auto found = dictSound.find(sound);
  if (found == dictSound.end()) {
    engine::log::Info("Miss key sound {}", SoundTypeName(sound));
    return false;
  }
  if (!found->second) {
    engine::log::Info("Miss audio {}", SoundTypeName(sound));
    return false;
  }
  return true;
}

void SoundManager::MakeMissingSources() {
  for (auto* source : {&music, &sfx, &sfx1, &sfx2}) {
    if (!*source) *source = &Owner().AddComponent<engine::AudioSource>();
  }
  music->SetVolume(kMusicVolume);
}

// Filled once, at start or at the first play before it (a manager made by a look-up is used at
// once): the first entry of a type wins.
void SoundManager::FillDictionary() {
  if (dictionary_filled_) return;
  dictionary_filled_ = true;
  // Decoding every clip takes a while: it waits for the first frame's start, not creation, so
  // the window shows the loading screen first.
  if (listSound.empty()) listSound = LoadSoundList();
  for (const SoundClass& entry : listSound) dictSound.try_emplace(entry.SoundType, entry.AudioClip);
}

void SoundManager::PlayOneShotOn(engine::AudioSource& source, SoundType sound) {
  if (!CheckNull(sound) || !GameBase::IsSoundOn()) return;
  source.PlayOneShot(dictSound.at(sound));
}

std::vector<SoundClass> SoundManager::LoadSoundList(std::string_view asset_path) {
  const engine::DataNode entries = engine::DataNode::Load(asset_path);
  std::vector<SoundClass> list;
  for (const engine::DataNode& entry : entries.Array()) {
    const engine::DataNode name = entry["type"];
    const std::optional<SoundType> type = SoundTypeFromName(name.String());
    if (!type) {
      throw engine::AssetError(entry.Source(), name.Path(), "no sound type " + name.String());
    }
    list.push_back({*type, LoadClip(entry.String("clip", ""), *type)});
  }
  return list;
}
