#pragma once
#include "framework/messaging/AbstractMessage.hpp"

namespace maz {

struct CollectLoginBonusCommand : AbstractCommand {};
struct CollectLoginBonusVideoCommand : AbstractCommand {};
// Opens the login bonus popup (the UI manager serves it).
struct ShowLoginBonusPopupCommand : AbstractCommand {};

struct LoginEvent : AbstractEvent {};
struct LoginBonusCollectedEvent : AbstractEvent {};
struct LoginBonusVideoCollectedEvent : AbstractEvent {};

} // namespace maz
