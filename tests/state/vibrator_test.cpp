/*
 * Sends one vibration and one cancel to a recording host, with the setting on and then off, and
 * compares the calls in order.
 */
#include "state/vibrator.h"

#include "engine/storage/pref_store.h"
#include "services/services.h"
#include "state/game_base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RecordingHost : public services::VibratorHost {
 public:
  void Vibrate(std::int64_t milliseconds) override {
    calls.push_back("vibrate " + std::to_string(milliseconds));
  }
  void Cancel() override { calls.push_back("cancel"); }

  std::vector<std::string> calls;
};

TEST(VibratorTest, VibratesOnlyWhileTheSettingIsOnAndCancelsAlways) {
  struct Case {
    bool vibrate_on;
    std::vector<std::string> calls;
  };
  const auto store = engine::PrefStore::InMemory();
  store->MakeCurrent();
  for (const Case& test : {Case{true, {"vibrate 5000000000", "cancel"}}, Case{false, {"cancel"}}}) {
    SCOPED_TRACE(test.vibrate_on);
    // A new host for each case keeps the first case's calls out of the second's list.
    auto host = std::make_shared<RecordingHost>();
    services::Current().SetVibratorHost(host);
    GameBase::SetIsVibrateOn(test.vibrate_on);
    Vibrator::Vibrate(5'000'000'000);  // more than 32 bits hold
    Vibrator::Cancels();
    EXPECT_EQ(host->calls, test.calls);
  }
  // The services object outlives the test, so the host must not stay behind in it.
  services::Current().SetVibratorHost(nullptr);
}

}  // namespace
