#pragma once

#include "Engine/Interface/Layout.h"

namespace Kestrane::Engine {

/// Gives its rectangle the size that its text, image or layout group prefers.
class ContentSizeFitter final : public Component {
public:
    static void Describe(Type<ContentSizeFitter>& type);

    void Fit(Axis axis);

private:
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;

    bool _fitWidth = false;
    bool _fitHeight = false;
};

}
