/*
 * Keeps the mood as a step number and shows it through a face's height and picture. ChangeEmoji
 * alters the number first and lets tween callbacks change the picture afterwards, so Status can
 * run ahead of what is seen. Setup must come before the other calls, as it finds the image and
 * rect they work on.
 */
#include "minigames/kit/emoji_bar.h"

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

void EmojiBar::OnCloned(const engine::CloneMap& map) {
  map.Remap(emoji);
  map.Remap(emojiMax);
  map.Remap(emojiMin);
  map.Remap(_emoji);
  map.Remap(_pos);
}

void EmojiBar::Setup() {
  _status = kStartStep;
  if (!_init) {
    _init = true;
    if (emoji) {
      _emoji = emoji->GetComponent<engine::Image>();
      _pos = &engine::RectTransform::Of(*emoji);
    }
    if (emojiMax) emojiMax->SetActive(false);
    if (emojiMin) emojiMin->SetActive(false);
  }
  if (icons.size() < kIcons) {
    engine::log::Error("{}: {} mood faces of the {} needed", Owner().Path(), icons.size(), kIcons);
  }
  ChangeEmoji(0);
}

void EmojiBar::ShowIcon(int index) {
  if (index < 0 || static_cast<size_t>(index) >= icons.size()) {
    engine::log::Error("{}: no mood face {}", Owner().Path(), index);
    return;
  }
  if (_emoji) _emoji->sprite = icons[index];
}

void EmojiBar::PulseThen(const std::function<void()>& then) {
  if (!emoji) return;
  engine::GameObject& face = *emoji;
  engine::tween::Scale(face, kPulseScale, kPulseSeconds).OnComplete([this, then] {
    if (!emoji) return;
    auto back = engine::tween::Scale(*emoji, 1, kPulseSeconds);
    if (then) back.OnComplete(then);
  });
}

void EmojiBar::Pulse() { PulseThen({}); }

void EmojiBar::MoveTo(int step, float seconds, std::function<void()> then) {
  engine::RectTransform* rect = _pos.TryGet();
  if (!rect) {
    engine::log::Error("{}: the mood meter has no face", Owner().Path());
    return;
  }
  // With a bar of 500, step 2 stands at 250 and step 4 at 500.
  const engine::Vec2 to{0, static_cast<float>(Height(step))};
  auto move = engine::tween::To<engine::Vec2>(
      [rect] { return rect->anchored_position; },
      [rect](engine::Vec2 at) { rect->anchored_position = at; }, to, seconds);
  // The tween reads and writes through a bare pointer to the rect, so it is tied to the rect's
  // life.
  move.SetEase(ease).SetTarget(*rect);
  if (then) move.OnComplete(std::move(then));
}

void EmojiBar::ChangeEmoji(int status) {
  if (status == 0) {
    // Pictures sit one above the step, because step -1 uses picture 0; steps -1 to 5 thus need all
    // seven.
    ShowIcon(_status + 1);
    MoveTo(_status, 0, {});
    Pulse();
  } else if (status >= 1 && _status == kTopStep) {
    // From step 4 a +1 gives step 5 and picture 6. The face is already at the bar's end, so it
    // only pulses.
    _status = kTopStep + status;
    ShowIcon(_status + 1);
    Pulse();
  } else if (status < 0 && _status == 0) {
    // The step is -1 only while the face grows, 0.5 s, and CheckMinMaxState sees the bottom only
    // in that time. A -2 at step 0 takes this branch too, being tested here first.
    _status = -1;
    ShowIcon(0);
    if (!emoji) return;
    engine::tween::Scale(*emoji, kPulseScale, kPulseSeconds).OnComplete([this] {
      _status = 0;
      if (emoji) engine::tween::Scale(*emoji, 1, kPulseSeconds);
    });
  } else if (status == -2) {
    // Falls to step 0 from any higher step. CheckMinMaxState counts 0 as an ordinary step, so the
    // animated face is switched on here instead.
    _status = 0;
    MoveTo(0, duration, [this] {
      ShowIcon(0);
      PulseThen([this] {
        if (emoji) emoji->SetActive(false);
        if (emojiMin) emojiMin->SetActive(true);
      });
    });
  } else {
    _status += status;
    MoveTo(_status, duration, [this] {
      ShowIcon(_status + 1);
      Pulse();
    });
  }
}

void EmojiBar::CheckMinMaxState() {
  const bool bottom = _status < 0;
  const bool top = _status == kMaxStep;
  if (emoji) emoji->SetActive(!bottom && !top);
  if (emojiMin) emojiMin->SetActive(bottom);
  if (emojiMax) emojiMax->SetActive(top);
}
