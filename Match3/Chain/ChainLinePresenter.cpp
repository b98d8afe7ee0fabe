/*
 * Stores the chain directly in a line renderer, whose position count is the only record of how
 * many points there are. The laser variant also measures the first link and turns its length into
 * texture scales, which it writes to the material every frame.
 */
#include "Match3/Chain/ChainLinePresenter.h"

#include "Engine/Rendering/LineRenderer.h"

namespace Kestrane::Match3::Runtime::inline Chain {

KESTRANE_TYPE(ChainLinePresenter, BaseChainPresenter);
KESTRANE_TYPE(ChainLaserPresenter);

int ChainLinePresenter::PointsCount() const {
    return Line().PositionCount();
}

void ChainLinePresenter::AddPoint(Ref<Transform> point) {
    // The base has to run before the line grows, since it recognises the first point by a count of
    // zero.
    BaseChainPresenter::AddPoint(point);
    LineRenderer& line = Line();
    const int count = line.PositionCount();
    line.SetPositionCount(count + 1);
    line.SetPosition(count, point->Position());
}

void ChainLinePresenter::RemoveAllPoints() {
    BaseChainPresenter::RemoveAllPoints();
    Line().SetPositionCount(0);
}

void ChainLinePresenter::RemovePoints(int pointsToRemove) {
    LineRenderer& line = Line();
    // Points go from the end of the chain. Asking for more than there are empties the line: 3
    // points minus 5 gives -2, which is raised to 0.
    line.SetPositionCount(std::max(line.PositionCount() - pointsToRemove, 0));
}

LineRenderer& ChainLinePresenter::Line() const {
    // Looked up on each use, so that the presenter also works before its first frame.
    return *GetComponent<LineRenderer>();
}

void ChainLaserPresenter::Describe(Type<ChainLaserPresenter>& type) {
    type.Is<ChainLinePresenter>()
        .Field("_mainTextureLength", &ChainLaserPresenter::_mainTextureLength)
        .Field("_noiseTextureLength", &ChainLaserPresenter::_noiseTextureLength)
        .Field("_length", &ChainLaserPresenter::_length);
}

void ChainLaserPresenter::AddPoint(Ref<Transform> point) {
    ChainLinePresenter::AddPoint(point);
    // The first link sets how often the textures repeat, for the whole chain.
    if (const LineRenderer& line = Line(); line.PositionCount() == 2) {
        const float length = glm::distance(line.GetPosition(0), line.GetPosition(1));
        // Only the horizontal scales change; y and w keep their configured values. A first link of
        // length 3 with a factor of 0.5 gives a scale of 1.5. Shortening the chain to one point
        // and adding another measures again.
        _length.x = _mainTextureLength * length;
        _length.z = _noiseTextureLength * length;
    }
}

void ChainLaserPresenter::ApplyTextureScales() {
    Material& material = Line().OwnMaterial();
    material.SetTextureScale("_MainTex", {_length.x, _length.y});
    material.SetTextureScale("_Noise", {_length.z, _length.w});
}

}
