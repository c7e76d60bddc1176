#pragma once
#include "framework/messaging/AbstractMessage.hpp"

namespace maz {

struct ConfirmPrivacyCommand : AbstractCommand {};
struct ConfirmTermsOfServiceCommand : AbstractCommand {};
struct HasConfirmedPrivacyQuery : AbstractQuery {};
struct HasConfirmedTermsOfServiceQuery : AbstractQuery {};
// Opens the legal popup (the UI manager serves it).
struct ShowLegalPopupCommand : AbstractCommand {};

// Sent once, when the second of the two confirmations is stored: from then on the outside
// services may start (analytics, social events).
struct LegalConsentCompletedEvent : AbstractEvent {};

} // namespace maz
