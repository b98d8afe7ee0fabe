#pragma once

#include "Core/Core.h"

namespace Kestrane::Engine {
class Text;
}

namespace Kestrane::Game::Runtime::inline Match3Services {

/// Shows the whole seconds since it was enabled.
class LevelTimer final : public BaseBehaviour {
public:
    static void Describe(Type<LevelTimer>& type);

private:
    void OnEnable() override { _timer = 0; }
    void Update() override;

    Ref<Text> _text;
    float _timer = 0;
};

}
