/*
 * One map, shared by registration and lookup, ties class names to recipes.
 */
#include "maze/level/PieceRecipes.hpp"

#include <map>

namespace maz {

namespace {
std::map<std::string, PieceRecipe>& Recipes() {
    static std::map<std::string, PieceRecipe> r;
    return r;
}
} // namespace

void RegisterPieceRecipe(const std::string& className, PieceRecipe recipe) {
    // Registering a class name again replaces its recipe in place, also behind pointers already
    // handed out.
    Recipes()[className] = std::move(recipe);
}

const PieceRecipe* FindPieceRecipe(const std::string& className) {
    auto it = Recipes().find(className);
    return it == Recipes().end() ? nullptr : &it->second;
}

} // namespace maz
