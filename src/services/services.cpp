#include "services/services.h"

namespace services {
namespace {

class InertHaptics : public Haptics {
 public:
  void Play(HapticImpact) override {}
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Enabled() const override { return enabled_; }

 private:
  bool enabled_ = true;
};

class InertVibratorHost : public VibratorHost {
 public:
  void Vibrate(std::int64_t) override {}
  void Cancel() override {}
};

}  // namespace

Registry::Registry() {
  SetHaptics(nullptr);
  SetVibratorHost(nullptr);
}

void Registry::SetHaptics(std::shared_ptr<services::Haptics> haptics) {
  haptics_ = haptics ? std::move(haptics) : std::make_shared<InertHaptics>();
}

void Registry::SetVibratorHost(std::shared_ptr<services::VibratorHost> host) {
  vibrator_host_ = host ? std::move(host) : std::make_shared<InertVibratorHost>();
}

Registry& Current() {
  static Registry registry;
  return registry;
}

}  // namespace services
