#include "content/win_lose_screens.h"

#include "content/popup_kit.h"
#include "content/preview_stage.h"
#include "content/screen_frame.h"
#include "content/ui_kit.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_space_camera.h"
#include "engine/ui/image.h"
#include "engine/ui/model_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "minigames/kit/arrow_win_popup.h"
#include "minigames/kit/charactor_anim.h"
#include "minigames/kit/main_skin.h"
#include "screens/chest_animation.h"
#include "screens/lose_popup.h"
#include "screens/win_popup.h"

#include <array>
#include <string>

namespace content {

namespace {

using Tovima::UI::Popups::LosePopup;
using Tovima::UI::Popups::WinPopup;

constexpr std::string_view kGreen = "ui/button_green.svg";
constexpr std::string_view kBlue = "ui/button_blue.svg";
constexpr std::string_view kPurple = "ui/button_purple.svg";
constexpr std::string_view kPanel = "ui/panel.svg";
constexpr std::string_view kCoin = "ui/icon_coin.svg";

const Placement kWinPanel{{0.5f, 0.5f}, {0, 40}, {980, 1500}};
const Placement kTitle{{0.5f, 1}, {0, -110}, {900, 150}};
const Placement kCoinIcon{{0.5f, 1}, {-110, -260}, {110, 110}};
const Placement kCoinsWon{{0.5f, 1}, {60, -260}, {300, 110}};
// The prize row: the chest filling on the left, the skin it grants on the right.
const Placement kSkinAnchor{{0.5f, 0.5f}, {190, 190}, {400, 500}};
const Placement kPreviewBack{{0.5f, 0.5f}, {190, 150}, {380, 380}};
constexpr float kPreviewBackAlpha = 0.8f;
const Placement kChest{{0.5f, 0.5f}, {-220, 230}, {300, 300}};
const Placement kPercent{{0.5f, 0.5f}, {-220, 30}, {300, 80}};
const Placement kProgressTrack{{0.5f, 0.5f}, {-220, 30}, {320, 86}};
constexpr float kProgressInset = 12;
const Placement kReceived{{0.5f, 0.5f}, {0, -50}, {800, 100}};
const Placement kMoney5000{{0.5f, 0.5f}, {190, 190}, {200, 200}};

// The bonus strip: five boxes side by side across the arrow's whole swing.
constexpr float kBoxWidth = 140;
constexpr float kBoxHeight = 120;
constexpr float kStripY = -140;
constexpr std::array<int, 5> kBoxMultipliers = {2, 3, 4, 3, 2};
// The marker dips into the boxes' top edge, so its box overlaps the one below it.
const Placement kArrow{{0.5f, 0.5f}, {0, kStripY + 50}, {70, 90}};
const Placement kBonusAmount{{0.5f, 0.5f}, {0, kStripY - 100}, {400, 80}};

const Placement kBonusButton{{0.5f, 0}, {0, 380}, {520, 170}};
const Placement kNextButton{{0.5f, 0}, {150, 190}, {380, 170}};
const Placement kHomeButton{{0.5f, 0}, {-230, 190}, {320, 170}};
const Placement kVideoIcon{{0, 0.5f}, {80, 10}, {90, 90}};

// The opened chest's offer covers the bonus strip, under the prize row.
const Placement kSkinPanel{{0.5f, 0.5f}, {0, -272}, {900, 400}};
const Placement kChestOpenTitle{{0.5f, 1}, {0, -58}, {800, 90}};
const Placement kClaimButton{{0.5f, 0}, {0, 205}, {520, 160}};
const Placement kNoThanksButton{{0.5f, 0}, {0, 62}, {360, 100}};
const Placement kGet5k{{0.5f, 0.5f}, {190, 190}, {400, 150}};

// The preview's stage stands far below the sets, where no other camera looks, on a layer of its
// own that only its camera sees. She is 4.1 units tall; the camera frames her from the knees.
const PreviewLook kPreviewLook{{0, -300, 0}, 7, {0, 2.0f, 7.8f}, {0, 2.0f, 0}, 34, true};
constexpr int kEffectsLayer = 8;

const Placement kLosePanel{{0.5f, 0.5f}, {0, 40}, {900, 1240}};
const Placement kLoseTitle{{0.5f, 1}, {0, -130}, {820, 160}};
const Placement kLoseFace{{0.5f, 1}, {0, -400}, {280, 280}};
const Placement kTryAgainButton{{0.5f, 0.5f}, {0, -70}, {560, 180}};
const Placement kSkipButton{{0.5f, 0.5f}, {0, -290}, {560, 180}};
const Placement kLoseHomeButton{{0.5f, 0}, {0, 100}, {320, 140}};

Placement BoxAt(int index) {
  const float x = (static_cast<float>(index) - 2) * kBoxWidth;
  return {{0.5f, 0.5f}, {x, kStripY}, {kBoxWidth, kBoxHeight}};
}

void BuildBonusStrip(engine::GameObject& panel, WinPopup& win) {
  for (int i = 0; i < static_cast<int>(kBoxMultipliers.size()); ++i) {
    const std::string number = std::to_string(i + 1);
    engine::Image& box =
        Picture(panel, "Box" + number, "ui/bonus_box_" + number + ".svg", BoxAt(i));
    box.Owner().AddComponent<engine::Collider2D>();
    // Appended rather than added to a literal: g++ 12 at -O3 warns falsely on the latter.
    std::string multiplier = "x";
    multiplier += std::to_string(kBoxMultipliers[i]);
    Label(box.Owner(), "Multiplier", std::move(multiplier), 56,
          {{0.5f, 0.5f}, {0, 0}, {kBoxWidth, kBoxHeight}});
  }
  engine::GameObject& arrow = Picture(panel, "Arrow", "ui/bonus_marker.svg", kArrow).Owner();
  arrow.AddComponent<engine::Collider2D>().is_trigger = true;
  arrow.AddComponent<ArrowWinPopup>();
  win.arrow = arrow;
  win.textMoneyBonus = Label(panel, "BonusAmount", "200", 64, kBonusAmount);
}

void BuildChestPanel(engine::GameObject& panel, WinPopup& win) {
  engine::Image& back = Sliced(panel, "SkinPanel", kPanel, kSkinPanel);
  engine::GameObject& skin_panel = back.Owner();
  // Hidden and clear until the chest opens.
  engine::CanvasGroup& fade = skin_panel.AddComponent<engine::CanvasGroup>();
  fade.alpha = 0;
  win.SkinPanel = fade;
  Label(skin_panel, "Title", "CHEST OPENED!", 72, kChestOpenTitle);
  engine::Button& claim = MakeButton(skin_panel, "ClaimChest", "   CLAIM", kGreen, kClaimButton);
  Picture(claim.Owner(), "Video", "ui/icon_video.svg", kVideoIcon);
  claim.AddListener([&win] { win.ClaimChest(); });
  win.claimChest = claim;
  claim.Owner().SetActive(false);  // shown when the chest opens
  MakeButton(skin_panel, "NoThanks", "No, thanks", kPurple, kNoThanksButton).AddListener([&win] {
    win.NoThanksBtnClick();
  });
}

// The girl, dressed by the preview, with the camera that the canvas view shows.
void BuildPreview(engine::GameObject& popups, engine::GameObject& panel, WinPopup& win) {
  const Preview preview = BuildPreviewStage(popups, "SkinPreviewStage", kPreviewLook);
  win.previewSkin = preview.girl.Owner().GetComponent<MainSkin>();
  win.previewStage = preview.stage;

  engine::GameObject& view = Box(panel, "MainView", kSkinAnchor);
  view.AddComponent<engine::ModelView>().SetCamera(preview.camera);
  view.SetActive(false);
  win.mainView = view;
}

// The screen's particles stand in the world at canvas positions, on a layer of their own, off
// the canvas (whose groups scale as the screen opens); a camera that follows the canvas sees
// them, and its picture lies over the whole screen.
void BuildEffectsOverlay(engine::GameObject& popups, engine::GameObject& group, WinPopup& win) {
  engine::GameObject& effects =
      engine::World::Current().CreateObject("WinEffects", SceneGround(popups));
  effects.SetLayer(kEffectsLayer);
  win.fxPrefabs = effects;

  engine::GameObject& eye = effects.CreateChild("EffectsCamera");
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.offscreen = true;
  camera.clear_color = false;
  camera.culling_mask = 1u << kEffectsLayer;
  eye.AddComponent<engine::CanvasSpaceCamera>().canvas = engine::RectTransform::Of(group);
  Cover(group, "EffectsView").AddComponent<engine::ModelView>().SetCamera(camera);
}

// The chest's parts, stacked in one frame: its clips move and swap them.
void BuildChest(engine::GameObject& container, WinPopup& win) {
  engine::GameObject& chest = Box(container, "Chest", kChest);
  auto& clips = chest.AddComponent<ChestAnimation>();
  const Placement whole{{0.5f, 0.5f}, {0, 0}, kChest.size};
  clips.glow = Picture(chest, "Glow", "ui/chest_glow.svg", whole);
  engine::GameObject& rig = Box(chest, "Rig", whole);
  // It squashes and wiggles about its bottom, where it stands.
  rig.GetComponent<engine::RectTransform>()->pivot = {0.5f, 0.1f};
  clips.rig = rig;
  clips.lidOpen = Picture(rig, "LidOpen", "ui/chest_lid_open.svg", whole).Owner();
  clips.inside = Picture(rig, "Inside", "ui/chest_inside.svg", whole).Owner();
  clips.coins = Picture(rig, "Coins", "ui/chest_coins.svg", whole).Owner();
  clips.lidClosed = Picture(rig, "LidClosed", "ui/chest_lid_closed.svg", whole).Owner();
  Picture(rig, "Body", "ui/chest_body.svg", whole);
  win.chest = clips;

  Sliced(container, "ProgressTrack", "ui/bar_track.svg", kProgressTrack);
  const float fill_height = kProgressTrack.size.y - 2 * kProgressInset;
  const float full = kProgressTrack.size.x - 2 * kProgressInset;
  engine::Image& fill = Sliced(container, "ProgressFill", "ui/bar_fill.svg",
                               {{0.5f, 0.5f},
                                {kProgressTrack.offset.x - full / 2, kProgressTrack.offset.y},
                                {full, fill_height}});
  // Grows to the right from the track's left end.
  fill.Owner().GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
  win.progressFill = fill.Owner().GetComponent<engine::RectTransform>();
  win.progressFullWidth = full;
  win.txtPercent = Label(container, "Percent", "0%", 60, kPercent);
}
}  // namespace

void BuildWinScreen(engine::GameObject& popups) {
  WinPopup& win = MakePopup<WinPopup>(popups, "WinPopup");
  // The level stays in view behind the panel, dimmed, and its controls out of reach.
  ShadeUnder(win.Owner());
  engine::GameObject& group = *win.animatedGroup;
  engine::GameObject& panel = Sliced(group, "Panel", kPanel, kWinPanel).Owner();
  Label(panel, "Title", "LEVEL COMPLETE!", 110, kTitle).outline_width = 10;

  engine::GameObject& container = Cover(panel, "Container");
  win.container = container;
  Picture(container, "CoinIcon", kCoin, kCoinIcon);
  Label(container, "CoinsWon", "+100", 90, kCoinsWon);

  win.skin = Box(panel, "Skin", kSkinAnchor);
  Picture(panel, "PreviewBack", "ui/chest_glow.svg", kPreviewBack).color.a = kPreviewBackAlpha;
  BuildPreview(popups, panel, win);
  BuildChest(container, win);

  BuildBonusStrip(panel, win);

  engine::Button& bonus = MakeButton(panel, "Bonus", "   BONUS", kGreen, kBonusButton);
  Picture(bonus.Owner(), "Video", "ui/icon_video.svg", kVideoIcon);
  bonus.AddListener([&win] { win.FreeCoinBtnPressedressed(); });
  win.AdsBtn = bonus;
  engine::Button& next = MakeButton(panel, "Next", "NEXT", kBlue, kNextButton);
  next.AddListener([&win] { win.NextBtnPressed(); });
  win.tabContinue = next;
  MakeButton(panel, "Home", "HOME", kPurple, kHomeButton).AddListener([&win] { win.OnHomeBtn(); });

  BuildChestPanel(panel, win);
  // The chest's coin offer takes the claim's ad too, so the coins come the same way as a skin.
  engine::Button& coins = MakeButton(panel, "Get5kCoin", "+5000", kGreen, kGet5k);
  coins.AddListener([&win] { win.ClaimChest(); });
  win.Get5kCoin = coins.Owner();
  coins.Owner().SetActive(false);

  engine::GameObject& money = Picture(panel, "Money5000", kCoin, kMoney5000).Owner();
  win.money5000 = money;
  money.SetActive(false);
  win.textRecivedReward = Label(panel, "RewardReceived", "Reward received!", 72, kReceived);
  win.textRecivedReward->Owner().SetActive(false);
  BuildEffectsOverlay(popups, group, win);
}

void BuildLoseScreen(engine::GameObject& popups) {
  LosePopup& lose = MakePopup<LosePopup>(popups, "LosePopup");
  ShadeUnder(lose.Owner());
  engine::GameObject& panel = Sliced(*lose.animatedGroup, "Panel", kPanel, kLosePanel).Owner();
  Label(panel, "Title", "LEVEL FAILED", 110, kLoseTitle).outline_width = 10;
  Picture(panel, "Face", "ui/emoji_crying.svg", kLoseFace);
  engine::Button& retry = MakeButton(panel, "TryAgain", "TRY AGAIN", kBlue, kTryAgainButton);
  retry.AddListener([&lose] { lose.TryAgain(); });
  lose.tryAgain = retry;
  engine::Button& skip = MakeButton(panel, "Skip", "   SKIP", kGreen, kSkipButton);
  Picture(skip.Owner(), "Video", "ui/icon_video.svg", kVideoIcon);
  skip.AddListener([&lose] { lose.OnSkipBtn(); });
  lose.skipBtn = skip;
  MakeButton(panel, "Home", "HOME", kPurple, kLoseHomeButton).AddListener([&lose] {
    lose.OnHomeBtn();
  });
}

void BuildWinLoseScreens(engine::GameObject& popups) {
  BuildWinScreen(popups);
  BuildLoseScreen(popups);
}

}  // namespace content
