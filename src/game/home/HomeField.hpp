#pragma once
// A home field's growth at run time; not saved, every field starts Locked at each launch.
#include "framework/utilities/IdCollection.hpp"

namespace maz {

enum class HomeFieldState : int { Locked = 0, Growing = 1, Harvestable = 2 };

struct HomeField {
    HomeField(int id, int fieldLevel) : fieldId(id), level(fieldLevel) {}
    int fieldId;
    int level;
    HomeFieldState state = HomeFieldState::Locked;
    int timeStart = 0; // Unix seconds
    int timeEnd = 0;
};

class HomeFieldCollection : public IdCollection<HomeField, &HomeField::fieldId> {
public:
    using IdCollection::IdCollection;
};

} // namespace maz
