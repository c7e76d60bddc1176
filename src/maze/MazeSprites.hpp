#pragma once
// Which picture each piece shows, by colour and state. Names are loaded from the folders given.
#include "maze/MazeTypes.hpp"

#include <optional>
#include <string>

namespace maz {

inline constexpr const char* kKeyRunesFolder = "MAZ/Images/KeyRunes/";
inline constexpr const char* kDoorsFolder = "MAZ/Images/Doors/";
inline constexpr const char* kInteractableFolder = "MAZ/Images/Interactable/";
inline constexpr const char* kElementsFolder = "MAZ/Elements/Images/";
inline constexpr const char* kPiecesFolder = "MAZ/Images/Pieces/";

// "" for a value outside the enumeration.
std::string KeyGroundSpriteName(KeyType key); // "img_key01_1" ...
std::string RuneSpriteName(KeyType key);      // "img_rune01" ...
// The closed picture of a hedge door ("_1"); colour none behaves as BROWN.
std::string DoorSpriteName(std::optional<SignalType> colour, DoorOrientation orientation);
// An open hedge door is its two posts, each its own picture on the door's tile so that each can
// stand at its own depth: the left (horizontal door) or top (vertical) post "_2a", the other "_2b".
std::string DoorPostSpriteName(std::optional<SignalType> colour, DoorOrientation orientation, bool second);
// "" for BROWN: that lever has no picture.
std::string LeverSpriteName(SignalType colour, bool pulled);
std::string PlateSpriteName(SignalType colour, bool down);
std::string OxygenPackSpriteName(OxygenPackSize size);
std::string HealthPackSpriteName(HealthPackSize size);

} // namespace maz
