/*
 * Adds up frame times and shows the total cut down to whole seconds, so 59.9 reads as Time:59.
 */
#include "Game/Match3Services/LevelTimer.h"

#include "Engine/Text/Text.h"

namespace Kestrane::Game::Runtime::inline Match3Services {

KESTRANE_TYPE(LevelTimer);

void LevelTimer::Describe(Type<LevelTimer>& type) {
    type.Is<BaseBehaviour>().Field("text", &LevelTimer::_text).Transient("timer", &LevelTimer::_timer);
}

void LevelTimer::Update() {
    _timer += FrameTime::DeltaTime();
    _text->SetText("Time:" + std::to_string(static_cast<int>(_timer)));
}

}
