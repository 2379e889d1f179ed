// One entry of the sound manager's list: a sound type and its clip. The clip is empty where the
// list names a file that is not there (yet).
#pragma once

#include "engine/audio/audio_clip.h"
#include "state/sound_type.h"

#include <memory>

struct SoundClass {
  ::SoundType SoundType = ::SoundType::LeftOrRightGirl;
  std::shared_ptr<const engine::AudioClip> AudioClip;
};
