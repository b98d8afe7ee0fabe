#pragma once

#include "Core/Activity/IActivityCondition.h"
#include "Core/Core.h"
#include "Core/Extensions/ComparisonTypeExtensions.h"

namespace Kestrane::Game::Runtime::inline Conditions {

/// Holds on the phone by its authored value; the other values are for other platforms.
class AndroidSimpleActivityCondition final : public BaseBehaviour, public IActivityCondition, public virtual IInitable {
public:
    static void Describe(Type<AndroidSimpleActivityCondition>& type);

    void Init() override;
    bool ShouldBeActive() const override { return _shouldBeActive; }

private:
    bool _androidValue = false;
    bool _editorValue = false;
    bool _defaultValue = false;
    bool _shouldBeActive = false;
};

/// Chooses by the generation of an iOS device; on this platform it holds by its default.
class IOSDeviceActivityCondition final : public BaseBehaviour, public IActivityCondition, public virtual IInitable {
public:
    struct GenerationPair {
        static void Describe(Type<GenerationPair>& type);

        const std::string& Generation() const { return _generation; }
        bool IsEnabled() const { return _isEnabled; }

        std::string _generation;
        bool _isEnabled = false;
    };

    static void Describe(Type<IOSDeviceActivityCondition>& type);

    void Init() override;
    bool ShouldBeActive() const override { return _shouldBeActive; }

private:
    void OnEnable() override { ShouldBeActiveChanged.Raise(); }

    bool _editorValue = false;
    bool _defaultValue = false;
    std::vector<GenerationPair> _generationMap;
    bool _shouldBeActive = false;
};

/// Holds when the device's graphics shader level compares as authored with a level.
class ShaderLevelActivityCondition final : public BaseBehaviour, public IActivityCondition, public virtual IInitable {
public:
    static void Describe(Type<ShaderLevelActivityCondition>& type);

    /// Throws for a comparison that is none of the six.
    void Init() override;
    bool ShouldBeActive() const override { return _shouldBeActive; }

private:
    void OnEnable() override { ShouldBeActiveChanged.Raise(); }

    ComparisonType _comparison = ComparisonType::GreaterEquals;
    int _shaderLevel = 30;
    bool _shouldBeActive = false;
};

}
