/*
 * Builds the GLSL ES 3.00 sources of one vertex shader and of a fragment shader for each shading.
 * The two stages are linked by name, so the `out` variables of the first and the `in` variables of
 * the second must match.
 */
#include "Engine/Rendering/Shaders.h"

namespace Kestrane::Engine {

// Each blast pushes a corner away from its centre, most strongly on the ring at its radius and not
// at all from 1.5 units off it. The pushes all start from the unmoved corner, so their order does
// not matter, and a third parameter of 0 turns them off. The count must not exceed 30, the length
// of the arrays.
std::string Shaders::Vertex() {
    // A blast's wave moves the corners of what it passes, which costs nothing for each pixel.
    return R"(#version 300 es
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec3 inParameters;
out vec2 world;
out vec2 uv;
out vec4 color;
out vec2 parameters;

uniform vec4 shown;
uniform float _ExplosionsCount;
uniform vec4 _ExplosionCenters[30];
uniform float _ExplosionRadiuses[30];
uniform float _ExplosionMinRadiuses[30];
uniform float _ExplosionMaxRadiuses[30];
uniform float _ExplosionDisplacements[30];
uniform float _ExplosionDisplacementMin[30];
uniform float _ExplosionDisplacementMax[30];

vec2 push(int blast) {
    vec2 away = inPosition - _ExplosionCenters[blast].xy;
    float far = max(length(away), 0.001);
    float onFront = 1.0 - smoothstep(0.0, 1.5, abs(far - _ExplosionRadiuses[blast]));
    float nearness = 1.0 - smoothstep(_ExplosionMinRadiuses[blast], _ExplosionMaxRadiuses[blast], far);
    float strength = mix(_ExplosionDisplacementMin[blast], _ExplosionDisplacementMax[blast], nearness);
    return away / far * onFront * strength * _ExplosionDisplacements[blast];
}

void main() {
    world = inPosition;
    for (int blast = 0; blast < int(_ExplosionsCount); ++blast) {
        world += push(blast) * inParameters.z;
    }
    gl_Position = vec4((world - shown.xy) / shown.zw * 2.0 - 1.0, 0.0, 1.0);
    uv = inUv;
    color = inColor;
    parameters = inParameters.xy;
})";
}

std::string Shaders::Fragment(Shading shading) {
    // Leaves `main` open after reading the texel, so each case below must set the result and close
    // the brace.
    const std::string start = R"(#version 300 es
precision highp float;
in vec2 world;
in vec2 uv;
in vec4 color;
in vec2 parameters;
out vec4 result;
uniform sampler2D picture;
uniform vec4 _worldClipRect;
uniform float _worldClipRectOffset;

void main() {
    vec4 texel = texture(picture, uv);
)";
    switch (shading) {
        // Fades with the distance outside the rectangle: with an offset of 2 and a first parameter
        // of 1, a pixel 1 unit outside keeps half its colour.
        case Shading::ZoneClipped:
            return start + R"(
    vec2 beyond = max(_worldClipRect.xy - world, world - _worldClipRect.zw);
    float outside = clamp(max(beyond.x, beyond.y) / max(_worldClipRectOffset, 0.001), 0.0, 1.0);
    result = texel * color * (1.0 - outside * parameters.x);
})";
        // The first parameter is the alpha at the glyph's edge and the second the steepness: with
        // 0.5 and 10, an alpha of 0.5 covers half and 0.55 all.
        case Shading::DistanceField:
            return start + "result = color * clamp((texel.a - parameters.x) * parameters.y + 0.5, 0.0, 1.0); }";
        case Shading::Mask: return start + "if (texel.a < 0.5) discard; result = texel; }";
        default: return start + "result = texel * color; }";
    }
}

}
