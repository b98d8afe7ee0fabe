/*
 * Takes a matrix's translation from its entry at index 3, as a `Vector3`.
 */
#pragma once

#include "Engine/Math/Vectors.h"

namespace Kestrane::Core::Runtime::inline Extensions {

class MatrixExtensions {
public:
    static Vector3 ExtractTranslationFromMatrix(const Matrix4& matrix) { return matrix[3]; }
};

}
