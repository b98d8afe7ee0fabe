/*
 * Builds a matcher that passes when a callable throws a TError whose what() equals the whole
 * message.
 */
#pragma once

#include "Engine/Base/Errors.h"

#include <gmock/gmock.h>

namespace Kestrane::Tests {

/// `EXPECT_THAT([&] { ... }, FailsWith<KeyNotFoundError>("the whole message"))`.
template <class TError>
auto FailsWith(const std::string& message) {
    return testing::ThrowsMessage<TError>(testing::StrEq(message));
}

}
