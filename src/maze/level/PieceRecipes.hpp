#pragma once
// How each piece class of a level map becomes scene objects: the template that builds the piece
// and the function that applies the map object's fields to it. Registered by
// RegisterMazeTemplates (templates/maze); the level builder looks them up by class name.
#include <functional>
#include <string>

namespace maz {

class GameObject;
struct LevelPiece;

struct PieceRecipe {
    std::string templateName;
    // Runs after the template built the piece and before its components wake: set fields, add
    // locks and senders. The piece's object already stands at the map position.
    std::function<void(GameObject&, const LevelPiece&)> configure;
    // When set, the piece is made a child of the (first) piece of that class, which is built
    // before it: the zones of a timed run belong to its speed-run object.
    std::string parentClass;
};

void RegisterPieceRecipe(const std::string& className, PieceRecipe recipe);
const PieceRecipe* FindPieceRecipe(const std::string& className);

} // namespace maz
