#pragma once

#include "engine/alerts.h"
#include "engine/display/group.h"

namespace fornelo {

/// The desktop's native alerts: the current one as a card over the dimmed window.
class AlertView : public Group {
public:
    explicit AlertView(Parent parent);

private:
    void show(const Alert& alert);
    void add_buttons(Group& card, const std::vector<std::string>& labels, double top);
};

}  // namespace fornelo
