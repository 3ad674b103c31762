#pragma once

#include <optional>
#include <string>

namespace fornelo {

/// The system's dialog for writing an e-mail.
class Mail {
public:
    struct Draft {
        std::optional<std::string> to;
        std::string subject;
        std::string body;  ///< Plain text.
    };

    virtual ~Mail() = default;

    /// Opens the dialog. Sending is up to the user.
    virtual void compose(const Draft& draft) = 0;
};

}  // namespace fornelo
