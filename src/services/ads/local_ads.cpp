#include "services/ads/local_ads.h"

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/ads/ad_cards.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace services {

namespace {

// What the placeholders "earn": small, plainly fake amounts from a plainly fake network.
const AdInfo kRewardedInfo{0.012, "Local stand-in", "rewarded", "local-rewarded"};
const AdInfo kBannerInfo{0.0008, "Local stand-in", "banner", "local-banner"};

// What the layer's canvas asks of the stand-in as the frame goes by.
class FrameDriven {
 public:
  virtual ~FrameDriven() = default;
  virtual void Started() = 0;
  virtual void Frame(float unscaled_seconds) = 0;
};

// Sits on the layer's canvas and hands the frame to the stand-in while it lives.
class AdLayer : public engine::Behaviour<AdLayer> {
 public:
  std::weak_ptr<FrameDriven> driven;

  void Start() override {
    if (const auto target = driven.lock()) target->Started();
  }
  void Update() override {
    if (const auto target = driven.lock()) target->Frame(GetWorld().Time().UnscaledDeltaTime());
  }
};

}  // namespace

struct LocalAds::Core : FrameDriven {
  enum class Card { None, Rewarded, AppOpen };
  // An event held back for a later frame.
  struct Pending {
    long long frame;
    std::function<void()> raise;
  };

  explicit Core(engine::World& made_in) : world(made_in) {}

  // The world is used only while the layer's objects stand, which they do not outlive.
  bool Standing() const { return !root.IsEmpty(); }

  void Started() override { initialized = true; }

  void Frame(float unscaled_seconds) override {
    Deliver();
    if (card != Card::Rewarded) return;
    countdown -= unscaled_seconds;
    if (countdown > 0) {
      ShowCountdown();
      return;
    }
    Close();
    Later([this] { events.rewarded_completed.Raise(); });
  }

  // At the end of each frame, so the next frame's scaled time cannot move on.
  void HoldPause() {
    engine::Clock& clock = world.Time();
    if (card == Card::None || clock.TimeScale() == 0) return;
    // Someone set the scale while the card showed: that is what the game gets back.
    resume_scale = clock.TimeScale();
    clock.SetTimeScale(0);
  }

  void Later(std::function<void()> raise) {
    pending.push_back({world.Time().FrameCount(), std::move(raise)});
  }

  // Raises what was held back before this frame; a failing listener is logged and the rest
  // still arrive.
  void Deliver() {
    const long long now = world.Time().FrameCount();
    std::vector<Pending> due;
    std::erase_if(pending, [&due, now](Pending& held) {
      if (held.frame >= now) return false;
      due.push_back(std::move(held));
      return true;
    });
    for (const Pending& held : due) world.Guard("ad event", held.raise);
  }

  void Open(Card shown) {
    card = shown;
    Object(shown).SetActive(true);
    engine::Clock& clock = world.Time();
    resume_scale = clock.TimeScale();
    clock.SetTimeScale(0);
    world.GetInput().SetGameInputBlocked(true);
  }

  void Close() {
    if (card == Card::None) return;
    Object(card).SetActive(false);
    card = Card::None;
    world.Time().SetTimeScale(resume_scale);
    world.GetInput().SetGameInputBlocked(false);
  }

  void Skip() {
    if (card != Card::Rewarded) return;
    Close();
    Later([this] { events.rewarded_skipped.Raise(kRewardedInfo); });
  }

  engine::GameObject& Object(Card shown) const {
    return shown == Card::Rewarded ? *cards.rewarded : *cards.app_open;
  }

  void ShowCountdown() {
    cards.countdown->text = std::to_string(static_cast<int>(std::ceil(countdown)));
  }

  engine::World& world;
  engine::Handle<engine::GameObject> root;
  AdCards cards;
  AdEvents events;
  bool initialized = false;
  bool rewarded_ready = true;
  bool app_open_enabled = true;
  Card card = Card::None;
  float countdown = 0;
  float resume_scale = 1;
  std::vector<Pending> pending;
};

LocalAds::LocalAds(engine::World& world) : core_(std::make_shared<Core>(world)) {
  engine::GameObject& root = world.PersistentScene().CreateRoot("AdLayer");
  core_->root = root;
  core_->cards = BuildAdCards(root);
  root.AddComponent<AdLayer>().driven = core_;
  const std::weak_ptr<Core> weak = core_;
  world.OnPhase(engine::FramePhase::Commit, [weak](float) {
    if (const auto core = weak.lock(); core && core->Standing()) core->HoldPause();
  });
  core_->cards.rewarded_close->AddListener([weak] {
    if (const auto core = weak.lock()) core->Skip();
  });
  core_->cards.app_open_close->AddListener([weak] {
    if (const auto core = weak.lock()) core->Close();
  });
  world.Wake(root);
}

LocalAds::~LocalAds() {
  if (!core_->Standing()) return;
  core_->Close();
  core_->world.Destroy(*core_->root);
}

AdEvents& LocalAds::Events() { return core_->events; }
bool LocalAds::IsInitialized() const { return core_->initialized; }

bool LocalAds::IsRewardedReady() const {
  return core_->rewarded_ready && core_->card == Core::Card::None && core_->Standing();
}

void LocalAds::ShowRewarded() {
  if (!IsRewardedReady()) return;
  core_->countdown = kRewardedSeconds;
  core_->ShowCountdown();
  core_->Open(Core::Card::Rewarded);
  Core& core = *core_;
  core.Later([&core] { core.events.rewarded_revenue_paid.Raise(kRewardedInfo); });
}

void LocalAds::ShowBanner() {
  if (!core_->Standing() || BannerShown()) return;
  core_->cards.banner->SetActive(true);
  Core& core = *core_;
  core.Later([&core] { core.events.banner_revenue_paid.Raise(kBannerInfo); });
}

void LocalAds::HideBanner() {
  if (core_->Standing()) core_->cards.banner->SetActive(false);
}

void LocalAds::SetAppOpenEnabled(bool enabled) { core_->app_open_enabled = enabled; }

void LocalAds::OnReturnFromBackground() {
  if (!core_->app_open_enabled || CardShown() || !core_->Standing()) return;
  core_->Open(Core::Card::AppOpen);
}

void LocalAds::SetRewardedReady(bool ready) { core_->rewarded_ready = ready; }
bool LocalAds::AppOpenEnabled() const { return core_->app_open_enabled; }

bool LocalAds::BannerShown() const {
  return core_->Standing() && core_->cards.banner->ActiveSelf();
}

bool LocalAds::CardShown() const { return core_->card != Core::Card::None; }

}  // namespace services
