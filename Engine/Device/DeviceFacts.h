#pragma once

#include "Engine/Base/Services.h"
#include "Engine/Device/SystemLanguage.h"

#include <string>

namespace Kestrane::Engine {

/// What does not change about the device during a run: `Services::Get<DeviceFacts>()`. A fact that is not known is
/// empty or 0. A test may change any of them.
struct DeviceFacts {
    /// Reads them from this machine.
    static std::shared_ptr<DeviceFacts> CreateDefault();

    std::string model;
    std::string name;
    std::string operatingSystem;
    int memoryMegabytes = 0;
    std::string processorType;
    int processorMegahertz = 0;
    int processorCount = 0;

    // The renderer fills these in when it starts.
    std::string graphicsDeviceName;
    std::string graphicsDeviceType = "Null";
    std::string graphicsDeviceVersion;
    int graphicsMemoryMegabytes = 0;
    /// Ten times the shader model; 35 is what the renderer needs.
    int graphicsShaderLevel = 35;

    /// Language and region, as in "en-US".
    std::string cultureName = "en-US";
    SystemLanguage language = SystemLanguage::English;
};

}
