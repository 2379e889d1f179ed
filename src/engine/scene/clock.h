// Game time: scaled and unscaled, advanced once a frame by the world. The real clock is the
// host's business; the world only ever sees frame steps.
#pragma once

namespace engine {

class Clock {
 public:
  // The largest step a frame may take, so a stall does not fling everything forward.
  static constexpr float kMaxStep = 1.0f / 3.0f;
  static constexpr float kFixedStep = 1.0f / 50.0f;

  float DeltaTime() const { return delta_ * scale_; }
  float UnscaledDeltaTime() const { return delta_; }
  double Time() const { return time_; }
  double UnscaledTime() const { return unscaled_time_; }
  float TimeScale() const { return scale_; }
  void SetTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
  long long FrameCount() const { return frames_; }

  // Begins a frame of the given real length (capped).
  void Advance(float real_seconds) {
    delta_ = real_seconds < 0 ? 0 : (real_seconds > kMaxStep ? kMaxStep : real_seconds);
    time_ += static_cast<double>(delta_) * scale_;
    unscaled_time_ += delta_;
    ++frames_;
  }

 private:
  float delta_ = 0;
  float scale_ = 1;
  double time_ = 0;
  double unscaled_time_ = 0;
  long long frames_ = 0;
};

}  // namespace engine
