#pragma once

#include "Core/Core.h"

namespace Kestrane::Core::Runtime::inline Canvases {

/// Reveals the text on its object as a clip drives "_progress" from 0 to 1.
class RichTextTeletypeController final : public BaseBehaviour {
public:
    static void Describe(Type<RichTextTeletypeController>& type);

    void SetProgress(float progress) { _progress = progress; }

private:
    void Update() override;

    float _progress = 0;
    std::optional<float> _cachedProgress;
};

}
