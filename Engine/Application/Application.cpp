/*
 * Steps the engine through its frames and passes the host's reports on to components and event
 * handlers. The state of the run lives in `Services`: the constructor puts it there, the static
 * methods look it up, and the destructor drops it with the rest. An orderly run is the
 * constructor, `RunFrame` again and again, `Shutdown`, then the destructor, which by itself sends
 * no `OnApplicationQuit`.
 */
#include "Engine/Application/Application.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Services.h"
#include "Engine/Content/AssetStore.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Routines/RoutineRunner.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/World.h"
#include "Engine/Time/FrameTime.h"

namespace Kestrane::Engine {
namespace {

// `EndOfFrame` has to stay the last phase: one listed after it would get neither a turn in
// `RunFrame` nor a slot in `phases`.
constexpr int FramePhaseCount = static_cast<int>(FramePhase::EndOfFrame) + 1;

/// An event of the application: one handler's failure must not keep the others from their turn.
template <class... Args>
class GuardedEvent : public Event<Args...> {
public:
    // The arguments are handed on without being moved, so that a later handler gets the same
    // values as the first.
    void RaiseGuarded(Args... args) const {
        if (const auto snapshot = this->_handlers) {
            for (const DelegateBase& handler : *snapshot) {
                Log::Guard(nullptr, [&] { Event<Args...>::Call(handler, args...); });
            }
        }
    }
};

struct ApplicationState {
    ApplicationSettings settings;
    std::array<GuardedEvent<>, FramePhaseCount> phases;
    GuardedEvent<bool> focusChanged;
    GuardedEvent<> lowMemory;
    bool hasFocus = true;
    bool isQuitRequested = false;
};

ApplicationState& TheApplication() {
    return Services::Get<ApplicationState>();
}

}

Application::Application(ApplicationSettings settings) {
    // Checked before anything is touched: a refused second application adds no content roots, and
    // since its constructor throws, its destructor does not run and take the services from the
    // first.
    if (Services::Find<ApplicationState>()) {
        throw InvalidOperationError("Another application is running.");
    }
    for (const std::filesystem::path& folder : settings.contentFolders) {
        ContentFiles::AddRoot(folder);
    }
    TheApplication().settings = std::move(settings);
}

Application::~Application() {
    Services::DestroyAll();
}

void Application::RunFrame(double seconds) {
    World& world = World::Instance();
    FrameTime::BeginFrame(seconds);
    for (int index = 0; index < FramePhaseCount; ++index) {
        world.RunStarts();
        switch (static_cast<FramePhase>(index)) {
            case FramePhase::Loading: LoadingQueue::RunFrame(); break;
            case FramePhase::FixedUpdate:
                // A frame may hold no fixed step or several; the event of the phase still comes
                // once, after them.
                while (FrameTime::NextFixedStep()) {
                    world.Tick(TickKind::FixedUpdate);
                }
                break;
            case FramePhase::Update: world.Tick(TickKind::Update); break;
            case FramePhase::Routines: Services::Get<RoutineRunner>().Resume(false); break;
            case FramePhase::LateUpdate: world.Tick(TickKind::LateUpdate); break;
            case FramePhase::Gui: world.Tick(TickKind::Gui); break;
            case FramePhase::EndOfFrame: Services::Get<RoutineRunner>().Resume(true); break;
            default: break;
        }
        TheApplication().phases[index].RaiseGuarded();
    }
    world.RunDestruction();
}

void Application::Shutdown() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
    World& world = World::Instance();
    while (!world.OpenScenes().empty()) {
        world.CloseScene(*world.OpenScenes().back());
    }
    world.EmptyScene(world.PersistentScene());
    world.EmptyScene(world.TemplateScene());
    // Comes before `ReleaseAll`, so that the store still holds its assets while objects are
    // destroyed.
    world.RunDestruction();
    AssetStore::Instance().ReleaseAll();
}

// Losing focus gives `FocusChanged(false)`, `OnApplicationFocus(false)`,
// `OnApplicationPause(true)`; regaining it gives `OnApplicationPause(false)` first, then the other
// two with true. `hasFocus` starts as true, so a first report of true does nothing.
void Application::ReportFocus(bool hasFocus) {
    if (std::exchange(TheApplication().hasFocus, hasFocus) == hasFocus) {
        return;
    }
    // The pause is last on the way out, so that its save holds what the loss of focus changed.
    const auto sendPause = [hasFocus] {
        Broadcast([hasFocus](Component& component) { component.OnApplicationPause(!hasFocus); });
    };
    if (hasFocus) {
        sendPause();
    }
    TheApplication().focusChanged.RaiseGuarded(hasFocus);
    Broadcast([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
    if (!hasFocus) {
        sendPause();
    }
}

void Application::ReportLowMemory() {
    TheApplication().lowMemory.RaiseGuarded();
}

// An executable at `/games/run` gives `/games/Content` and its two subfolders, whatever the
// working directory is.
std::vector<std::filesystem::path> Application::InstalledContent() {
    const std::filesystem::path content = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Content";
    // The first is for the fonts, which lie in a folder of their own beside the other two.
    return {content, content / "Generated", content / "Authored"};
}

const ApplicationSettings& Application::Settings() {
    return TheApplication().settings;
}

void Application::Quit() {
    TheApplication().isQuitRequested = true;
}

bool Application::IsQuitRequested() {
    return TheApplication().isQuitRequested;
}

Event<>& Application::On(FramePhase phase) {
    return TheApplication().phases[static_cast<std::size_t>(phase)];
}

Event<bool>& Application::FocusChanged() {
    return TheApplication().focusChanged;
}

Event<>& Application::LowMemory() {
    return TheApplication().lowMemory;
}

void Application::Broadcast(const Action<Component&>& callback) {
    for (const Ref<Component>& component : SceneManager::FindAll<Component>()) {
        // Tested at each component's turn, not when the list is made, because an earlier callback
        // may have destroyed this one or switched it off.
        if (component && component->_isAwake && component->GetGameObject()->IsActiveInHierarchy()) {
            Log::Guard(&*component, [&] { callback(*component); });
        }
    }
}

}
