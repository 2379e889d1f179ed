/*
 * Runs bursts of coins from spawn to landing and settles their callbacks. GenerateCoin starts the
 * Generate routine, which spawns coins with short pauses; a coin then passes through MoveToNear,
 * MoveToTarget and Land, with the end of one tween starting the next step. The flights_ list ties
 * a coin to its current tween and its burst number, which tells leftovers of an old burst from
 * coins of the running one. A burst ends in Finish or in CutShort, and running_ keeps it from
 * ending twice.
 */
#include "screens/coin_generation.h"

#include "engine/math/random.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr float kMillisecond = 0.001f;
// A coin leaves the source a little tilted and straightens as it flies.
constexpr float kMostTilt = 25;
constexpr float kHalfTurn = 180;
// The spring out takes the first part of the scatter, overshooting as it pops.
constexpr float kSpringShare = 0.7f;
// The target swells quickly and settles back more slowly.
constexpr float kPunchUpSeconds = 0.05f;
constexpr float kPunchDownSeconds = 0.14f;

engine::Vec2 CanvasPoint(const engine::GameObject& object) {
  if (const auto* rect = object.GetComponent<engine::RectTransform>())
    return rect->RestingCanvasPoint();
  return engine::Vec2(object.GetTransform().Position());
}

engine::RectTransform& RectOf(engine::GameObject& coin) { return engine::RectTransform::Of(coin); }

// A point inside the unit circle, spread evenly over its area.
engine::Vec2 InUnitCircle(engine::Random& random) {
  const float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
  // The area of a circle grows with the square of its radius, so a plain random radius would crowd
  // the coins in the middle. With the root, 0.25 becomes 0.5: a quarter of the points fall in the
  // inner half, which is a quarter of the area.
  const float radius = std::sqrt(random.Value());
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

engine::Vec2 Bezier(const engine::Vec2& start, const engine::Vec2& control, const engine::Vec2& end,
                    float t) {
  const float u = 1 - t;
  // Half-way along, the control point weighs one half, so the path bows out only half as far as
  // the control point lies.
  return u * u * start + 2 * u * t * control + t * t * end;
}

}  // namespace

void CoinGeneration::OnCloned(const engine::CloneMap& map) {
  map.Remap(overlay);
  map.Remap(coinPrefab);
  map.Remap(from);
  map.Remap(to);
}

void CoinGeneration::GenerateCoin(std::function<void()> oneCoinDone,
                                  std::function<void()> allCoinsDone, engine::GameObject* source,
                                  engine::GameObject* target, int count) {
  // Has to come before the callbacks are replaced, so that the old burst settles what it owes with
  // its own.
  CutShort();
  moveOneCoinDone = std::move(oneCoinDone);
  moveAllCoinDone = std::move(allCoinsDone);
  // A source, target or count given here is stored, so later bursts that leave it out use it
  // again. A count of 0 is stored too, but the burst still flies one coin.
  if (source) from = source;
  if (target) to = target;
  if (count >= 0) numberCoin = count;
  numberCoinMoveDone = 0;
  count_ = std::max(numberCoin, 1);
  ++burst_;
  // Set before the check below, because CutShort does nothing for a burst that is not running and
  // the callbacks would then be skipped.
  running_ = true;
  if (!IsActiveAndEnabled() || !coinPrefab) {
    CutShort();
    return;
  }
  SetOverlay(true);
  StartRoutine(Generate(burst_));
}

engine::Routine CoinGeneration::Generate(int burst) {
  engine::Random& random = GetWorld().Rng();
  for (int i = 0; i < count_; ++i) {
    // With a delay of 40 the wait is 0 to 39 milliseconds; a 0 spawns the next coin without
    // suspending, and the test on delay avoids an empty range.
    const int wait = delay > 0 ? random.Range(0, delay) : 0;
    if (wait > 0) {
      auto pause = engine::WaitSecondsRealtime(static_cast<float>(wait) * kMillisecond);
      co_await pause;
    }
    // The burst may have ended or been replaced during the pause or by an earlier step; going on
    // would add coins nobody counts.
    if (burst != burst_ || !running_) co_return;
    SpawnCoin(burst);
  }
}

void CoinGeneration::SpawnCoin(int burst) {
  engine::GameObject& coin = GetWorld().Instantiate(*coinPrefab, &Owner());
  coin.SetName("Coin");
  coin.SetActive(true);
  RectOf(coin).anchored_position = from ? PlaceOf(*from, coin) : engine::Vec2(0);
  // Starts at nothing, so that the scale tween in MoveToNear makes the coin pop out.
  coin.GetTransform().SetLocalScale(engine::Vec3(0));
  coin.GetTransform().SetLocalEulerAngles({0, 0, GetWorld().Rng().Range(-kMostTilt, kMostTilt)});
  // Recorded before the coin moves: MoveToNear looks the flight up to store its tween, and Land
  // ignores a coin that has no entry.
  flights_.push_back({coin, {}, burst});
  MoveCoin(coin);
}

void CoinGeneration::MoveCoin(engine::GameObject& coin) { MoveToNear(coin); }

void CoinGeneration::MoveToNear(engine::GameObject& coin) {
  engine::RectTransform& rect = RectOf(coin);
  const engine::Vec2 end = rect.anchored_position + InUnitCircle(GetWorld().Rng()) * scatterRadius;
  // Takes 0.35 * 0.7 = 0.245 seconds with the default times, so the size has settled before the
  // scatter ends and MoveTo reads it as its starting scale.
  engine::tween::Scale(coin, scale, durationNear * kSpringShare)
      .SetEase(engine::Ease::OutBack)
      .SetUpdate(true);
  const engine::Handle<engine::GameObject> thrown(coin);
  engine::TweenHandle move =
      engine::tween::To<engine::Vec2>([&rect] { return rect.anchored_position; },
                                      [&rect](engine::Vec2 at) { rect.anchored_position = at; },
                                      end, durationNear)
          .SetEase(easeNear)
          .SetUpdate(true)
          .SetTarget(coin)
          .OnComplete([this, thrown] {
            if (thrown) MoveToTarget(*thrown);
          });
  if (Flight* flight = FlightOf(coin)) flight->move = move;
}

void CoinGeneration::MoveToTarget(engine::GameObject& coin) {
  // With the target gone the coin flies to where it already is, and so still lands and is counted.
  const engine::Vec2 end = to ? PlaceOf(*to, coin) : RectOf(coin).anchored_position;
  MoveTo(end, coin, durationTarget, easeTarget);
}

void CoinGeneration::MoveTo(engine::Vec2 end, engine::GameObject& coin, float duration,
                            engine::Ease ease) {
  engine::RectTransform& rect = RectOf(coin);
  const engine::Vec2 start = rect.anchored_position;
  // The flight bows to one side or the other, so the coins fan out and pour in together.
  const engine::Vec2 along = end - start;
  // At right angles to the flight and just as long, which makes bend a share of the distance. Over
  // 400 units with a bend of 0.3 and a side of 1, the control point lies 120 off the line and the
  // coin passes 60 off it.
  const engine::Vec2 aside{-along.y, along.x};
  const float side = GetWorld().Rng().Range(-1.0f, 1.0f);
  const engine::Vec2 control = (start + end) * 0.5f + aside * (bend * side);
  engine::Transform& transform = coin.GetTransform();
  const float lift = transform.LocalScale().x;
  const float landing = scale * landScale;
  // Angles read back from 0 to 360: a small tilt to the right straightens, it does not spin.
  float tilt = transform.LocalEulerAngles().z;
  // A tilt of -20 reads back as 340; taking off 360 restores it, so the coin turns 20 degrees and
  // not 340.
  if (tilt > kHalfTurn) tilt -= 2 * kHalfTurn;
  const engine::Handle<engine::GameObject> flying(coin);
  engine::TweenHandle move =
      engine::tween::To<float>(
          [] { return 0.0f; },
          [&rect, &transform, start, control, end, lift, landing, tilt](float t) {
            rect.anchored_position = Bezier(start, control, end, t);
            transform.SetLocalScale(engine::Vec3(lift + (landing - lift) * t));
            transform.SetLocalEulerAngles({0, 0, tilt * (1 - t)});
          },
          1.0f, duration)
          .SetEase(ease)
          .SetUpdate(true)
          .SetTarget(coin)
          .OnComplete([this, flying] {
            if (flying) Land(*flying);
          });
  // Replaces the finished scatter tween from within its completion callback, so LateUpdate does
  // not see a coin between two moves and take it for stranded.
  if (Flight* flight = FlightOf(coin)) flight->move = move;
}

void CoinGeneration::Land(engine::GameObject& coin) {
  const auto flight = std::find_if(flights_.begin(), flights_.end(), [&coin](const Flight& each) {
    return each.coin.TryGet() == &coin;
  });
  if (flight == flights_.end()) return;
  // Copied out first, since the erase below invalidates the iterator.
  const int burst = flight->burst;
  flights_.erase(flight);
  GetWorld().Destroy(coin);
  PunchTarget();
  // Coins of a burst that was cut short land without a word: it has been paid.
  if (burst != burst_ || !running_) return;
  // Counted before the callback runs: if that callback cuts the burst short, this coin is not owed
  // a second time.
  ++numberCoinMoveDone;
  // Called through a copy, because the callback may start a new burst, which overwrites the member
  // while it is still being executed.
  const auto one = moveOneCoinDone;
  if (one) one();
  // The step may have started another burst, which counts its own coins.
  if (burst == burst_ && running_ && numberCoinMoveDone >= count_) Finish();
}

void CoinGeneration::Finish() {
  // The flag and the overlay are settled before the callback, so a burst started from it keeps its
  // own running state and overlay.
  running_ = false;
  SetOverlay(false);
  const auto all = moveAllCoinDone;
  if (all) all();
}

void CoinGeneration::CutShort() {
  if (!running_) return;
  // Marked first: a step that hides the fly finds nothing more to land.
  running_ = false;
  StopAllRoutines();
  const auto one = moveOneCoinDone;
  const auto all = moveAllCoinDone;
  // Includes coins not yet spawned: with 10 in the burst and 3 landed, the step runs 7 more times.
  const int owed = count_ - numberCoinMoveDone;
  numberCoinMoveDone = count_;
  SetOverlay(false);
  RestTarget();
  if (one) {
    for (int i = 0; i < owed; ++i) one();
  }
  if (all) all();
}

void CoinGeneration::LateUpdate() {
  bool stranded = false;
  for (const Flight& flight : flights_) {
    if (flight.coin && !flight.move.IsActive() && flight.burst == burst_) stranded = true;
  }
  // Coins whose tweens are gone stay where they stopped: take them away.
  std::erase_if(flights_, [this](const Flight& flight) {
    if (flight.move.IsActive()) return false;
    if (flight.coin) GetWorld().Destroy(*flight.coin);
    return true;
  });
  // Waits until the list has been walked and pruned, since the callbacks may start a burst and
  // change flights_.
  if (stranded) CutShort();
}

void CoinGeneration::OnDisable() {
  CutShort();
  // CutShort settles the callbacks but leaves the coins in flight, so they are removed here, along
  // with leftovers of earlier bursts.
  DropFlights();
}

void CoinGeneration::OnDestroy() {
  CutShort();
  flights_.clear();
}

void CoinGeneration::DropFlights() {
  for (const Flight& flight : flights_) {
    if (flight.coin) GetWorld().Destroy(*flight.coin);
  }
  flights_.clear();
}

engine::Vec2 CoinGeneration::PlaceOf(const engine::GameObject& object,
                                     const engine::GameObject& coin) const {
  const engine::RectTransform* rect = coin.GetComponent<engine::RectTransform>();
  // Where the coin's anchors alone put it within this fly, before any offset.
  const engine::Vec2 anchored =
      rect ? rect->AnchoredPivot() - rect->anchored_position : engine::Vec2(0);
  // For an object at (300, 200) and a fly at (100, 50) the offset is (200, 150); if the anchors
  // alone already put the coin at (-20, 0), it becomes (220, 150).
  return CanvasPoint(object) - CanvasPoint(Owner()) - anchored;
}

CoinGeneration::Flight* CoinGeneration::FlightOf(const engine::GameObject& coin) {
  for (Flight& flight : flights_) {
    if (flight.coin.TryGet() == &coin) return &flight;
  }
  return nullptr;
}

void CoinGeneration::SetOverlay(bool shown) {
  if (overlay) overlay->SetActive(shown);
}

void CoinGeneration::PunchTarget() {
  engine::GameObject* target = to.TryGet();
  if (!target || punch <= 0) return;
  // The rest size is read once a target, so a swell cut off half-way does not become the rest.
  if (punched_.TryGet() != target) {
    // Puts the previous target back to its size while targetRest_ still belongs to it.
    RestTarget();
    punched_ = target;
    targetRest_ = target->GetTransform().LocalScale();
  }
  // Coins can land closer together than the 0.19 seconds a swell takes. Each swell restarts from
  // the rest size, so they do not add up.
  punch_.Kill();
  target->GetTransform().SetLocalScale(targetRest_);
  punch_ = engine::tween::Sequence()
               .Append(engine::tween::Scale(*target, targetRest_ * punch, kPunchUpSeconds))
               .Append(engine::tween::Scale(*target, targetRest_, kPunchDownSeconds)
                           .SetEase(engine::Ease::OutBack))
               .SetUpdate(true)
               .SetTarget(*target);
}

void CoinGeneration::RestTarget() {
  punch_.Kill();
  if (engine::GameObject* target = punched_.TryGet())
    target->GetTransform().SetLocalScale(targetRest_);
}
