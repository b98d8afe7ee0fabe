/*
 * Turns the screen's pixel size and density into inches, a tablet test and scale factors against
 * the reference screen of the settings. Nothing is cached here: each call asks `Screen` again.
 * `DPI` feeds `DPIFactor` and `Diagonal`, which decides `IsTablet`; `GetZoom` feeds
 * `CalculateGenericOrtho`, which in turn feeds `CalculateOrthographicFactor`. The reference
 * density and resolution are divisors, so they must not be zero.
 */
#include "Core/Canvases/ScreenController.h"

#include "Core/Extensions/FloatExtensions.h"
#include "Engine/Device/DeviceFacts.h"
#include "Engine/Rendering/Screen.h"

namespace Kestrane::Core::Runtime::inline Canvases {

KESTRANE_TYPE(ScreenSettings);

void ScreenSettings::Describe(Type<ScreenSettings>& type) {
    type.Is<BaseScriptableObject>()
        .Field("_planeDistance", &ScreenSettings::_planeDistance)
        .Field("_referenceLandscapeResolution", &ScreenSettings::_referenceLandscapeResolution)
        .Field("_minTabletDisplayDiagonal", &ScreenSettings::_minTabletDisplayDiagonal)
        .Field("_tabletScaleFactor", &ScreenSettings::_tabletScaleFactor)
        .Field("_referenceDPI", &ScreenSettings::_referenceDPI)
        .Field("_referencePixelsPerUnit", &ScreenSettings::_referencePixelsPerUnit);
}

KESTRANE_TYPE(ScreenController);

void ScreenController::Describe(Type<ScreenController>& type) {
    type.Is<BaseScriptableObject>().Field("_screenSettings", &ScreenController::_screenSettings);
}

int ScreenController::Width() const {
    return Screen::Width();
}

int ScreenController::Height() const {
    return Screen::Height();
}

Rect ScreenController::SafeArea() const {
    return Screen::SafeArea();
}

float ScreenController::DPI() const {
    // These models report a wrong density.
    const std::string& model = Services::Get<DeviceFacts>().model;
    if (model == "iPhone12,3" || model == "iPhone12,5") {
        return 458;
    }
    // `||` binds tighter than `?:`, so both models get 326 and the rest get the reported value.
    return model == "iPad11,1" || model == "iPad11,2" ? 326 : Screen::Dpi();
}

float ScreenController::DPIFactor() const {
    return DPI() / static_cast<float>(Settings().ReferenceDpi());
}

float ScreenController::Diagonal() const {
    // For 2048 x 1536 pixels the diagonal is 2560 pixels, which at 264 dpi is about 9.7 inches.
    return glm::length(Vector2(Width(), Height())) / DPI();
}

bool ScreenController::IsTablet() const {
    return FloatExtensions::IsGreatOrEqual(Diagonal(), MinTabletDisplayDiagonal());
}

float ScreenController::ScreenSizeFactor() const {
    // `y` is the short side of the reference, so both orientations give one result: 2560 x 1440
    // against 1920 x 1080 is 1440 / 1080, about 1.33.
    return static_cast<float>(std::min(Width(), Height())) / static_cast<float>(ReferenceLandscapeResolution().y);
}

float ScreenController::GetZoom(int screenWidth, int screenHeight) const {
    const Vector2Int reference = ReferenceLandscapeResolution();
    return static_cast<float>(std::min(screenWidth, screenHeight)) /
           static_cast<float>(std::min(reference.x, reference.y));
}

float ScreenController::CalculateGenericOrtho(int screenWidth, int screenHeight) const {
    // Half the screen height in units, with the zoom taken out. With 100 pixels per unit and a
    // 1920 x 1080 reference, 2560 x 1440 gives 1440 / (200 * 1.33) = 5.4, the same as the
    // reference itself.
    return static_cast<float>(screenHeight) / (ReferencePPU() * 2 * GetZoom(screenWidth, screenHeight));
}

float ScreenController::CalculateOrthographicFactor() const {
    const Vector2Int reference = ReferenceLandscapeResolution();
    // In landscape the height cancels against the zoom and the factor is 1. In portrait it grows
    // with the aspect ratio: 1080 x 1920 gives 9.6 / 5.4, about 1.78.
    return CalculateGenericOrtho(Width(), Height()) / CalculateGenericOrtho(reference.x, reference.y);
}

}
