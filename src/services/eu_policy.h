#pragma once

#include <optional>

#include "frame/frame.h"

namespace fornelo {

/// An alert about the use of device identifiers, shown until the user dismisses it for good.
/// This game has the privacy notice for that, and does not use it.
class EuPolicy : public Owner {
public:
    explicit EuPolicy(const Frame& frame) : frame_(frame) {}

    /// The stored `is_first_run`, if it is a number; 1 when there is no file.
    std::optional<double> load_eu_privacy() const;

    /// Shows the alert when `load_eu_privacy` answers 1.
    void show();

private:
    void on_answer(int button);

    const Frame& frame_;
};

}  // namespace fornelo
