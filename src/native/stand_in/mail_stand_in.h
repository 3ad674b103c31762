/*
 * Turns a draft into the report of one call, "compose".
 */
#pragma once

#include "native/mail.h"
#include "native/stand_in/stand_in.h"

namespace fornelo {

/// Reports the draft and opens nothing.
class MailStandIn : public Mail, public StandIn {
public:
    MailStandIn(Runtime& runtime, NativeCalls& calls) : StandIn(runtime, calls, "mail") {}

    void compose(const Draft& draft) override {
        // A missing recipient drops out of the report, while an empty subject or body stays, since
        // empty text is not null.
        report("compose", json::without_nulls({{"to", json::or_null(draft.to)},
                                               {"subject", draft.subject},
                                               {"body", draft.body}}));
    }
};

}  // namespace fornelo
