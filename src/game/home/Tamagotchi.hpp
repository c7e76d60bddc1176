#pragma once
// A companion at run time; not saved, companions start anew at each launch.
#include "framework/utilities/IdCollection.hpp"

namespace maz {

struct Tamagotchi {
    explicit Tamagotchi(int id) : tamagotchiId(id) {}
    int tamagotchiId;
    float mood = 0.0f;      // no lower or upper limit
    int timeLastFeed = 0;   // Unix seconds
    int timeLastUpdate = 0; // Unix seconds
};

class TamagotchiCollection : public IdCollection<Tamagotchi, &Tamagotchi::tamagotchiId> {
public:
    using IdCollection::IdCollection;
};

} // namespace maz
