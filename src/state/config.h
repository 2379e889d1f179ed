// The game's tuning values: how many levels are authored, the coins a won level pays, the coins
// of the shop's free video. Read from the data file of the asset named Constant::CONFIG_PATH the
// first time any value is needed, and kept until the world goes.
#pragma once

#include <memory>
#include <string_view>

namespace engine {
class DataNode;
}

namespace Game_Base::Data {

class Config {
 public:
  static constexpr std::string_view kDataFile = "data/config.json";

  // A new asset's values; the file's own values win.
  int levelMax = 100;
  int coinPerLevel = 100;
  int freeCoinOnIAP = 1000;
  int watchVideoValue = 5;

  // The loaded asset. Throws engine::AssetError while the file is missing or malformed.
  static Config& Instance();
  static Config FromData(const engine::DataNode& root);

  // Setters change the loaded values for the rest of the run; nothing stores them.
  static int LevelMax() { return Instance().levelMax; }
  static void SetLevelMax(int value) { Instance().levelMax = value; }
  static int CoinPerLevel() { return Instance().coinPerLevel; }
  static void SetCoinPerLevel(int value) { Instance().coinPerLevel = value; }
  static int FreeCoinOnIAP() { return Instance().freeCoinOnIAP; }
  static void SetFreeCoinOnIAP(int value) { Instance().freeCoinOnIAP = value; }

 private:
  // The loaded asset: none until first use, and none again once the world goes.
  static std::unique_ptr<Config> _instance;
};

}  // namespace Game_Base::Data
