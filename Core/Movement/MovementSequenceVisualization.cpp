/*
 * Ties a visualization to a sequence for as long as it is enabled, and turns the start of a flight
 * into a reset followed by a first update.
 */
#include "Core/Movement/MovementSequenceVisualization.h"

namespace Kestrane::Core::Runtime::inline Movement {

void BaseMovementSequenceVisualization::Describe(Type<BaseMovementSequenceVisualization>& type) {
    type.Is<BaseBehaviour>();
}

void BaseMovementSequenceVisualization::OnEnable() {
    _sequence = GetComponentInParent<MovementSequence>();
    _sequence->Updated += {this, &BaseMovementSequenceVisualization::UpdateVisualization};
    _sequence->Started += {this, &BaseMovementSequenceVisualization::OnStarted};
}

void BaseMovementSequenceVisualization::OnDisable() {
    if (const Ref<MovementSequence> sequence = std::exchange(_sequence, nullptr)) {
        sequence->Updated -= {this, &BaseMovementSequenceVisualization::UpdateVisualization};
        sequence->Started -= {this, &BaseMovementSequenceVisualization::OnStarted};
    }
}

void BaseMovementSequenceVisualization::OnStarted(MovementSequence& sequence) {
    // Has to precede the update: a launcher clears its flag here, so one with a play time of 0 can
    // launch at the ratio 0 below.
    InitializeVisualization(sequence);
    UpdateVisualization(sequence, 0);
}

}
