#pragma once
// The login record, saved as GameStateData.loginBonusData. Times are whole Unix seconds (UTC);
// everything is 0 in a new game.

namespace maz {

struct LoginBonusData {
    int timeLastCollected = 0; // when a bonus was last collected
    int timeCurrentLogin = 0;
    int timePreviousLogin = 0;
    int numLogins = 0;      // this login included
    int notificationId = 0; // the reminder last scheduled; 0 when none
};

} // namespace maz
