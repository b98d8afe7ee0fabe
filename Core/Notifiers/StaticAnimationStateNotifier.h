#pragma once

#include "Engine/Engine.h"
#include "Engine/Skeletons/Skeleton.h"

namespace Kestrane::Core::Runtime::inline Notifiers {

/// Tells when a skeleton comes to rest, and when it starts to move.
class StaticAnimationStateNotifier final : public Object {
public:
    class IHost {
    public:
        virtual ~IHost() = default;

        virtual Ref<Skeleton> AnimationStateComponent() const = 0;
        /// Whether the skeleton may be read now.
        virtual bool IsValid() const = 0;
    };

    void Initialize(Ref<IHost> host);

    bool IsStatic() const { return _isStatic; }
    void SetStatic(bool isStatic);

    Event<> IsStaticChanged;

private:
    void Evaluate();
    void OnEntryChanged(TrackEntry& /*entry*/) { Evaluate(); }
    void Watch(Event<TrackEntry&>& event);

    Ref<IHost> _host;
    bool _isStatic = false;
};

}
