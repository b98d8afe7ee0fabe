// The least that any game on this engine's libraries pays: a window with an OpenGL ES 3 context, cleared and shown
// once. It links nothing of ours, so that what it costs is the floor that the game's own start is held against.
//
//     kestrane-floor [--size WxH] [--started NANOSECONDS]
//
// prints one line of JSON: the milliseconds from `--started` (the steady clock's reading when the process was
// launched; without it, from the start of `main`) to the first frame, and the peak resident memory so far.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

/// The process's peak resident memory, in megabytes.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::strtod(line.c_str() + std::strlen("VmHWM:"), nullptr) / 1024;
        }
    }
    return 0;
}

}

int main(int argc, char** argv) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point started = Clock::now();
    int width = 540;
    int height = 960;
    for (int index = 1; index + 1 < argc; index += 2) {
        const std::string option = argv[index];
        if (option == "--size" && std::sscanf(argv[index + 1], "%dx%d", &width, &height) == 2 && width > 0 &&
            height > 0) {
            continue;
        }
        if (option == "--started") {
            started = Clock::time_point(Clock::duration(std::strtoll(argv[index + 1], nullptr, 10)));
            continue;
        }
        std::fprintf(stderr, "kestrane-floor: usage: kestrane-floor [--size WxH] [--started NANOSECONDS]\n");
        return EXIT_FAILURE;
    }

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "kestrane-floor: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    // The same context as the game asks for.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) {
        std::fprintf(stderr, "kestrane-floor: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }

    glViewport(0, 0, width, height);
    glClearColor(0.2F, 0.3F, 0.4F, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    std::printf("{\"firstFrameMs\":%.3f,\"peakMb\":%.3f}\n", milliseconds, PeakMegabytes());

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
