#include "model_sheet/sheet.h"

#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "model_sheet/framing.h"
#include "model_sheet/grid_layout.h"
#include "model_sheet/staging.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace model_sheet {

namespace {

const engine::Color kPaper = engine::Color::Hex(0xFFF1DC);
constexpr float kGridFieldOfView = 30;  // narrow, so a prop is drawn with little distortion
// Models of the grid stand this far apart, times their largest size, so that no camera sees
// its neighbours: each cell's camera is only a few model sizes from its own.
constexpr float kSpacingPerSize = 20;
constexpr float kLeastSpacing = 50;
constexpr float kViewNearClip = 0.05f;
constexpr float kViewFarClip = 500;
constexpr glm::ivec2 kViewSize{540, 960};  // the game's own shape

engine::Camera& AddCamera(engine::World& world, const std::string& name) {
  engine::GameObject& object = world.CreateObject(name);
  auto& camera = object.AddComponent<engine::Camera>();
  camera.background = kPaper;
  world.Wake(object);
  return camera;
}

Staging StagingFor(const Options& options, bool shadow) {
  return {{0, 0, 0},      shadow,       options.clip, options.clip_seconds,
          options.morphs, options.hide, options.show};
}

// Moves each model to its own far place; their shadows go with them.
void SpreadOut(std::vector<StagedModel>& staged, const GridLayout& layout) {
  float largest = 0;
  for (const auto& model : staged) {
    const engine::Vec3 size = model.bounds.Size();
    largest = std::max({largest, size.x, size.y, size.z});
  }
  const float spacing = std::max(kLeastSpacing, kSpacingPerSize * largest);
  for (size_t i = 0; i < staged.size(); ++i) {
    const int index = static_cast<int>(i);
    const engine::Vec3 place{static_cast<float>(index % layout.columns) * spacing,
                             -static_cast<float>(index / layout.columns) * spacing, 0};
    staged[i].root->Parent()->GetTransform().SetPosition(place);
    if (staged[i].bounds.empty) continue;
    staged[i].bounds.min += place;
    staged[i].bounds.max += place;
  }
}

void PlaceGridCameras(engine::World& world, const std::vector<StagedModel>& staged,
                      const GridLayout& layout) {
  // Behind the cells, for those a short last row leaves empty.
  engine::Camera& paper = AddCamera(world, "paper");
  paper.depth = -1;
  paper.culling_mask = 0;
  for (size_t i = 0; i < staged.size(); ++i) {
    engine::Camera& camera = AddCamera(world, "cell " + std::to_string(i));
    camera.viewport = layout.CellViewport(static_cast<int>(i));
    camera.field_of_view = kGridFieldOfView;
    const engine::Vec2 pixels =
        engine::Vec2(layout.size) * engine::Vec2(camera.viewport.z, camera.viewport.w);
    const CameraPlacement placement =
        FrameBox(staged[i].bounds, pixels.x / pixels.y, kGridFieldOfView);
    const float distance = glm::length(placement.position - placement.target);
    const float reach = glm::length(staged[i].bounds.Size());
    camera.near_clip = std::max(distance - reach, distance * 0.05f);
    camera.far_clip = distance + reach;
    camera.GetTransform().SetPosition(placement.position);
    camera.GetTransform().LookAt(placement.target);
  }
}

void PlaceViewCamera(engine::World& world, const std::vector<StagedModel>& staged,
                     const CameraPose& pose) {
  Box all;
  for (const auto& model : staged) all.Add(model.bounds);
  engine::Camera& camera = AddCamera(world, "view");
  camera.field_of_view = pose.field_of_view;
  camera.near_clip = kViewNearClip;
  camera.far_clip = kViewFarClip;
  camera.GetTransform().SetPosition(pose.position);
  camera.GetTransform().LookAt(pose.look.value_or(all.Center()));
}

std::vector<std::string> Notes(const Options& options, const std::vector<StagedModel>& staged) {
  std::vector<std::string> notes;
  for (size_t i = 0; i < staged.size(); ++i) {
    const engine::Vec3 size = staged[i].bounds.Size();
    notes.push_back(fmt::format("{}: {:.3f} wide, {:.3f} high, {:.3f} deep", options.models[i],
                                size.x, size.y, size.z));
    for (const auto& warning : staged[i].warnings) {
      notes.push_back(options.models[i] + ": " + warning);
    }
  }
  return notes;
}

}  // namespace

std::vector<std::string> DrawSheet(const Options& options) {
  const bool grid = !options.camera;
  const GridLayout layout = LayOut(static_cast<int>(options.models.size()), options.columns,
                                   grid ? options.size : options.size.value_or(kViewSize));
  auto host = engine::Host::OpenOffscreen(layout.size.x, layout.size.y);
  auto renderer = std::make_unique<engine::Renderer>(*host);
  std::vector<std::string> notes;
  {
    engine::World world;
    std::vector<StagedModel> staged;
    for (const auto& path : options.models) {
      staged.push_back(StageModel(world, path, StagingFor(options, grid)));
    }
    if (grid) {
      SpreadOut(staged, layout);
      PlaceGridCameras(world, staged, layout);
    } else {
      PlaceViewCamera(world, staged, *options.camera);
    }
    renderer->Draw({}, 0);
    if (!renderer->SaveScreenshot(options.output)) {
      throw std::runtime_error("cannot write " + options.output);
    }
    notes = Notes(options, staged);
  }
  renderer.reset();
  return notes;
}

}  // namespace model_sheet
