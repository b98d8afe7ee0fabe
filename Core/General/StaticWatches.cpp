/*
 * Collects running stopwatches in one list held by the services, and on a stop logs the message
 * and elapsed milliseconds of those with the given id.
 */
#include "Core/General/StaticWatches.h"

#include "Engine/Time/Stopwatch.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline General {

namespace {

struct StaticStopwatch {
    int id = 0;
    std::string message;
    Stopwatch stopwatch;
};

struct StartedWatches {
    std::vector<StaticStopwatch> watches;
};

}

void StaticWatches::Start(int id, std::string message) {
    // An id that is already in the list gets a further entry, not a restart.
    Services::Get<StartedWatches>().watches.push_back({id, std::move(message), Stopwatch::StartNew()});
}

void StaticWatches::Stop(int id) {
    for (StaticStopwatch& watch : Services::Get<StartedWatches>().watches) {
        if (watch.id == id) {
            // The entry stays in the list, so stopping the same id again reports it again.
            watch.stopwatch.Stop();
            Log::Error(fmt::format("{}Time elapsed: {}", watch.message, watch.stopwatch.ElapsedMilliseconds()));
        }
    }
}

}
