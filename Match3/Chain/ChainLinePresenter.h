#pragma once

#include "Core/Core.h"
#include "Match3/Chain/BaseChainPresenter.h"

namespace Kestrane::Engine {
class LineRenderer;
}

namespace Kestrane::Match3::Runtime::inline Chain {

/// Draws the chain with the line renderer of its own object.
class ChainLinePresenter : public BaseChainPresenter {
public:
    int PointsCount() const override;
    void AddPoint(Ref<Transform> point) override;
    void RemoveAllPoints() override;
    void RemovePoints(int pointsToRemove) override;

protected:
    LineRenderer& Line() const;
};

/// A line whose textures repeat by the length of its first segment.
class ChainLaserPresenter final : public ChainLinePresenter {
public:
    static void Describe(Type<ChainLaserPresenter>& type);

    void AddPoint(Ref<Transform> point) override;

private:
    void Update() override { ApplyTextureScales(); }
    void ApplyTextureScales();

    float _mainTextureLength = 1;
    float _noiseTextureLength = 1;
    /// The main texture's scale, then the noise's.
    Vector4 _length{1, 1, 1, 1};
};

}
