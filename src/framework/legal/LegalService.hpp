#pragma once
// Stores the player's confirmation of the privacy policy and the terms of service in the
// preference store ("legal.privacy", "legal.tos", 1 once confirmed) and answers whether they were
// given. Confirmations only ever go from absent to 1; each is written to disk at once.
//
// HasConsent() (both stored) is what every outside service waits for; when the second
// confirmation lands, LegalConsentCompletedEvent tells them. The popup confirms privacy first.
#include <string>

#include "framework/messaging/CommandBus.hpp"
#include "framework/messaging/EventBus.hpp"
#include "framework/messaging/QueryBus.hpp"
#include "framework/messaging/Subscription.hpp"

namespace maz {

class PreferenceStore;

class LegalService {
public:
    static constexpr const char* PrivacyKey = "legal.privacy";
    static constexpr const char* TermsOfServiceKey = "legal.tos";
    // The addresses of the two legal pages (settings).
    static constexpr const char* PrivacyUrl = "https://maz.game/privacy";
    static constexpr const char* TermsOfServiceUrl = "https://maz.game/terms";

    LegalService(CommandBus& commandBus, QueryBus& queryBus, EventBus& eventBus, PreferenceStore& prefs);
    LegalService(const LegalService&) = delete;
    LegalService& operator=(const LegalService&) = delete;

    void ConfirmPrivacy();
    void ConfirmTermsOfService();
    bool HasConfirmedPrivacy() const;
    bool HasConfirmedTermsOfService() const;
    // Both confirmations are stored.
    bool HasConsent() const { return HasConfirmedPrivacy() && HasConfirmedTermsOfService(); }

    // Both answer the privacy-policy page (one page covers both).
    std::string GetPrivaryUrl() const { return PrivacyUrl; }
    std::string GetTermsOfServiceUrl() const { return TermsOfServiceUrl; }

    void ConfirmPrivacyCommandHandler(const AbstractCommand& cmd);
    void ConfirmTermsOfServiceCommandHandler(const AbstractCommand& cmd);
    void HasConfirmedPrivacyQueryHandler(const AbstractQuery& query);
    void HasConfirmedTermsOfServiceQueryHandler(const AbstractQuery& query);

private:
    void Store(const char* key);

    CommandBus& _commandBus;
    QueryBus& _queryBus;
    EventBus& _eventBus;
    PreferenceStore& _prefs;

private:
    Subscriptions _subscriptions;
};

} // namespace maz
