#pragma once

namespace maz {

// The meta currencies. Currency ids are plain ints in the services and messages; these are the
// ids the game uses.
enum class CurrencyId : int { Coins = 1, Health = 2 };

// The harvestable inventory items (home fields, companions).
enum class ResourceId : int { Lemon = 1, Apple = 2, Orange = 3 };

} // namespace maz
