/*
 * Gives the desktop its wall clock, its log, which goes to standard output and then to listeners,
 * and its opening of addresses.
 */
#include "host/desktop_device.h"

#include <algorithm>
#include <ctime>
#include <iostream>

#include <SDL.h>

#include "engine/core/text.h"

namespace fornelo {

Seconds SystemClock::now() const {
    return std::time(nullptr);
}

void DesktopDevice::print(std::string_view line) {
    std::cout << line << std::endl;
    printed.emit(line);
}

bool DesktopDevice::may_open(std::string_view url) {
    const std::string lower = text::lower(url);
    return lower.starts_with("http://") || lower.starts_with("https://") ||
           lower.starts_with("mailto:");
}

void DesktopDevice::open_url(const std::string& url) {
    // The || keeps a refused address from reaching SDL.
    if (!may_open(url) || SDL_OpenURL(url.c_str()) != 0) {
        print("Not opened: " + url);
    }
}

}  // namespace fornelo
