// Plays every sound of the game: one looping music track and one-shot clips on three effect
// channels (general effects, the girl's voice, the boy's voice), named by SoundType; checks the
// player's settings first; and plays haptic feedback.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/handle.h"
#include "foundation/core/singleton.h"
#include "state/sound_class.h"
#include "state/sound_type.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

class SoundManager : public Quillary::Singletons::PersistentSingleton<SoundManager> {
 public:
  // The list of sound types and their clip files that a bare manager reads.
  static constexpr std::string_view kSoundListPath = "data/sounds.json";

  // Authored. A source left empty is made on this object at creation; a list left empty is read
  // from kSoundListPath.
  engine::Handle<engine::AudioSource> music;
  engine::Handle<engine::AudioSource> sfx;
  engine::Handle<engine::AudioSource> sfx1;  // the girl's voice
  engine::Handle<engine::AudioSource> sfx2;  // the boy's voice
  std::vector<SoundClass> listSound;

  void Awake() override;
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

  // Loops the type's clip on the music source, if it has a clip and music is on.
  void PlayMusic(SoundType sound);
  // Music on again: the background track the first time, else the music source goes on.
  void PlayMusic();
  void PauseMusic();
  // One-shots over whatever the channel plays, if the type has a clip and sound is on.
  void PlaySfx(SoundType sound);
  void PlaySfxGirl(SoundType sound);
  void PlaySfxBoy(SoundType sound);
  // Stops the three effect channels; the music goes on.
  void StopSound();
  // Takes the clip off the boy's channel.
  void Stop();
  // One medium tap, if vibration is on.
  void PlayVibrate();
  // Whether the type has a clip; logs the miss otherwise.
  bool CheckNull(SoundType sound);

  // Reads a list of {"type": name, "clip": asset path} entries, in order. A clip whose file is
  // not there is left empty; an unknown type is logged as an error and skipped. Throws
  // AssetError when the file is missing or no such list.
  static std::vector<SoundClass> LoadSoundList(std::string_view asset_path = kSoundListPath);

 private:
  void MakeMissingSources();
  void FillDictionary();
  // Plays a one-shot of the type on a source, after the clip check and the sound setting.
  void PlayOneShotOn(engine::AudioSource& source, SoundType sound);

  std::map<SoundType, std::shared_ptr<const engine::AudioClip>> dictSound;
  bool dictionary_filled_ = false;
  bool _playMusic = false;  // music was started by type once
};
