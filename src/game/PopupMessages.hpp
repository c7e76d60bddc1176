#pragma once
// The popup commands the UI manager serves. The legal, login-bonus and companion popups are opened
// by commands of their own subsystems, included here so senders need one header.
#include "framework/legal/LegalMessages.hpp"
#include "framework/messaging/AbstractMessage.hpp"
#include "framework/messaging/LoginBonusMessages.hpp"
#include "game/PopupId.hpp"
#include "game/home/TamagotchiMessages.hpp"

#include <string>
#include <utility>

namespace maz {

// Closes an open popup; it slides out and is destroyed 1.2 s later. showAnimation is carried
// but not read: a hidden popup always slides out.
struct HidePopupCommand : AbstractCommand {
    explicit HidePopupCommand(PopupId id, bool animate = true) : popupId(id), showAnimation(animate) {}
    const PopupId popupId;
    const bool showAnimation;
};

struct HideAllPopupsCommand : AbstractCommand {
    explicit HideAllPopupsCommand(bool animate = true) : showAnimations(animate) {}
    const bool showAnimations;
};

// `level` is carried, not passed to the popup.
struct ShowLevelUpPopupCommand : AbstractCommand {
    explicit ShowLevelUpPopupCommand(int levelNumber) : level(levelNumber) {}
    const int level;
};

struct ShowPlayLevelPopupCommand : AbstractCommand {
    explicit ShowPlayLevelPopupCommand(int levelNumber) : level(levelNumber) {}
    const int level;
};

struct ShowSettingsPopupCommand : AbstractCommand {};
struct ShowMatchCancelPopupCommand : AbstractCommand {};
struct ShowMatchRewardPopupCommand : AbstractCommand {};
struct ShowMatchOverPopupCommand : AbstractCommand {};
// The hero died in the running match (sent by the maze).
struct ShowMatchDeathPopupCommand : AbstractCommand {};
// The death popup's "Try again": the maze builds the level afresh, as its reset control does.
struct RetryLevelCommand : AbstractCommand {};

// A notice with a title and a few lines of text, closed with "OK".
struct ShowMessagePopupCommand : AbstractCommand {
    ShowMessagePopupCommand(std::string titleText, std::string messageText)
        : title(std::move(titleText)), message(std::move(messageText)) {}
    const std::string title;
    const std::string message;
};

// Sent by the level-up popup's button; nothing serves it.
struct CollectRewardCommand : AbstractCommand {};

} // namespace maz
