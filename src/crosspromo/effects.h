#pragma once

#include <functional>
#include <string>

#include "engine/display/group.h"
#include "engine/io/files.h"
#include "engine/render/picture_budget.h"
#include "frame/layout.h"
#include "toolkit/ui_effects.h"

/// How the buttons and pictures of the cross-promotion views look and feel.
namespace fornelo {

Orientation orientation_of(const Layout& layout);

/// Adds a picture of a server's list at the group's origin; nothing when it is missing or damaged,
/// or when it does not fit into the budget of the view that shows it.
void add_picture(Group& group, const std::string& file, Size size,
                 Directory directory = Directory::documents, PictureBudget* budget = nullptr);

/// Calls `action` when a touch that began on the object is over inside it. The object consumes
/// every touch, and ignores those that come while `enabled` says no.
void on_tap(DisplayObject& object, std::function<bool()> enabled, Callback action);

/// A small button's answer to a tap.
Bounce tap_bounce(Callback callback = {});

/// Makes a button visible, growing from nothing.
void pop_in(DisplayObject& button);

/// Shrinks a button to nothing and hides it.
void shrink_away(DisplayObject& button);

}  // namespace fornelo
