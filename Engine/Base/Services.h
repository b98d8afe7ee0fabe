#pragma once

#include "Engine/Base/Object.h"

#include <memory>
#include <utility>

namespace Kestrane::Engine {

/// Runs `work` and then `cleanUp`, whether `work` returns or throws; what `work` threw is thrown on once `cleanUp` has
/// run. Not a destructor's job, since a clean-up may throw or run game code.
template <class Work, class CleanUp>
void RunThen(Work&& work, CleanUp&& cleanUp) {
    try {
        work();
    } catch (...) {
        cleanUp();
        throw;
    }
    cleanUp();
}

/// Everything that exists once per run of the application: the engine's services, and what would otherwise be a
/// static variable. Each is made on first use and goes away with the `Application`, last made first, so that a test
/// can quit and start again in one process.
class Services {
public:
    /// The run's `T`. Unless one was provided, it is `T::CreateDefault()` if there is such a function (an interface
    /// names its desktop form so), else a default-constructed `T`.
    template <class T>
    static T& Get() {
        if (!Instance<T>) [[unlikely]] {
            if constexpr (requires { std::shared_ptr<T>(T::CreateDefault()); }) {
                Provide<T>(T::CreateDefault());
            } else {
                Provide<T>(std::make_shared<T>());
            }
        }
        return *static_cast<T*>(Instance<T>);
    }

    /// The run's `T` if it has been made.
    template <class T>
    static T* Find() {
        return static_cast<T*>(Instance<T>);
    }

    /// Makes `service` the run's `T` from now on: a simulated clock, a test's fake.
    template <class T>
    static void Provide(std::shared_ptr<T> service) {
        Add(Instance<T>, std::move(service));
    }

    /// Runs `work` on `service` as the run's `T`, and then puts the `T` before back where it was, in the order of
    /// destruction too, whether `work` returns or throws.
    template <class T, class F>
    static void RunWith(std::shared_ptr<T> service, F&& work) {
        const std::shared_ptr<T> before = Exchange(std::move(service));
        RunThen(std::forward<F>(work), [&before] { Exchange(before); });
    }

    static void DestroyAll();

private:
    /// Puts `service` in the place of the run's `T`, and hands that back.
    template <class T>
    static std::shared_ptr<T> Exchange(std::shared_ptr<T> service) {
        Get<T>();
        return std::static_pointer_cast<T>(Replace(Instance<T>, std::move(service)));
    }

    static void Add(void*& instance, std::shared_ptr<void> service);
    static std::shared_ptr<void> Replace(void*& instance, std::shared_ptr<void> service);

    template <class T>
    static inline void* Instance = nullptr;
};

}
