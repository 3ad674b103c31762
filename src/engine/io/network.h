#pragma once

#include <functional>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/task_list.h"
#include "engine/io/files.h"
#include "engine/ports/http.h"

namespace fornelo {

/// Requests that are bound to an owner. A listener is called once, in a later frame, and never
/// after its request was cancelled or its owner ended.
class Network {
public:
    using Listener = std::function<void(const HttpReply&)>;

    Network(Http& http, Files& files, Errors& errors);

    /// Without a listener the reply is dropped.
    Task get(const Owner& owner, const std::string& url, Listener listener = {});

    /// Delivers the replies that have come, and lets go of cancelled requests.
    void update();

    /// Told the address of every request.
    Signal<const std::string&> requested;

private:
    Http& http_;
    Files& files_;
    Errors& errors_;
};

}  // namespace fornelo
