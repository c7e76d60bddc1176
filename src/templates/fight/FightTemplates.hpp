#pragma once
namespace maz {
// The fight screen, its popups, the damage number and the maze enemy piece.
void RegisterFightTemplates();
} // namespace maz
