/*
 * Turns the command line into settings, then runs the game until its loop ends. main fills the
 * settings in two passes: the parser writes straight into them, and the data folder is added
 * afterwards. Play then takes them over and builds the application, window, audio and first scene
 * in that order. An exception from either function ends up as one line on the error stream and a
 * failing exit code.
 */
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Device/BuildFacts.h"
#include "Engine/Device/LinkOpener.h"
#include "Engine/Files/DataFolder.h"
#include "Engine/Window/MainLoop.h"
#include "Engine/Window/Window.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace Kestrane;

namespace {

void Play(ApplicationSettings settings, const WindowSettings& windowSettings) {
    // Declared before the loop, so it is destroyed after it; the loop is built on this object.
    Application application(std::move(settings));
    MainLoop loop(application, Window::Open(windowSettings));
    AudioOutput::Open();
    Services::Get<DesktopLinkOpener>().AllowBrowser();
    SceneManager::Load(Assets::FirstScene());
    loop.Run();
    application.Shutdown();
}

}

int main(int argc, char** argv) try {
    std::optional<std::string> dataFolder;
    std::optional<std::string> size;
    ApplicationSettings settings{.contentFolders = Application::InstalledContent(), .commandLine = {argv, argv + argc}};

    CLI::App options("Kestrane: draw chains of chips, and bring an old house back to life.", "kestrane");
    options.add_option("--data-dir", dataFolder, "Where saves live (default: $XDG_DATA_HOME/kestrane)")
        ->type_name("DIR");
    options.add_option("--size", size, "The window's size (default: 9:16, fitting the screen)")->type_name("WxH");
    options.add_option("--content-url", settings.contentUrl, "Where to download further content from")
        ->type_name("URL");
    options.add_flag("--cheats", settings.areCheatsAllowed, "Let the debug panel open");
    options.set_version_flag("--version", "Kestrane " + BuildFacts().version);
    // Returns from main at once for --help, --version or a bad option, so no folder is prepared
    // and no window opened.
    CLI11_PARSE(options, argc, argv);

    const WindowSettings window{.size = size ? std::optional(Window::ParseSize(*size)) : std::nullopt};
    settings.dataFolder = DataFolder::Prepare(dataFolder ? *dataFolder : DataFolder::PlayerDefault());
    Play(std::move(settings), window);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "kestrane: " << error.what() << '\n';
    return EXIT_FAILURE;
}
