#pragma once

#include "Engine/Files/Digest.h"

namespace Kestrane::Core::Runtime::inline Utils {

class CryptographyUtils {
public:
    /// In lower-case hexadecimal. It tells files apart; it secures nothing.
    static std::string ComputeMD5(std::string_view data) { return Digest::Md5(data); }
};

}
