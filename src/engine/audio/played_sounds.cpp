#include "engine/audio/played_sounds.h"

#include <utility>
#include <vector>

namespace engine::audio {
namespace {

struct Listeners {
  int next_id = 1;
  std::vector<std::pair<int, PlayListener>> entries;
};

Listeners& All() {
  static Listeners listeners;
  return listeners;
}

}  // namespace

int AddPlayListener(PlayListener listener) {
  Listeners& all = All();
  all.entries.emplace_back(all.next_id, std::move(listener));
  return all.next_id++;
}

void RemovePlayListener(int id) {
  std::erase_if(All().entries, [id](const auto& entry) { return entry.first == id; });
}

void TellPlayed(const PlayedSound& played) {
  // Copy first: a listener may add or remove listeners while it is being called.
  const auto snapshot = All().entries;
  for (const auto& [id, listener] : snapshot) listener(played);
}

}  // namespace engine::audio
