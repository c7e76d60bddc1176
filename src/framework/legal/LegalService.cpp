/*
 * Records the two confirmations in the preference store and answers for them, by direct call or
 * over the buses. Both confirmations go through Store, which compares consent before and after the
 * write to announce its completion. Nothing is cached here: queries read the preference store
 * anew.
 */
#include "framework/legal/LegalService.hpp"

#include <memory>

#include "engine/platform/Prefs.hpp"
#include "framework/legal/LegalMessages.hpp"

namespace maz {

LegalService::LegalService(CommandBus& commandBus, QueryBus& queryBus, EventBus& eventBus,
                           PreferenceStore& prefs)
    : _commandBus(commandBus), _queryBus(queryBus), _eventBus(eventBus), _prefs(prefs) {
    auto& commands = _commandBus.Dispatcher();
    _subscriptions +=
        commands.Subscribe<ConfirmPrivacyCommand>(this, &LegalService::ConfirmPrivacyCommandHandler);
    _subscriptions += commands.Subscribe<ConfirmTermsOfServiceCommand>(
        this, &LegalService::ConfirmTermsOfServiceCommandHandler);
    auto& queries = _queryBus.Dispatcher();
    _subscriptions +=
        queries.Subscribe<HasConfirmedPrivacyQuery>(this, &LegalService::HasConfirmedPrivacyQueryHandler);
    _subscriptions += queries.Subscribe<HasConfirmedTermsOfServiceQuery>(
        this, &LegalService::HasConfirmedTermsOfServiceQueryHandler);
}

void LegalService::Store(const char* key) {
    // Read before the write, so the event marks the change from incomplete to complete. Privacy
    // first: false to false, no event; terms next: false to true, event; confirming again: true
    // beforehand, no event.
    const bool hadConsent = HasConsent();
    _prefs.SetInt(key, 1);
    _prefs.Save();
    if (!hadConsent && HasConsent()) _eventBus.Dispatch(LegalConsentCompletedEvent());
}

void LegalService::ConfirmPrivacy() {
    Store(PrivacyKey);
}
void LegalService::ConfirmTermsOfService() {
    Store(TermsOfServiceKey);
}

bool LegalService::HasConfirmedPrivacy() const {
    // A missing key reads as 0, hence unconfirmed.
    return _prefs.GetInt(PrivacyKey, 0) == 1;
}
bool LegalService::HasConfirmedTermsOfService() const {
    return _prefs.GetInt(TermsOfServiceKey, 0) == 1;
}

void LegalService::ConfirmPrivacyCommandHandler(const AbstractCommand&) {
    ConfirmPrivacy();
}
void LegalService::ConfirmTermsOfServiceCommandHandler(const AbstractCommand&) {
    ConfirmTermsOfService();
}

void LegalService::HasConfirmedPrivacyQueryHandler(const AbstractQuery& query) {
    // The handler takes the base query type, so it checks the class itself; a query of another
    // class keeps its result untouched.
    if (!dynamic_cast<const HasConfirmedPrivacyQuery*>(&query)) return;
    query.result = std::make_shared<BooleanResult>(HasConfirmedPrivacy());
}

void LegalService::HasConfirmedTermsOfServiceQueryHandler(const AbstractQuery& query) {
    if (!dynamic_cast<const HasConfirmedTermsOfServiceQuery*>(&query)) return;
    query.result = std::make_shared<BooleanResult>(HasConfirmedTermsOfService());
}

} // namespace maz
