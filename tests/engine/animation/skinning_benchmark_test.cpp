// How long a frame of three bending characters takes: three tubes of about 8k vertices, each
// bent by a chain of bones that moves every frame. It prints its figures and asserts nothing;
// being slow, it is off by default:
//   engine_tests --gtest_also_run_disabled_tests --gtest_filter='*SkinningBenchmark*'
#include "engine/animation/skinned_mesh_renderer.h"

#include "engine/render/render_fixture.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace engine::testing {
namespace {

constexpr int kAround = 64;
constexpr int kRings = 128;  // 64 x 128 = 8192 vertices
constexpr int kBones = 12;
constexpr float kHeight = 3;
constexpr float kRadius = 0.3f;
constexpr float kBoneLength = kHeight / kBones;
constexpr int kWarmUpFrames = 10;
constexpr int kMeasuredFrames = 100;

// The CPU this thread has used: what the frame costs the game's own thread, wherever the
// driver does its work.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// A tube standing on its origin, each ring shared by the two bones nearest to it.
std::shared_ptr<const MeshPart> Tube() {
  auto mesh = std::make_shared<Mesh>();
  auto part = std::make_shared<MeshPart>();
  for (int ring = 0; ring < kRings; ++ring) {
    const float height = kHeight * static_cast<float>(ring) / (kRings - 1);
    const float along = std::min(height / kBoneLength, kBones - 1.0f);
    const auto lower = static_cast<std::uint16_t>(std::min(kBones - 2, static_cast<int>(along)));
    const float upper_weight = along - lower;
    for (int step = 0; step < kAround; ++step) {
      const float angle = glm::two_pi<float>() * static_cast<float>(step) / kAround;
      const Vec3 out{std::cos(angle), 0, std::sin(angle)};
      mesh->positions.push_back(out * kRadius + Vec3(0, height, 0));
      mesh->normals.push_back(out);
      part->joints.emplace_back(lower, lower + 1, 0, 0);
      part->weights.emplace_back(1 - upper_weight, upper_weight, 0, 0);
    }
  }
  for (int ring = 0; ring + 1 < kRings; ++ring) {
    for (int step = 0; step < kAround; ++step) {
      const auto at = [](int r, int s) {
        return static_cast<std::uint32_t>(r * kAround + s % kAround);
      };
      mesh->indices.insert(mesh->indices.end(),
                           {at(ring, step), at(ring + 1, step), at(ring + 1, step + 1),
                            at(ring, step), at(ring + 1, step + 1), at(ring, step + 1)});
    }
  }
  mesh->colors.assign(mesh->positions.size(), {0.8f, 0.5f, 0.3f, 1});
  part->mesh = std::move(mesh);
  return part;
}

using SkinningBenchmark = RenderTest;

TEST_F(SkinningBenchmark, DISABLED_ThreeBendingCharacters) {
  AddCamera({0, 1.5f, -6}, Color::Hex(0x336699));
  const auto part = Tube();
  std::vector<GameObject*> bones;
  for (const float x : {-1.2f, 0.0f, 1.2f}) {
    GameObject& body = world.Spawn("Body", nullptr, [x](GameObject& object) {
      object.GetTransform().SetPosition({x, 0, 0});
    });
    std::vector<Handle<GameObject>> chain;
    std::vector<Mat4> inverse_binds;
    GameObject* parent = &body;
    for (int i = 0; i < kBones; ++i) {
      GameObject& bone = world.Spawn("Bone", parent, [i](GameObject& object) {
        object.GetTransform().SetLocalPosition({0, i == 0 ? 0 : kBoneLength, 0});
      });
      chain.emplace_back(bone);
      inverse_binds.push_back(glm::translate(Mat4(1), Vec3(0, -kBoneLength * i, 0)));
      bones.push_back(&bone);
      parent = &bone;
    }
    body.AddComponent<SkinnedMeshRenderer>().SetSource(part, chain, inverse_binds);
  }

  // Still bones show what the rest of the frame costs; moving ones add the bending.
  for (const bool moving : {false, true}) {
    std::vector<double> milliseconds;
    double thread_total = 0;
    for (int frame = 0; frame < kWarmUpFrames + kMeasuredFrames; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      const double thread_start = ThreadMilliseconds();
      const float time = moving ? 0.1f * static_cast<float>(frame) : 0.0f;
      for (size_t i = 0; i < bones.size(); ++i) {
        const float swing = 0.2f * std::sin(time + static_cast<float>(i));
        bones[i]->GetTransform().SetLocalRotation(glm::angleAxis(swing, Vec3(0, 0, 1)));
      }
      renderer->Draw({}, kUnitsPerPixel);
      renderer->Finish();
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      if (frame < kWarmUpFrames) continue;
      milliseconds.push_back(took.count());
      thread_total += ThreadMilliseconds() - thread_start;
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    double total = 0;
    for (const double ms : milliseconds) total += ms;
    std::printf(
        "three skinned meshes of %d vertices, bones %s: mean %.2f ms, median %.2f ms, "
        "best %.2f ms, main thread's CPU %.2f ms\n",
        kAround * kRings, moving ? "moving" : "still",
        total / static_cast<double>(milliseconds.size()), milliseconds[milliseconds.size() / 2],
        milliseconds.front(), thread_total / kMeasuredFrames);
  }
}

}  // namespace
}  // namespace engine::testing
