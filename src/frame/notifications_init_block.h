#pragma once

namespace fornelo {

/// Set when a finished game led to the rate prompt or to an interstitial, so that the reminders ask
/// for no permission right after it. The popups set it; each start of the reminders reads it and
/// then clears it. It outlives both.
class NotificationsInitBlock {
public:
    void block() { blocked_ = true; }
    void clear() { blocked_ = false; }
    bool is_blocked() const { return blocked_; }

private:
    bool blocked_ = false;
};

}  // namespace fornelo
