#pragma once

#include "Core/General/ICustomRandom.h"

namespace Kestrane::Core::Runtime::inline General {

/// A subtractive generator. Levels store its seeds, so its sequence must never change.
class CustomRandom final : public Object, public ICustomRandom {
public:
    /// Without a seed it takes a random one.
    explicit CustomRandom(std::optional<int> seed = {});
    /// Takes one of the seeds at random.
    explicit CustomRandom(const std::vector<int>& seeds);

    int Seed() const override { return _seed; }
    std::shared_ptr<ICustomRandom> GetInstanceBySeed(std::optional<int> seed) const override;
    int Next() override;
    int Next(int maxValue) override;
    int Next(int minValue, int maxValue) override;
    /// From 0 up to but not including 1.
    double NextDouble();
    void NextBytes(std::span<std::uint8_t> buffer);

private:
    static constexpr std::size_t StateSize = 56;

    int _seed;
    /// Element 0 is not used.
    std::array<int, StateSize> _state{};
    std::size_t _inext = 0;
    std::size_t _inextp = 21;
};

}
