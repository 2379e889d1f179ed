// The coin fly: a burst of coin pictures that spring out of a source, scatter, and pour into a
// target (the coin counter's coin), with a callback for every coin that lands. Screens pay their
// reward when the first coin lands, so the counter starts moving as the coins arrive. The burst
// runs on real time. A burst cut short before its last coin (by a new burst, by hiding or
// destroying the fly, or by its coins' tweens being killed) lands at once: every coin it still
// owed counts as landed, so a payment tied to its coins is made then and never lost.
#pragma once

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

#include <functional>
#include <vector>

class CoinGeneration : public engine::Behaviour<CoinGeneration> {
 public:
  // Set by the scene. The overlay covers the screen while coins fly.
  engine::Handle<engine::GameObject> overlay;
  engine::Handle<engine::GameObject> coinPrefab;
  engine::Handle<engine::GameObject> from;
  engine::Handle<engine::GameObject> to;
  int numberCoin = 10;
  // Milliseconds, excluded: the most a coin waits after the one before it.
  int delay = 40;
  float durationNear = 0.35f;
  float durationTarget = 0.6f;
  engine::Ease easeNear = engine::Ease::OutCubic;
  engine::Ease easeTarget = engine::Ease::InQuad;
  float scale = 1;
  // The look of a burst: how far the coins scatter, how far their flight bends aside (a share
  // of its length), how large they are as they land (a share of `scale`), and how much the
  // target swells as each one lands.
  float scatterRadius = 100;
  float bend = 0.3f;
  float landScale = 0.8f;
  float punch = 1.15f;

  // The running burst.
  int numberCoinMoveDone = 0;
  std::function<void()> moveOneCoinDone;
  std::function<void()> moveAllCoinDone;

  // Starts a burst; a burst still under way is cut short first. An empty source or target, or
  // a negative count, keeps the component's own. A burst has at least one coin; one that cannot
  // fly (the fly is hidden, or has no coin) lands at once.
  void GenerateCoin(std::function<void()> oneCoinDone, std::function<void()> allCoinsDone = nullptr,
                    engine::GameObject* source = nullptr, engine::GameObject* target = nullptr,
                    int count = -1);
  void SetFrom(engine::GameObject* source) { from = source; }
  void SetTo(engine::GameObject* target) { to = target; }
  void SetNumberCoin(int count) { numberCoin = count; }
  // Whether a burst is under way: not all its coins have landed and it was not cut short.
  bool IsFlying() const { return running_; }
  // Lands the running burst at once: the per-coin step for every coin not yet landed, then the
  // last step, and the overlay goes.
  void CutShort();

  // The moves of one coin: it springs out and scatters, then flies to where the target is
  // when the scatter ends.
  void MoveCoin(engine::GameObject& coin);
  void MoveToNear(engine::GameObject& coin);
  void MoveToTarget(engine::GameObject& coin);
  void MoveTo(engine::Vec2 end, engine::GameObject& coin, float duration, engine::Ease ease);

  // A coin whose tween was killed will never land: the burst is cut short.
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  struct Flight {
    engine::Handle<engine::GameObject> coin;
    engine::TweenHandle move;
    int burst = 0;
  };

  engine::Routine Generate(int burst);
  void SpawnCoin(int burst);
  void Land(engine::GameObject& coin);
  void Finish();
  // Where an object's pivot stands, as a coin's anchored position under this fly.
  engine::Vec2 PlaceOf(const engine::GameObject& object, const engine::GameObject& coin) const;
  Flight* FlightOf(const engine::GameObject& coin);
  void SetOverlay(bool shown);
  void PunchTarget();
  void RestTarget();
  void DropFlights();

  std::vector<Flight> flights_;
  int burst_ = 0;
  int count_ = 0;  // coins of the running burst
  bool running_ = false;
  engine::TweenHandle punch_;
  engine::Handle<engine::GameObject> punched_;
  engine::Vec3 targetRest_{1, 1, 1};
};
