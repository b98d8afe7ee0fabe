/*
 * Writes each report to the log as one line tagged with "[Pebblekit]", and keeps no state between
 * the start and the finish of a game.
 */
#include "Engine/Device/Pebblekit.h"

#include "Engine/Base/Log.h"
#include "Engine/Strings/Format.h"

namespace Kestrane::Engine {

void Pebblekit::OnGameStarted(const std::string& level) {
    Log::Info(Format("[Pebblekit] Game started: level {0}", level));
}

void Pebblekit::OnGameFinished(bool isLevelComplete, float score) {
    Log::Info(Format("[Pebblekit] Game finished: complete {0}, score {1}", isLevelComplete, score));
}

}
