#pragma once

#include "engine/runtime.h"

namespace fornelo {

enum class RateChoice { may_ask = 1, rated = 2 };

struct RateAnswer {
    RateChoice choice;
    Seconds date;  ///< From when the waiting period counts.
};

/// The rate prompt's state, in "options.data".
class Database {
public:
    explicit Database(Runtime& runtime) : runtime_(runtime) {}

    /// Writes the first values where the file is missing or has no usable ones.
    void create();

    void setRateDialog(RateAnswer answer);

    /// What the file lacks has its first value: may ask, from now.
    RateAnswer getRateDialog() const;

private:
    Runtime& runtime_;
};

}  // namespace fornelo
