/*
 * Taps a text field, edits it through its methods and taps elsewhere, checking after each step the
 * value, the text shown by the label and the changes reported to a listener. The label is a child
 * of the field's box and shows the placeholder, the value, or the value with a caret.
 */
#include "engine/ui/text_field.h"

#include "ui_scene.h"

#include <string>
#include <vector>

namespace engine {
namespace {

constexpr Vec2 kField{540, 960};
constexpr Vec2 kElsewhere{540, 300};

class TextFieldTest : public UiScene {
 protected:
  void SetUp() override {
    GameObject& root = MakeCanvas("Canvas");
    MakeBox(root, "Backdrop", kElsewhere, {400, 100});
    GameObject& box = MakeBox(root, "Field", kField, {600, 100});
    // Points at the string inside the Text component, so each check reads the current text without
    // looking it up again.
    label = &world
                 .Spawn("Label", &box,
                        [](GameObject& made) {
                          made.AddComponent<RectTransform>().Fill();
                          made.AddComponent<Text>();
                        })
                 .GetComponent<Text>()
                 ->text;
    field = &box.AddComponent<TextField>();
    field->placeholder = "Your name";
    // Counts characters, not bytes: \xC3\xA9 is one character, so one more still fits after three.
    field->max_length = 4;
    field->AddChangeListener([this](const std::string& value) { changes.push_back(value); });
    Frames(1);
  }
  TextField* field = nullptr;
  const std::string* label = nullptr;
  std::vector<std::string> changes;
};

TEST_F(TextFieldTest, ATapFocusesTypingEditsAndAPressElsewhereBlurs) {
  EXPECT_EQ(*label, "Your name");
  Tap(kField);
  EXPECT_TRUE(field->IsFocused());
  EXPECT_EQ(*label, "|");

  field->InsertText("Zo\xC3\xA9\n");  // "Zoé" and a line break, which a one-line field drops
  EXPECT_EQ(field->Value(), "Zo\xC3\xA9");
  EXPECT_EQ(*label, "Zo\xC3\xA9|");
  field->InsertText("abc");  // only one more character fits
  // The literal is split because a hex escape takes in every hex digit that follows, and the "a"
  // would become part of \xA9.
  EXPECT_EQ(field->Value(),
            "Zo\xC3\xA9"
            "a");
  field->Backspace();
  field->Backspace();  // the whole two-byte character goes
  EXPECT_EQ(field->Value(), "Zo");
  // One entry for each edit that changed the value. Focusing reported nothing, and the shortened
  // "abc" counts once.
  EXPECT_EQ(changes, (std::vector<std::string>{"Zo\xC3\xA9",
                                               "Zo\xC3\xA9"
                                               "a",
                                               "Zo\xC3\xA9", "Zo"}));

  Tap(kElsewhere);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(TextField::Focused(), nullptr);
  EXPECT_EQ(*label, "Zo");
  field->SetValue("");
  // Without focus an empty value brings the placeholder back; with focus it showed only the caret.
  EXPECT_EQ(*label, "Your name");
}

}  // namespace
}  // namespace engine
