#include "content/coin_fly.h"

#include "content/ui_kit.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "screens/coin_generation.h"

namespace content {

namespace {

// A dozen coins, leaving within half a second, scatter in a wide burst and pour in along gently
// bowed paths, speeding up as they go, so the counter takes them one on another.
constexpr int kCoins = 12;
constexpr int kMostDelayMs = 70;
constexpr float kScatterSeconds = 0.28f;
constexpr float kFlightSeconds = 0.6f;
constexpr float kScatterRadius = 170;
constexpr float kBend = 0.22f;
constexpr float kLandScale = 0.9f;
const Placement kCoin{{0.5f, 0.5f}, {0, 0}, {104, 104}};

}  // namespace

CoinGeneration& BuildCoinFly(engine::GameObject& group, engine::GameObject& target) {
  engine::GameObject& fly = Cover(group, "CoinFly");
  auto& coins = fly.AddComponent<CoinGeneration>();

  engine::GameObject& overlay = Cover(fly, "Overlay");
  overlay.AddComponent<engine::Image>().color = engine::Color{1, 1, 1, 0};
  overlay.SetActive(false);
  coins.overlay = overlay;

  engine::Image& coin = Picture(fly, "CoinTemplate", "ui/icon_coin.svg", kCoin);
  coin.raycast_target = false;
  coin.Owner().KeepAsTemplate();
  coins.coinPrefab = coin.Owner();

  coins.to = target;
  coins.numberCoin = kCoins;
  coins.delay = kMostDelayMs;
  coins.durationNear = kScatterSeconds;
  coins.durationTarget = kFlightSeconds;
  coins.easeNear = engine::Ease::OutCubic;
  coins.easeTarget = engine::Ease::InQuad;
  coins.scatterRadius = kScatterRadius;
  coins.bend = kBend;
  coins.landScale = kLandScale;
  return coins;
}

}  // namespace content
