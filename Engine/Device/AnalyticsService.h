#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Base/Services.h"
#include "Engine/Collections/OrderedMap.h"

#include <variant>

namespace Kestrane::Engine {

using AnalyticsValue = std::variant<std::string, bool, int, std::int64_t, float, double>;
/// In the order they were added; `Add` refuses a repeated key.
using AnalyticsParameters = OrderedMap<std::string, AnalyticsValue>;

/// Receives the game's named events: `Services::Get<IAnalyticsService>()`.
class IAnalyticsService {
public:
    static std::shared_ptr<IAnalyticsService> CreateDefault();

    virtual ~IAnalyticsService() = default;
    virtual void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

/// Appends each event to "analytics.jsonl" in the data folder. Nothing leaves the machine.
class DesktopAnalyticsService final : public IAnalyticsService {
public:
    void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) override;

    Event<const std::string&, const AnalyticsParameters&> Recorded;
};

}
