/*
 * Pairs an asset of design-time screen values with a controller that measures the running screen
 * against them. The controller's getters forward to the settings through one accessor, and its
 * calculations use those getters together with the live size and density. Neither class has
 * setters; the values come in through the fields named in `Describe`.
 */
#pragma once

#include "Core/Base/BaseScriptableObject.h"

namespace Kestrane::Core::Runtime::inline Canvases {

enum class DeviceType { Phone, Tablet };

/// The screen that the interface is designed for.
class ScreenSettings final : public BaseScriptableObject {
public:
    static void Describe(Type<ScreenSettings>& type);

    float PlaneDistance() const { return _planeDistance; }
    /// The long side first.
    Vector2Int ReferenceLandscapeResolution() const { return _referenceLandscapeResolution; }
    /// In inches.
    float MinTabletDisplayDiagonal() const { return _minTabletDisplayDiagonal; }
    float TabletScaleFactor() const { return _tabletScaleFactor; }
    int ReferenceDpi() const { return _referenceDPI; }
    float ReferencePPU() const { return _referencePixelsPerUnit; }

private:
    float _planeDistance = 0;
    // `ScreenSizeFactor` takes `y` as the short side without checking, while `GetZoom` picks the
    // smaller side itself.
    Vector2Int _referenceLandscapeResolution;
    // Compared with `Diagonal()`, so it has to be in inches, not pixels.
    float _minTabletDisplayDiagonal = 0;
    float _tabletScaleFactor = 1;
    // Divides the screen's density in `DPIFactor`, so zero is not allowed.
    int _referenceDPI = 264;
    // A divisor in `CalculateGenericOrtho`, so zero is not allowed here either. It cancels out of
    // `CalculateOrthographicFactor`.
    float _referencePixelsPerUnit = 100;
};

/// Answers every question about the screen as it is now, against the one that the game is designed for.
class ScreenController final : public BaseScriptableObject {
public:
    static void Describe(Type<ScreenController>& type);

    float PlaneDistance() const { return Settings().PlaneDistance(); }
    Vector2Int ReferenceLandscapeResolution() const { return Settings().ReferenceLandscapeResolution(); }
    float TabletScaleFactor() const { return Settings().TabletScaleFactor(); }
    float ReferencePPU() const { return Settings().ReferencePPU(); }
    float MinTabletDisplayDiagonal() const { return Settings().MinTabletDisplayDiagonal(); }

    // In pixels.
    int Width() const;
    int Height() const;
    Rect SafeArea() const;

    float DPI() const;
    float DPIFactor() const;
    /// In inches.
    float Diagonal() const;
    bool IsTablet() const;
    DeviceType GetDeviceType() const { return IsTablet() ? DeviceType::Tablet : DeviceType::Phone; }

    float ScreenSizeFactor() const;
    float GetZoom(int screenWidth, int screenHeight) const;
    float CalculateGenericOrtho(int screenWidth, int screenHeight) const;
    float CalculateOrthographicFactor() const;

private:
    // Every read of the settings goes through `Required`, so no getter dereferences the pointer
    // itself.
    const ScreenSettings& Settings() const { return Required(_screenSettings); }

    std::shared_ptr<ScreenSettings> _screenSettings;
};

}
