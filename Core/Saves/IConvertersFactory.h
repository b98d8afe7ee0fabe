/*
 * Supplies SaveConversionSystem with the steps between two save versions.
 */
#pragma once

#include "Core/Saves/ISaveConverter.h"

namespace Kestrane::Core::Runtime::inline Saves {

/// The game's supply of conversion steps.
class IConvertersFactory {
public:
    virtual ~IConvertersFactory() = default;
    // The caller sorts the steps by version; steps of equal version keep the order given here.
    virtual std::vector<std::shared_ptr<ISaveConverter>> CreateConverters(const Version& saveVersion,
                                                                          const Version& targetVersion) = 0;
};

}
