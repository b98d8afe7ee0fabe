/*
 * Collects writers, each a caption with a delegate that appends text, and shows them in a cheat
 * panel tab or joins them into one dump. `Init` adds the tab's drawer and creates the built-in
 * writers, which register themselves here when injected. Drawing and dumping both walk a copy of
 * the list, so a writer may register or unregister writers while it runs.
 */
#include "Core/Debug/DebugStatesSystem.h"

#include "Core/Debug/DebugWriters.h"
#include "Core/Extensions/StringExtensions.h"
#include "Engine/DebugGui/Gui.h"

#include <fmt/format.h>

namespace Kestrane::Core::Runtime::inline Debug {

KESTRANE_TYPE(DebugStatesSystem);

void DebugStatesSystem::Describe(Type<DebugStatesSystem>& type) {
    type.Is<BaseBehaviour, IInjectable, IInitable>().Field("_category", &DebugStatesSystem::_category);
}

void DebugStatesSystem::InjectDependencies(DependencyContainer& container) {
    _cheatPanel = container.Resolve<CheatPanel>();
    _instantiator = container.Resolve<Instantiator>();
}

void DebugStatesSystem::Init() {
    _cheatPanel->AddDrawer(_category, {this, &DebugStatesSystem::Draw});
    // Nothing calls these objects through this list. It keeps them alive, as the registered
    // delegates point at them.
    _builtInWriters = {_instantiator->InstantiateObject<SystemInfoDebugWriter>(),
                       _instantiator->InstantiateObject<BuildInfoDebugWriter>(),
                       _instantiator->InstantiateObject<PropertiesDebugWriter>()};
}

void DebugStatesSystem::OnDestroy() {
    if (_cheatPanel) {
        _cheatPanel->RemoveDrawer(_category, {this, &DebugStatesSystem::Draw});
    }
}

void DebugStatesSystem::RegisterWriter(std::string caption, const DebugWriteDelegate& writeDelegate) {
    // The delegate identifies a writer, not the caption. Two writers may share a caption, while
    // registering the same delegate under a new caption changes nothing.
    if (std::ranges::none_of(
            _writers, [&](const std::shared_ptr<DebugWriter>& writer) { return writer->write == writeDelegate; })) {
        _writers.push_back(std::make_shared<DebugWriter>(DebugWriter{std::move(caption), writeDelegate}));
    }
}

void DebugStatesSystem::UnregisterWriter(const DebugWriteDelegate& writeDelegate) {
    std::erase_if(_writers, [&](const std::shared_ptr<DebugWriter>& writer) { return writer->write == writeDelegate; });
}

std::string DebugStatesSystem::Dump() const {
    std::string text;
    for (const std::shared_ptr<DebugWriter>& writer : std::vector(_writers)) {
        // The blank line goes before each header but the first, so the dump does not start with an
        // empty line.
        text += fmt::format("{}[{}]\n", text.empty() ? "" : "\n", writer->caption);
        try {
            writer->write(text);
        } catch (const std::exception& error) {
            Log::Error("Exception while dumping debug state for " + writer->caption, this);
            Log::Exception(error, this);
            // Whatever the writer appended before it threw stays in the dump, followed by the
            // error's text.
            text += error.what();
        }
    }
    return text;
}

void DebugStatesSystem::Draw(const Rect& /*area*/, const GuiSkin& /*skin*/) {
    constexpr int LongestTextArea = 16382;
    if (_writers.empty()) {
        Gui::Label("Nothing to show");
    }
    // The copy holds shared pointers, so toggling `isOpened` changes the registered writer itself
    // and lasts until the next draw.
    for (const std::shared_ptr<DebugWriter>& writer : std::vector(_writers)) {
        if (Gui::Button(writer->caption)) {
            writer->isOpened = !writer->isOpened;
        }
        // A closed section's writer is not called, so it costs nothing while folded.
        std::string text;
        if (writer->isOpened) {
            writer->write(text);
        }
        if (!text.empty()) {
            // Long text is spread over several text areas. With 40000 ASCII characters the pieces
            // are 16382, 16382 and 7236 long.
            for (const std::string& piece : StringExtensions::SplitBy(text, LongestTextArea)) {
                Gui::TextArea(piece);
            }
        }
    }
}

}
