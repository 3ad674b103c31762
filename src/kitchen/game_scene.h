#pragma once

#include "engine/scenes.h"
#include "toolkit/toolkit.h"

namespace fornelo {

class GameScene : public Scene {
public:
    GameScene(Parent parent, const Toolkit&) : Scene(parent) {}
};

}  // namespace fornelo
