/*
 * Edits a UTF-8 string by whole characters and mirrors it on a label. Edits go through Append or
 * Backspace; a real change runs Changed, which refreshes the label and then tells the listeners.
 * Focus is a single handle shared by all fields, so at most one field shows the caret.
 */
#include "engine/ui/text_field.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"

namespace engine {

namespace {
constexpr char kCaret = '|';

// The field with the focus; cleared with the world.
Handle<TextField>& FocusedField() {
  static Handle<TextField> focused;
  static const bool reset_registered = [] {
    World::OnTearDown([] { focused.Reset(); });
    return true;
  }();
  (void)reset_registered;
  return focused;
}

// UTF-8 continuation bytes have the form 10xxxxxx. Counting the other bytes counts characters: C3
// A9 is two bytes but one character.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
bool IsControl(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code < 0x20 || code == 0x7F;
}

size_t CharacterCount(const std::string& text) {
  size_t count = 0;
  for (char byte : text) count += IsContinuationByte(byte) ? 0 : 1;
  return count;
}
}  // namespace

Text* TextField::Label() const {
  if (Text* set = label.TryGet()) return set;
  return Owner().GetComponentInChildren<Text>(true);
}

void TextField::Refresh() const {
  Text* shown = Label();
  if (!shown) return;
  const bool focused = IsFocused();
  if (value_.empty() && !focused) {
    shown->text = placeholder;
    shown->color = placeholder_color;
    return;
  }
  // The caret goes on the label alone, so Value() and the listeners don't see it.
  shown->text = focused ? value_ + kCaret : value_;
  shown->color = text_color;
}

void TextField::Changed() {
  Refresh();
  // Iterates over a copy, because a listener may add another and reallocate the vector.
  const auto snapshot = listeners_;
  for (const auto& listener : snapshot) {
    GetWorld().Guard(*this, "change listener", [&] { listener(value_); });
  }
}

void TextField::SetValue(const std::string& value) {
  const std::string before = std::move(value_);
  value_.clear();
  Append(value);
  // Compares after filtering and cutting to max_length, so a value that ends up the same does not
  // notify the listeners.
  value_ == before ? Refresh() : Changed();
}

void TextField::InsertText(const std::string& typed) { Append(typed) ? Changed() : Refresh(); }

bool TextField::Append(const std::string& typed) {
  size_t count = CharacterCount(value_);
  bool changed = false;
  for (size_t i = 0; i < typed.size();) {
    // One character: a lead byte and its continuation bytes.
    size_t end = i + 1;
    while (end < typed.size() && IsContinuationByte(typed[end])) ++end;
    // Stops at a character boundary: with max_length 3 and "ab" held, typing "cd" adds just "c".
    if (max_length > 0 && count >= max_length) break;
    if (!IsControl(typed[i])) {
      value_.append(typed, i, end - i);
      ++count;
      changed = true;
    }
    i = end;
  }
  return changed;
}

void TextField::Backspace() {
  if (value_.empty()) return;
  // Steps back from the last byte to the lead byte, so no partial sequence is left behind.
  size_t cut = value_.size() - 1;
  while (cut > 0 && IsContinuationByte(value_[cut])) --cut;
  value_.erase(cut);
  Changed();
}

bool TextField::IsFocused() const { return FocusedField().TryGet() == this; }

TextField* TextField::Focused() { return FocusedField().TryGet(); }

void TextField::Focus() {
  if (IsFocused()) return;
  // Blurred while it still holds the focus, since Blur does nothing for other fields; this takes
  // the caret off its label.
  if (TextField* previous = Focused()) previous->Blur();
  FocusedField() = Handle<TextField>(this);
  Refresh();
}

void TextField::Blur() {
  if (!IsFocused()) return;
  // Cleared before the refresh, which asks IsFocused whether to draw the caret.
  FocusedField().Reset();
  Refresh();
}

void TextField::OnPointerClick(const PointerData&) {
  if (interactable && CanvasGroup::EffectOn(Owner()).interactable) Focus();
}

void TextField::OnEnable() { Refresh(); }

// A disabled field gives up the focus, so Focused() doesn't go on returning it.
void TextField::OnDisable() { Blur(); }

}  // namespace engine
