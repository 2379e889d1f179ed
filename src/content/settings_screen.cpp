#include "content/settings_screen.h"

#include "content/popup_kit.h"
#include "content/screen_frame.h"
#include "content/ui_kit.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/settings/setting_item_button.h"
#include "screens/settings/setting_popup.h"

#include <array>
#include <string>
#include <string_view>

namespace content {

namespace {

using Tovima::UI::Popups::SettingPopup;

constexpr engine::Vec2 kTop{0.5f, 1};
constexpr engine::Vec2 kTopRight{1, 1};
constexpr engine::Vec2 kLeft{0, 0.5f};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

const engine::Color kOnInk = engine::Color::Hex(0x339C22);

// Close straddles the panel's corner, clear of the switches.
const PanelLook kFrame{{kCentre, {0, 0}, {860, 780}},      "SETTINGS", "ui/button_purple.svg",
                       {kTop, {0, 0}, {520, 130}},         62,         6,
                       {kTopRight, {-36, -36}, {140, 140}}};

// Three rows down the panel: the setting's icon, its name and its switch.
constexpr float kFirstRowY = 186;
constexpr float kRowStep = 190;
constexpr float kIconX = -300;
constexpr float kIconSize = 130;
constexpr float kMarkShare = 0.64f;
constexpr float kNameX = -60;
const engine::Vec2 kNameSize{300, 100};
constexpr float kNameFont = 64;

// The switch: a groove that fills green while on, and a round knob. The knob's positions are
// counted from the groove's right end, so that on is to the right, as players expect: its slide
// is the groove mirrored. With the default positions (83.33 on, 250 off) a groove a third
// longer than the off position leaves the knob the same margin at both ends.
constexpr float kSwitchX = 220;
const engine::Vec2 kSwitchSize{SettingItemButton::kDefaultPos * 4 / 3, 150};
constexpr float kFillInset = 12;
// The knob is the counter pill at its natural height, which makes it round.
constexpr float kKnobSize = 104;
const Placement kOnLabel{kCentre, {-72, 4}, {160, 100}};
constexpr float kOnFont = 52;

struct Setting {
  // Its label, and what a player (and the test driver) knows the switch by.
  std::string_view name;
  std::string_view face;
  std::string_view mark;
  SettingType type;
};

constexpr std::array<Setting, 3> kSettings = {{
    {"Music", "ui/button_round_yellow.svg", "ui/mark_music.svg", SettingType::Music},
    {"Sound", "ui/button_round_blue.svg", "ui/mark_speaker.svg", SettingType::SoundFX},
    {"Vibration", "ui/button_round_purple.svg", "ui/mark_vibration.svg", SettingType::Vibration},
}};

SettingItemButton& BuildSwitch(engine::GameObject& panel, const Setting& setting, float y) {
  engine::Image& groove = Sliced(panel, std::string(setting.name), "ui/bar_track.svg",
                                 {kCentre, {kSwitchX, y}, kSwitchSize});
  engine::GameObject& body = groove.Owner();
  auto& item = body.AddComponent<SettingItemButton>();
  item.type = setting.type;
  body.AddComponent<engine::Button>().AddListener([&item] { item.ChangeStatus(); });

  const engine::Vec2 fill = kSwitchSize - engine::Vec2(2 * kFillInset);
  item.BtnOn = Sliced(body, "On", "ui/bar_fill.svg", {kCentre, {0, 0}, fill});
  engine::Text& on = Label(body, "OnLabel", "ON", kOnFont, kOnLabel);
  on.outline_color = kOnInk;
  item.enable = on.Owner();

  engine::GameObject& slide = Cover(body, "Slide");
  slide.GetTransform().SetLocalScale({-1, 1, 1});
  engine::Image& knob = Sliced(slide, "Knob", "ui/pill_cream.svg",
                               {kLeft, {item.KnobX(true), 0}, {kKnobSize, kKnobSize}});
  knob.raycast_target = false;
  item.Button = knob.Rect();
  return item;
}

void BuildRow(engine::GameObject& panel, SettingPopup& screen, const Setting& setting, float y) {
  engine::Image& icon = Picture(panel, std::string(setting.name) + "Icon", setting.face,
                                {kCentre, {kIconX, y}, {kIconSize, kIconSize}});
  Picture(icon.Owner(), "Mark", setting.mark,
          {kCentre, {0, 4}, engine::Vec2(kIconSize * kMarkShare)});
  InkLabel(panel, std::string(setting.name) + "Name", std::string(setting.name), kNameFont,
           {kCentre, {kNameX, y}, kNameSize})
      .align = engine::TextAlign::Left;
  screen.items.emplace_back(BuildSwitch(panel, setting, y));
}

}  // namespace

void BuildSettingsScreen(engine::GameObject& popups) {
  SettingPopup& screen = MakePopup<SettingPopup>(popups, "SettingPopup");
  ShadeUnder(screen.Owner());
  engine::GameObject& panel =
      FramedPanel(*screen.animatedGroup, kFrame, [&screen] { screen.Close(); });
  for (size_t row = 0; row < kSettings.size(); ++row) {
    BuildRow(panel, screen, kSettings[row], kFirstRowY - kRowStep * static_cast<float>(row));
  }
}

}  // namespace content
