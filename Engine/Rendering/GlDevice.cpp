/*
 * Draws `DrawList`s through OpenGL ES. `Draw` uploads a list's vertices in one go, then sets
 * program, texture, blending, stencil and scissor batch by batch. Programs and textures are
 * created when first needed and kept in tables; `Resident` uploads a texture again when its
 * version changes, and `ReleaseIdleTextures` thins that table. Colours are premultiplied
 * throughout, and `DrawToPixels` turns them back. The methods lean on state the constructor leaves
 * set, such as the bound vertex array and buffer, so other code using the context must not disturb
 * it.
 */
#include "Engine/Rendering/GlDevice.h"

#include "Engine/Content/ContentFiles.h"
#include "Engine/Device/DeviceFacts.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Shaders.h"

#include <GLES3/gl3.h>
#include <malloc.h>

namespace Kestrane::Engine {
namespace {

constexpr double TextureIdleSeconds = 20;
/// Buffers from this size on are mapped on their own, and so go back to the system when freed.
constexpr int OwnMappingBytes = 1 << 20;
/// Atlas pages are padded for this many halvings.
constexpr int LastMipLevel = 2;

// Does not ask whether the source compiled: a failure shows when `Program` checks the link.
// Deleting the shader merely marks it, and it lives as long as the program it is attached to.
void AttachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void Premultiply(std::vector<std::uint8_t>& bytes) {
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        const unsigned alpha = bytes[pixel + 3];
        for (std::size_t channel = pixel; alpha < 255 && channel < pixel + 3; ++channel) {
            // Adding 127 rounds to the nearest: 100 at alpha 129 is 50.6 and becomes 51. Opaque
            // pixels are skipped, as they would not change.
            bytes[channel] = static_cast<std::uint8_t>((bytes[channel] * alpha + 127) / 255);
        }
    }
}

void Unpremultiply(std::vector<std::uint8_t>& bytes) {
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        const unsigned alpha = bytes[pixel + 3];
        for (std::size_t channel = pixel; alpha > 0 && channel < pixel + 3; ++channel) {
            // With alpha 0 there is nothing to divide by, and the bytes stay. The limit of 255 is
            // needed because additive shapes raise colour without alpha, so a channel can exceed
            // its alpha.
            bytes[channel] = static_cast<std::uint8_t>(std::min(255U, bytes[channel] * 255U / alpha));
        }
    }
}

/// The next smaller mipmap level of premultiplied pixels: each pixel the mean of the two by two it covers, the last
/// row or column of an odd side folded into its neighbour. Made here, since the software driver would first compile
/// a drawing program for it, which costs more than a first frame.
Pixels Halve(const Pixels& pixels) {
    // A side of one pixel stays at one, so a long thin picture can still be halved.
    const Vector2Int size(std::max(1, pixels.size.x / 2), std::max(1, pixels.size.y / 2));
    Pixels half(size);
    // Rows and columns are found once each rather than for every channel: a level's pages are millions of pixels.
    const auto clamped = [](int index, int side) { return static_cast<std::size_t>(std::min(index, side - 1)); };
    const std::size_t stride = static_cast<std::size_t>(pixels.size.x) * 4;
    std::uint8_t* out = half.bytes.data();
    for (int y = 0; y < size.y; ++y) {
        // On a side of one pixel both indices are 0, and the pixel is averaged with itself.
        const std::uint8_t* top = pixels.bytes.data() + clamped(2 * y, pixels.size.y) * stride;
        const std::uint8_t* bottom = pixels.bytes.data() + clamped(2 * y + 1, pixels.size.y) * stride;
        for (int x = 0; x < size.x; ++x) {
            const std::size_t left = clamped(2 * x, pixels.size.x) * 4;
            const std::size_t right = clamped(2 * x + 1, pixels.size.x) * 4;
            for (std::size_t channel = 0; channel < 4; ++channel) {
                const unsigned sum =
                    top[left + channel] + top[right + channel] + bottom[left + channel] + bottom[right + channel];
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

// A texture with a file is decoded from it, any other gives its own pixels. If reading fails with
// an `Error`, a picture of one pixel stands in, so drawing goes on. `Resident` has noted the
// version by then, so the file is not tried again in each frame.
Pixels ReadTexturePixels(const Texture& texture) {
    if (texture.File().empty()) {
        return texture.GetPixels();
    }
    try {
        return Pixels::DecodePng(ContentFiles::Read(texture.File()));
    } catch (const Error& error) {
        Log::Error(texture.File() + ": " + error.what());
        return Pixels({1, 1});
    }
}

void SetPixelRect(void (*set)(GLint, GLint, GLsizei, GLsizei), Rect pixels, Vector2Int origin) {
    // Rounds the edges rather than the size, so that neighbours meet without a gap: 0 to 10.4 and
    // 10.4 to 20.8 become 0 to 10 and 10 to 21. OpenGL refuses negative sizes, hence the bound of
    // zero below.
    const Vector2Int min(Math::RoundToInt(pixels.x), Math::RoundToInt(pixels.y));
    const Vector2Int max(Math::RoundToInt(pixels.Max().x), Math::RoundToInt(pixels.Max().y));
    set(origin.x + min.x, origin.y + min.y, std::max(0, max.x - min.x), std::max(0, max.y - min.y));
}

}

// Needs a current OpenGL context, as do the other methods that call OpenGL.
GlDevice::GlDevice() : _white(Pixels({1, 1})) {
    std::ranges::fill(_white.Edit().bytes, 255);
    // A page is decoded into buffers of megabytes that are freed as soon as the driver has its copy. Left to itself,
    // the allocator would raise this threshold at the first such free and keep every later buffer in its heap, which
    // never shrinks back, on top of the driver's copies.
    mallopt(M_MMAP_THRESHOLD, OwnMappingBytes);

    auto& facts = Services::Get<DeviceFacts>();
    facts.graphicsDeviceType = "OpenGLES3";
    facts.graphicsDeviceName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    facts.graphicsDeviceVersion = reinterpret_cast<const char*>(glGetString(GL_VERSION));

    glGenVertexArrays(1, &_vertexArray);
    // Both stay bound from here on: `Draw` refills the buffer without binding it again, and the
    // attribute layout below is recorded in this vertex array.
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    using Vertex = DrawList::Vertex;
    // The indices are the attribute locations of the vertex shader. Types other than float are
    // normalised, so colour bytes arrive as 0 to 1.
    const auto describe = [](GLuint index, GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(index);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset as a pointer.
        glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describe(3, 3, GL_FLOAT, offsetof(Vertex, parameters));

    glDisable(GL_DITHER);
    // Left on for good, which is why clears and draws set their own scissor rectangle first.
    glEnable(GL_SCISSOR_TEST);
    // The blending for premultiplied colour: alpha 0 leaves the background whole and adds the
    // colour to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlDevice::~GlDevice() {
    for (const auto& entry : _textures) {
        glDeleteTextures(1, &entry.second.name);
    }
    // Shadings that were not used still hold 0, which OpenGL ignores here.
    for (const GLuint program : _programs) {
        glDeleteProgram(program);
    }
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void GlDevice::Clear(Rect pixels, Color color) {
    // `glClear` is bounded by the scissor rectangle, not by the viewport.
    SetPixelRect(&glScissor, pixels, _origin);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::Draw(const DrawList& list, Rect shown, Rect pixels) {
    if (list.Batches().empty()) {
        return;
    }
    SetPixelRect(&glViewport, pixels, _origin);
    // Marks of an earlier list must not affect this one. Lists without masked sprites do not test
    // the stencil, so they are spared the clearing.
    if (std::ranges::any_of(list.Batches(),
                            [](const DrawList::Batch& batch) { return batch.state.mask != MaskInteraction::None; })) {
        SetPixelRect(&glScissor, pixels, _origin);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    // Passing fresh storage each time lets the driver put aside a buffer that it is still drawing
    // from, rather than wait for it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(list.Vertices()).size_bytes()),
                 list.Vertices().data(), GL_STREAM_DRAW);

    const auto toPixels = [&](Vector2 point) {
        // Maps the shown rectangle onto the pixels: with 0 to 10 shown on pixels 100 to 300, 5
        // lands on 200.
        return pixels.Min() + (point - shown.Min()) / shown.Size() * pixels.Size();
    };
    // Uniform values belong to a program, so they are set once for each shading in a call. The
    // four places are the values of `Shading`; a new one needs another.
    std::array<bool, 4> hasUniforms{};
    for (const auto& [state, first, count] : list.Batches()) {
        const GLuint program = Program(state.shading);
        // Has to come before `SetUniforms`, as `glUniform` writes to the program in use.
        glUseProgram(program);
        if (!std::exchange(hasUniforms[static_cast<std::size_t>(state.shading)], true)) {
            SetUniforms(program, shown);
        }
        Bind(state.texture ? *state.texture : _white);
        SetBlendAndStencil(state);
        SetPixelRect(&glScissor,
                     state.clip ? Rect::FromCorners(toPixels(state.clip->Min()), toPixels(state.clip->Max())) : pixels,
                     _origin);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    }
    // After a mask as the last batch, colour writing would still be off, and the next `Clear`
    // would have no effect on the colours.
    SetBlendAndStencil({});
}

// `draw` must not call this method itself: the inner call would leave framebuffer 0 bound, and the
// outer one would read from there.
Pixels GlDevice::DrawToPixels(Vector2Int size, const Action<>& draw) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    // Refused before anything is created, so there is nothing to release.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > largest) {
        throw ArgumentOutOfRangeError("size");
    }
    GLuint framebuffer = 0;
    std::array<GLuint, 2> buffers{};
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(2, buffers.data());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [size](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    // The stencil part is what masks are drawn into.
    attach(buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);

    // A picture starts at its own corner, wherever the window's screen lies.
    const Vector2Int origin = std::exchange(_origin, {});
    Log::Guard(nullptr, draw);
    _origin = origin;
    Pixels pixels(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(2, buffers.data());
    glDeleteFramebuffers(1, &framebuffer);

    // OpenGL gives the bottom row first.
    for (int row = 0; row < size.y / 2; ++row) {
        // Swapping half the rows is enough: of five, 0 changes with 4 and 1 with 3, while the
        // middle one stays.
        std::swap_ranges(pixels.Row(row), pixels.Row(row + 1), pixels.Row(size.y - 1 - row));
    }
    Unpremultiply(pixels.bytes);
    return pixels;
}

// An entry without its source goes at once. One read from a file goes after 20 seconds without
// use, in unscaled time, and is read again if needed later. One made in memory stays as long as
// its source.
void GlDevice::ReleaseIdleTextures() {
    std::erase_if(_textures, [](const auto& entry) {
        const DeviceTexture& texture = entry.second;
        const bool isIdle = !texture.source || (!texture.source->File().empty() &&
                                                texture.lastUse + TextureIdleSeconds < FrameTime::UnscaledTime());
        if (isIdle) {
            // Deleted here, because the name is lost once the entry is erased.
            glDeleteTextures(1, &texture.name);
        }
        return isIdle;
    });
}

unsigned GlDevice::Program(Shading shading) {
    GLuint& program = _programs[static_cast<std::size_t>(shading)];
    if (program == 0) {
        // Stored before linking, so a program that fails is reported once and not built anew for
        // each batch.
        program = glCreateProgram();
        AttachShader(program, GL_VERTEX_SHADER, Shaders::Vertex());
        AttachShader(program, GL_FRAGMENT_SHADER, Shaders::Fragment(shading));
        glLinkProgram(program);
        GLint isLinked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
        if (isLinked == GL_FALSE) {
            std::array<char, 1024> reason{};
            glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
            Log::Error("The " + EnumName(shading) + " shader cannot be built: " + reason.data());
        }
    }
    return program;
}

void GlDevice::Prepare(const Texture& texture) {
    // Does the decoding and uploading ahead of time, so that the first draw does not have to wait
    // for it.
    Resident(texture);
}

void GlDevice::Bind(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, Resident(texture).name);
}

GlDevice::DeviceTexture& GlDevice::Resident(const Texture& texture) {
    // Creates an empty entry on first sight of the texture; the name 0 below marks it as new.
    DeviceTexture& entry = _textures[texture.InstanceID()];
    if (entry.name == 0) {
        entry.source = &texture;
        glGenTextures(1, &entry.name);
    }
    // Also renewed when nothing is uploaded, which keeps a texture in use from counting as idle.
    entry.lastUse = FrameTime::UnscaledTime();
    if (std::exchange(entry.version, texture.Version()) != texture.Version()) {
        // `Upload` writes to whichever texture is bound.
        glBindTexture(GL_TEXTURE_2D, entry.name);
        Upload(texture);
    }
    return entry;
}

void GlDevice::Upload(const Texture& texture) {
    Pixels pixels = ReadTexturePixels(texture);
    Premultiply(pixels.bytes);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.size.x, pixels.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.bytes.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const bool isAtlasPage = !texture.File().empty();
    // Textures without a file get one level, so their filter must not ask for mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isAtlasPage ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (isAtlasPage) {
        // Without this limit OpenGL would expect levels down to one pixel and treat the texture as
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LastMipLevel);
        for (int level = 1; level <= LastMipLevel; ++level) {
            // Each level is made from the one before: 1024 pixels a side become 512, then 256.
            pixels = Halve(pixels);
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, pixels.size.x, pixels.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         pixels.bytes.data());
        }
    }
}

void GlDevice::SetUniforms(unsigned program, Rect shown) {
    glUniform4f(glGetUniformLocation(program, "shown"), shown.x, shown.y, shown.width, shown.height);
    for (const auto& [name, value] : ShaderGlobals::All()) {
        // The numbers lie in one flat run: eight of them at width 4 are two vectors. A name that
        // the program does not use has location -1, which OpenGL ignores, so all the globals can
        // be offered to any program.
        const auto count = static_cast<GLsizei>(value.numbers.size()) / value.width;
        (value.width == 1 ? glUniform1fv : glUniform4fv)(glGetUniformLocation(program, name.c_str()), count,
                                                         value.numbers.data());
    }
}

void GlDevice::SetBlendAndStencil(const DrawState& state) {
    const bool isMask = state.shading == Shading::Mask;
    const GLboolean writesColor = isMask ? GL_FALSE : GL_TRUE;
    // A mask writes to the stencil alone.
    glColorMask(writesColor, writesColor, writesColor, writesColor);
    (state.isOpaque ? glDisable : glEnable)(GL_BLEND);
    (isMask || state.mask != MaskInteraction::None ? glEnable : glDisable)(GL_STENCIL_TEST);
    const GLenum test = state.mask == MaskInteraction::VisibleInside ? GL_EQUAL : GL_NOTEQUAL;
    // A mask passes everywhere and writes 1 where it is drawn. Sprites visible inside need a 1
    // there, those visible outside anything else, so a mask has to precede in the list the sprites
    // it cuts. Without either, the test is off and these values do not matter.
    glStencilFunc(isMask ? GL_ALWAYS : test, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, isMask ? GL_REPLACE : GL_KEEP);
}

}
