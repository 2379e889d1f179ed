// A one-line text input. A tap focuses it; while focused it shows a caret ('|') after its text,
// and the host hands it typed text and erasures. Empty and unfocused, it shows its placeholder.
// A press anywhere else on the canvas takes the focus away.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/text.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class TextField : public Behaviour<TextField>, public PointerHandler {
 public:
  // The label that shows the value; empty: the first Text on this object or below it.
  Handle<Text> label;
  std::string placeholder;
  Color text_color{1, 1, 1, 1};
  Color placeholder_color{1, 1, 1, 0.5f};
  // Characters (not bytes); 0: no limit.
  size_t max_length = 0;
  bool interactable = true;

  const std::string& Value() const { return value_; }
  void SetValue(const std::string& value);
  // Adds typed text at the end; line breaks and other control characters are dropped.
  void InsertText(const std::string& typed);
  // Erases the last character (a whole UTF-8 sequence).
  void Backspace();

  void Focus();
  void Blur();
  bool IsFocused() const;
  // The field that has the focus, if any.
  static TextField* Focused();

  void AddChangeListener(std::function<void(const std::string&)> listener) {
    listeners_.push_back(std::move(listener));
  }

  void OnPointerClick(const PointerData&) override;
  void OnEnable() override;
  // Shows the settings made after the field was added.
  void Start() override { Refresh(); }
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override { map.Remap(label); }

 private:
  Text* Label() const;
  // Shows the value, the caret or the placeholder on the label.
  void Refresh() const;
  void Changed();
  // Adds what fits of the typed text; answers whether anything was added.
  bool Append(const std::string& typed);

  std::string value_;
  std::vector<std::function<void(const std::string&)>> listeners_;
};

}  // namespace engine
