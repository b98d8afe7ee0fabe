#pragma once

namespace Kestrane::Core::Runtime::inline Base {

/// Tells work that a raise or a wait has interrupted whether it is still the latest of its kind: each `Begin` and each
/// `Abandon` makes every earlier ticket stale, so that the older work gives up rather than finish over the newer.
class LatestRun {
public:
    using Ticket = unsigned;

    Ticket Begin() { return ++_latest; }
    void Abandon() { ++_latest; }
    bool IsLatest(Ticket ticket) const { return ticket == _latest; }

private:
    Ticket _latest = 0;
};

}
