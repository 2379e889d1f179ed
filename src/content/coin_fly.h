// The coin fly of a screen that pays: the last piece of its animated group, so the coins fly over
// everything on it, with a clear overlay that takes every tap while they fly, and the coin they
// are made from. The coins pour into `target`, the coin counter's coin.
#pragma once

class CoinGeneration;

namespace engine {
class GameObject;
}

namespace content {

CoinGeneration& BuildCoinFly(engine::GameObject& group, engine::GameObject& target);

}  // namespace content
