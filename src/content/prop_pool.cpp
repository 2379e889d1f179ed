/*
 * Builds one template object for each usable entry of the prop catalogue and sorts the templates
 * into the lists of GameAssets. Fruits, drinks, gifts and cakes go through AddFruit, which also
 * records them by id in a map shared by the whole file; the cup goes through AddCup. PropTemplate
 * answers from that map, so BuildPropPool has to run before anything asks for a prop by id.
 */
#include "content/prop_pool.h"

#include "engine/animation/animator.h"
#include "engine/animation/mesh_bounds.h"
#include "engine/animation/model_instance.h"
#include "engine/assets/data_node.h"
#include "engine/assets/model_loader.h"
#include "engine/core/errors.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "minigames/kit/cup_animation.h"
#include "minigames/kit/cup_trigger.h"
#include "minigames/kit/fruit.h"
#include "minigames/kit/game_assets.h"

#include <cstdlib>
#include <map>

namespace content {

namespace {

using Tovima::Assets::GameAssets;

constexpr const char* kCatalogue = "data/props.json";
constexpr const char* kCupId = "cup";
constexpr const char* kCupGraph = "data/animators/cup.json";
// A card picture is shown about this size on the card bar.
const engine::Vec2 kIconSize{200, 200};

// Being static, the map outlives any one pool, so BuildPropPool empties it before filling it.
// std::less<> lets PropTemplate search with a string_view without making a string first.
std::map<std::string, engine::Handle<Fruit>, std::less<>>& Templates() {
  static std::map<std::string, engine::Handle<Fruit>, std::less<>> templates;
  return templates;
}

engine::Color ParseColour(const engine::DataNode& node) {
  const std::string& text = node.String();
  char* end = nullptr;
  const unsigned long rgb =
      text.size() == 7 && text[0] == '#' ? std::strtoul(text.c_str() + 1, &end, 16) : 0;
  // One test covers two failures. A wrong length or a missing # skips strtoul and leaves `end`
  // null; a character that is not a hex digit stops strtoul early, as "#12G456" stops at the G.
  // "#FF8000" reads to the end and gives 0xFF8000.
  if (!end || *end != '\0') throw engine::AssetError(node.Source(), node.Path(), "not #rrggbb");
  return engine::Color::Hex(static_cast<unsigned>(rgb));
}

template <class Enum>
Enum ParseName(const engine::DataNode& node,
               std::initializer_list<std::pair<const char*, Enum>> names) {
  // The match is exact, case included: "good" is accepted where "Good" throws.
  for (const auto& [name, value] : names) {
    if (node.String() == name) return value;
  }
  throw engine::AssetError(node.Source(), node.Path(), "unknown value " + node.String());
}

void Mark(Fruit& fruit, const engine::DataNode& prop) {
  fruit.goodOrBad =
      ParseName<GoodOrBad>(prop["goodOrBad"], {{"good", GoodOrBad::Good}, {"bad", GoodOrBad::Bad}});
  // The same choice as a bool; AddFruit picks the pool list by it, so Mark has to run first.
  fruit.quality = fruit.goodOrBad == GoodOrBad::Good;
  fruit.typeFruit = ParseName<Fruit::TypeFruit>(
      prop["type"], {{"Hard", Fruit::TypeFruit::Hard}, {"Juice", Fruit::TypeFruit::Juice}});
  fruit.typeFxFood = ParseName<TypeFxFood>(prop["effect"], {{"None", TypeFxFood::None},
                                                            {"Hot", TypeFxFood::Hot},
                                                            {"Smell", TypeFxFood::Smell},
                                                            {"Delicious", TypeFxFood::Delicious},
                                                            {"Spicy", TypeFxFood::Spicy},
                                                            {"Sour", TypeFxFood::Sour}});
  fruit.color = ParseColour(prop["juice"]);
  fruit.icon = engine::Sprite{prop.String("icon"), kIconSize, {0, 0, 0, 0}};
}

// Held in a hand it floats; thrown, it falls and lands in the jar as a solid box.
void GiveBody(engine::GameObject& object) {
  // The box is measured from the meshes, so the model must already hang under the object.
  const engine::Bounds bounds = engine::MeshBounds(object);
  auto& box = object.AddComponent<engine::BoxCollider>();
  // The template starts in the held state: a trigger, with gravity off. Whatever throws a copy has
  // to change both.
  box.is_trigger = true;
  // Without any mesh to measure, the collider keeps its default box.
  if (!bounds.empty) {
    box.center = bounds.Center();
    box.size = bounds.Size();
  }
  auto& body = object.AddComponent<engine::RigidBody>();
  body.use_gravity = false;
  body.freeze_rotation = true;
}

// The outer object bears the prop's id and takes the game's components, while the model hangs
// beneath it.
engine::GameObject& ModelTemplate(engine::GameObject& shelf, const engine::DataNode& prop) {
  engine::World& world = engine::World::Current();
  engine::GameObject& object = world.CreateObject(prop.String("id"), &shelf);
  engine::InstantiateModel(world, *engine::LoadModel(prop.String("model")), &object);
  return object;
}

void AddFruit(GameAssets& pool, engine::GameObject& shelf, const engine::DataNode& prop) {
  engine::GameObject& object = ModelTemplate(shelf, prop);
  object.SetTag("Fruit");
  Fruit& fruit = object.AddComponent<Fruit>();
  Mark(fruit, prop);
  GiveBody(object);
  // If an id occurs twice, the map keeps the later template, though both stay in the pool's lists.
  Templates()[prop.String("id")] = fruit;
  const std::string& kind = prop.String("kind");
  // A bad fruit goes to BadFruits and also to the toothpaste table's list; a good drink goes to
  // GoodDrinks alone. The last branch takes whatever kind is left, which is only gift or cake
  // because BuildPropPool lets no other through.
  if (kind == "fruit") {
    (fruit.quality ? pool.GoodFruits : pool.BadFruits).push_back(fruit);
  } else if (kind == "drink") {
    (fruit.quality ? pool.GoodDrinks : pool.BadDrinks).push_back(fruit);
  } else {
    // Gifts and cakes are the toothpaste game's own prizes, which it tells apart by tag.
    object.SetTag(kind == "gift" ? "itemMiniGame4" : "CreamCake");
  }
  // Fruits, gifts and cakes all lie on the toothpaste game's table.
  if (kind != "drink") pool.ItemMiniGame4ToothPaste.push_back(object);
}

void AddCup(GameAssets& pool, engine::GameObject& shelf, const engine::DataNode& prop) {
  engine::GameObject& cup = ModelTemplate(shelf, prop);
  // The first child is the model, and the animator sits there, below the cup's own components.
  cup.Child(0).AddComponent<engine::Animator>().SetController(
      engine::AnimatorController::Load(kCupGraph));
  auto& animation = cup.AddComponent<CupAnimation>();
  // A model with no "Liquid" node is accepted; `juices` is then left unset here.
  if (engine::GameObject* liquid = cup.FindDescendant("Liquid")) {
    animation.juices = liquid->GetComponent<engine::MeshRenderer>();
  }
  // The drinker's hand takes it when it touches this.
  const engine::Bounds bounds = engine::MeshBounds(cup);
  auto& reach = cup.AddComponent<engine::BoxCollider>();
  reach.is_trigger = true;
  reach.center = bounds.Center();
  reach.size = bounds.Size();
  cup.AddComponent<CupTrigger>();
  // The cup is kept only here and not in Templates(), so PropTemplate does not find it.
  pool.pfCup = cup;
}

}  // namespace

std::vector<std::string> PropPoolFiles() {
  std::vector<std::string> files = {kCatalogue, kCupGraph};
  // Lists the files of every entry, even one whose kind BuildPropPool passes over. The catalogue
  // itself must be loadable before this is called.
  for (const engine::DataNode& prop : engine::DataNode::Load(kCatalogue)["props"].Array()) {
    files.push_back(prop.String("model"));
    files.push_back(prop.String("icon"));
  }
  return files;
}

void BuildPropPool(engine::GameObject& parent) {
  engine::World& world = engine::World::Current();
  engine::GameObject& poolObject = world.CreateObject("GameAssets", &parent);
  GameAssets& pool = poolObject.AddComponent<GameAssets>();
  // The templates are never woken: the pool copies them, and only the copies play. They stand
  // beside the pool, since clearing a level destroys everything below it.
  engine::GameObject& shelf = world.CreateObject("PropTemplates", &parent);
  shelf.KeepAsTemplate();
  // Drops the handles of an earlier build, so an id removed from the catalogue is no longer found.
  Templates().clear();
  for (const engine::DataNode& prop : engine::DataNode::Load(kCatalogue)["props"].Array()) {
    const std::string& kind = prop.String("kind");
    // The kind is tested before the id, so the cup's entry must have a kind other than these four.
    // An entry that matches neither test makes no template.
    if (kind == "fruit" || kind == "drink" || kind == "gift" || kind == "cake") {
      AddFruit(pool, shelf, prop);
    } else if (prop.String("id") == kCupId) {
      AddCup(pool, shelf, prop);
    }
  }
  // Woken last, so that GameAssets finds its lists full when it wakes. Under a dormant parent it
  // is not woken here.
  if (!parent.Dormant()) world.Wake(poolObject);
}

// `file` and `field` say where the id was written and serve only the error. The answer is the
// shared template itself, so a change made through it shows in later copies.
engine::Handle<Fruit> PropTemplate(std::string_view id, const std::string& file,
                                   const std::string& field) {
  const auto found = Templates().find(id);
  if (found == Templates().end()) {
    throw engine::AssetError(file, field, "no prop " + std::string(id));
  }
  return found->second;
}

}  // namespace content
