/*
 * Holds three conditions that settle their answer in `Init`, from configured values or a fact
 * about the device. Each stores the result in `_shouldBeActive` and then raises
 * `ShouldBeActiveChanged`; nothing here watches for later changes.
 */
#include "Game/Conditions/PlatformActivityConditions.h"

#include "Engine/Device/DeviceFacts.h"
#include "Engine/Strings/Format.h"

namespace Kestrane::Game::Runtime::inline Conditions {

KESTRANE_TYPE(AndroidSimpleActivityCondition);
KESTRANE_TYPE(IOSDeviceActivityCondition);
KESTRANE_TYPE(ShaderLevelActivityCondition);

void AndroidSimpleActivityCondition::Describe(Type<AndroidSimpleActivityCondition>& type) {
    type.Is<BaseBehaviour, IActivityCondition, IInitable>()
        .Field("_androidValue", &AndroidSimpleActivityCondition::_androidValue)
        .Field("_editorValue", &AndroidSimpleActivityCondition::_editorValue)
        .Field("_defaultValue", &AndroidSimpleActivityCondition::_defaultValue);
}

void AndroidSimpleActivityCondition::Init() {
    // The configured Android value is the answer; nothing is asked of the device at run time.
    _shouldBeActive = _androidValue;
    // Raised after the value is stored, so a listener that asks during the event can get the new
    // answer.
    ShouldBeActiveChanged.Raise();
}

void IOSDeviceActivityCondition::GenerationPair::Describe(Type<GenerationPair>& type) {
    type.Field("_generation", &GenerationPair::_generation).Field("_isEnabled", &GenerationPair::_isEnabled);
}

void IOSDeviceActivityCondition::Describe(Type<IOSDeviceActivityCondition>& type) {
    type.Is<BaseBehaviour, IActivityCondition, IInitable>()
        .Field("_editorValue", &IOSDeviceActivityCondition::_editorValue)
        .Field("_defaultValue", &IOSDeviceActivityCondition::_defaultValue)
        .Field("_generationMap", &IOSDeviceActivityCondition::_generationMap);
}

void IOSDeviceActivityCondition::Init() {
    // The configured default decides alone, whatever the device.
    _shouldBeActive = _defaultValue;
    ShouldBeActiveChanged.Raise();
}

void ShaderLevelActivityCondition::Describe(Type<ShaderLevelActivityCondition>& type) {
    type.Is<BaseBehaviour, IActivityCondition, IInitable>()
        .Field("_comparison", &ShaderLevelActivityCondition::_comparison)
        .Field("_shaderLevel", &ShaderLevelActivityCondition::_shaderLevel);
}

void ShaderLevelActivityCondition::Init() {
    // Read from the device facts service, which must be available before this runs.
    const int deviceLevel = Services::Get<DeviceFacts>().graphicsShaderLevel;
    // The device's level goes first and the configured one second, and the order matters for any
    // comparison other than equality. A device at 30 with a setting of 45 is compared as 30 to 45,
    // not 45 to 30.
    _shouldBeActive = ComparisonTypeExtensions::IsTrue(_comparison, deviceLevel, _shaderLevel);
    Log::Info(Format("[ShaderLevelActivityCondition] Device shader level {0} compare to {1} with comparison type {2}; "
                     "result {3}",
                     deviceLevel, _shaderLevel, _comparison, _shouldBeActive),
              this);
    ShouldBeActiveChanged.Raise();
}

}
