#include "services/haptics/local_haptics.h"

#include "engine/host/haptic_device.h"
#include "services/services.h"

#include <gtest/gtest.h>

namespace services {
namespace {

// Test machines have no rumble: the stand-ins must then do nothing, quietly, and the registry
// must hand them (or the inert defaults) out.
TEST(LocalHaptics, StandInsWithoutADeviceAreHarmlessAndReachable) {
  auto device = std::make_shared<engine::HapticDevice>();
  ASSERT_FALSE(device->Available());
  auto haptics = std::make_shared<LocalHaptics>(device);
  auto vibrator = std::make_shared<LocalVibratorHost>(device);

  Registry& registry = Current();
  registry.SetHaptics(haptics);
  registry.SetVibratorHost(vibrator);
  EXPECT_EQ(&registry.Haptics(), haptics.get());
  registry.Haptics().SetEnabled(false);
  registry.Haptics().Play(HapticImpact::Heavy);
  registry.Haptics().SetEnabled(true);
  registry.Haptics().Play(HapticImpact::Medium);
  registry.VibratorHost().Vibrate(-5);
  registry.VibratorHost().Vibrate(1LL << 40);
  registry.VibratorHost().Cancel();

  registry.SetHaptics(nullptr);
  registry.SetVibratorHost(nullptr);
  EXPECT_NE(&registry.Haptics(), haptics.get());
  EXPECT_NE(&registry.VibratorHost(), vibrator.get());
  registry.Haptics().Play(HapticImpact::Light);
}

}  // namespace
}  // namespace services
