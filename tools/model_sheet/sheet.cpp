/*
 * Stages the models in one world, points cameras at them, draws them offscreen and saves the
 * picture. Without a camera pose the models, all staged at the origin, are moved far apart and
 * each is seen by its own camera through its cell's viewport; with a pose they stay put and share
 * one view. Staged models, looks and cells are matched by index. Models must be moved before the
 * cameras are placed, as these are aimed from the shifted bounds, and effects start after that.
 */
#include "model_sheet/sheet.h"

#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "model_sheet/effects.h"
#include "model_sheet/framing.h"
#include "model_sheet/grid_layout.h"
#include "model_sheet/labels.h"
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
// Takes over when the largest model measures under 2.5: a prop of size 1 would ask for 20 and gets
// 50.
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

bool AnyLabel(const Options& options) {
  return std::any_of(options.looks.begin(), options.looks.end(),
                     [](const Look& look) { return !look.label.empty(); });
}

void Move(engine::Bounds& box, const engine::Vec3& by) {
  if (box.empty) return;
  box.min += by;
  box.max += by;
}

// Moves each model to its own far place; their shadows go with them.
void SpreadOut(std::vector<StagedModel>& staged, const GridLayout& layout) {
  float largest = 0;
  for (const auto& model : staged) {
    const engine::Vec3 size = model.bounds.Size();
    largest = std::max({largest, size.x, size.y, size.z});
  }
  // With a largest side of 4 the spacing is 80; in three columns, the model at index 4 lands in
  // column 1, row 1, at (80, -80, 0).
  const float spacing = std::max(kLeastSpacing, kSpacingPerSize * largest);
  for (size_t i = 0; i < staged.size(); ++i) {
    const int index = static_cast<int>(i);
    const int row = index / layout.columns;
    const engine::Vec3 place{static_cast<float>(index % layout.columns) * spacing,
                             -static_cast<float>(row) * spacing, 0};
    // The root's parent is the holder StageModel made, which carries the shadow as well. The
    // models were staged at the origin, so the place set here is also the shift their measured
    // boxes need.
    staged[i].root->Parent()->GetTransform().SetPosition(place);
    Move(staged[i].bounds, place);
    Move(staged[i].framed, place);
  }
}

// Where a cell's camera stands: framing what it shows, or at a player's distance from it.
CameraPlacement PlaceInCell(const engine::Bounds& framed, const engine::Vec2& pixels,
                            const Look& look, float& field_of_view) {
  if (!look.distance) {
    field_of_view = kGridFieldOfView;
    return FrameBox(framed, pixels.x / pixels.y, field_of_view);
  }
  field_of_view = GameLensFor(pixels.y);
  return FromDistance(framed, *look.distance);
}

void PlaceGridCameras(engine::World& world, const std::vector<StagedModel>& staged,
                      const GridLayout& layout, const Options& options) {
  // Behind the cells, for those a short last row leaves empty.
  engine::Camera& paper = AddCamera(world, "paper");
  // A lower depth puts it before the cells, and a mask of 0 leaves it no objects to draw, just its
  // background.
  paper.depth = -1;
  paper.culling_mask = 0;
  for (size_t i = 0; i < staged.size(); ++i) {
    engine::Camera& camera = AddCamera(world, "cell " + std::to_string(i));
    camera.viewport = layout.CellViewport(static_cast<int>(i));
    if (AnyLabel(options)) camera.viewport = AboveLabel(camera.viewport, layout.size);
    // z and w are the viewport's width and height as shares of the sheet: half of 1080 by all of
    // 960 gives 540 by 960. Measured after the caption strip is taken off, so the framing fits
    // what remains.
    const engine::Vec2 pixels =
        engine::Vec2(layout.size) * engine::Vec2(camera.viewport.z, camera.viewport.w);
    const CameraPlacement placement =
        PlaceInCell(staged[i].framed, pixels, options.looks[i], camera.field_of_view);
    const float distance = glm::length(placement.position - placement.target);
    // Effects reach beyond the model; the bounds' whole size past it keeps them in.
    const float reach = 2 * glm::length(staged[i].bounds.Size());
    // The near plane must stay in front of the camera even when the reach exceeds the distance. At
    // distance 5, a reach of 3 gives 2 to 8, while a reach of 6 gives 0.25 to 11 rather than
    // starting at -1.
    camera.near_clip = std::max(distance - reach, distance * 0.05f);
    camera.far_clip = distance + reach;
    camera.GetTransform().SetPosition(placement.position);
    camera.GetTransform().LookAt(placement.target);
  }
}

void PlaceViewCamera(engine::World& world, const std::vector<StagedModel>& staged,
                     const CameraPose& pose) {
  engine::Bounds all;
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
  // A grid hands on the size as given, possibly none, for the layout to choose; a view falls back
  // to 540 by 960.
  const GridLayout layout = LayOut(static_cast<int>(options.models.size()), options.columns,
                                   grid ? options.size : options.size.value_or(kViewSize));
  auto host = engine::Host::OpenOffscreen(layout.size.x, layout.size.y);
  auto renderer = std::make_unique<engine::Renderer>(*host);
  // Declared outside the block so they outlive the world, which is gone before the renderer and
  // then the host are released.
  std::vector<std::string> notes;
  {
    engine::World world;
    std::vector<StagedModel> staged;
    for (size_t i = 0; i < options.models.size(); ++i) {
      staged.push_back(StageModel(world, options.models[i], {{0, 0, 0}, grid, options.looks[i]}));
    }
    if (grid) {
      SpreadOut(staged, layout);
      PlaceGridCameras(world, staged, layout, options);
    } else {
      PlaceViewCamera(world, staged, *options.camera);
    }
    // Effects start where their models now stand, so they are born in place.
    bool effects = false;
    for (size_t i = 0; i < staged.size(); ++i) {
      StartEffects(world, staged[i], options.looks[i].effects);
      effects = effects || !options.looks[i].effects.empty();
    }
    if (effects) RunEffects(options.effect_seconds);
    const engine::UiDrawList labels =
        grid && AnyLabel(options) ? CellLabels(options.looks, layout) : engine::UiDrawList{};
    renderer->Draw(labels, labels.empty() ? 0 : kLabelUnitsPerPixel);
    if (!renderer->SaveScreenshot(options.output)) {
      throw std::runtime_error("cannot write " + options.output);
    }
    // Reads the staged models, so it has to run before the block ends.
    notes = Notes(options, staged);
  }
  renderer.reset();
  return notes;
}

}  // namespace model_sheet
