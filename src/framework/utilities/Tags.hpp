#pragma once
// The tags and the names of the boot scene's objects that code looks up. One place, so a find and
// the object it finds can't drift apart. A new manager adds its tag here.
#include <string_view>

namespace maz::Tags {

// Boot-scene managers and hosts.
inline constexpr std::string_view GameManager = "GameManager";
inline constexpr std::string_view MAZGameManager = "MAZGameManager";
inline constexpr std::string_view MAZManager = "MAZManager";
inline constexpr std::string_view EventListener = "EventListener";
inline constexpr std::string_view PlayerManager = "PlayerManager";
inline constexpr std::string_view FightManager = "FightManager";
inline constexpr std::string_view DungeonManager = "DungeonManager";
inline constexpr std::string_view DailyMissionManager = "DailyMissionManager";
inline constexpr std::string_view SkillManager = "SkillManager";
inline constexpr std::string_view MergeManager = "MergeManager";
inline constexpr std::string_view Bank = "Bank";
inline constexpr std::string_view BankDisplay = "BankDisplay";

// Cameras and canvases.
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view MatchCamera = "MatchCamera";
inline constexpr std::string_view MAZCamera = "MAZCamera";
inline constexpr std::string_view MergeCamera = "MergeCamera";
inline constexpr std::string_view DungeonCamera = "DungeonCamera";
inline constexpr std::string_view MAZCanvas = "MAZCanvas";

// Interface pieces found by tag.
inline constexpr std::string_view MatchHeaderPanel = "MatchHeaderPanel";
inline constexpr std::string_view PlayerBlockDropButton = "PlayerBlockDropButton";
inline constexpr std::string_view DailyMissionButton = "DailyMissionButton";
inline constexpr std::string_view WorldMapTopBar = "WorldMapTopBar";

// Maze pieces.
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Coin = "Coin";
inline constexpr std::string_view Block = "Block";
inline constexpr std::string_view Portal = "Portal";
inline constexpr std::string_view NPC = "NPC";
inline constexpr std::string_view Beacon = "Beacon";

} // namespace maz::Tags
