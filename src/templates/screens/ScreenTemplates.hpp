#pragma once
// The templates of the screens, registered by name with the scene's template registry:
//   world map:  "WorldMapLevel" (the level marker), "WorldMapProp_<name>" for every prop of
//               assets/MAZ/Images/WorldMap, "WorldMapCloud_east", "WorldMapCloud_west",
//               "WorldMapHomeControls" (the way to the home screen)
//   match:      "MatchScene" (MatchScene_MAZ, the maze's virtual camera "MAZCamera" and its zoom),
//               "MatchCamera" (the camera tagged "MatchCamera")
//   legal:      "LegalScene"
//   home:       "HomeField", "HomeCompanions", "HomeWorldMapControls" (the way back, the fruit)
// Each root object is named after its template. Call once at boot (tests: before instantiating).
namespace maz {

void RegisterScreenTemplates();

} // namespace maz
