/*
 * Turns the progress into a number of visible characters, and touches the text only when the
 * progress has changed. The cache starts empty, so the first Update applies even a progress of 0.
 */
#include "Core/Canvases/RichTextTeletypeController.h"

#include "Engine/Text/Text.h"

namespace Kestrane::Core::Runtime::inline Canvases {

KESTRANE_TYPE(RichTextTeletypeController);

void RichTextTeletypeController::Describe(Type<RichTextTeletypeController>& type) {
    type.Is<BaseBehaviour>()
        .Field("_progress", &RichTextTeletypeController::_progress)
        .Method("SetProgress", &RichTextTeletypeController::SetProgress);
}

void RichTextTeletypeController::Update() {
    if (std::exchange(_cachedProgress, _progress) != _progress) {
        const Ref<Text> text = GetComponent<Text>();
        const int count = text->CharacterCount();
        // Rounding up shows the first character at once: 0.01 of 20 characters is 0.2, hence 1.
        text->SetMaxVisibleCharacters(std::clamp(Math::CeilToInt(_progress * static_cast<float>(count)), 0, count));
    }
}

}
