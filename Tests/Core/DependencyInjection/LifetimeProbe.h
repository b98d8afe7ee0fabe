/*
 * Gives tests two kinds of object that note their lifecycle steps in one shared journal: a
 * component that JSON can configure, and a plain object built in code. Tests drive the objects,
 * then compare what Take returns with the sequence they expect.
 */
#pragma once

#include "Core/Core.h"

namespace Kestrane::Tests {

/// What the probes of a test have been through, as "Name step".
struct LifetimeJournal {
    // Swaps in an empty list, so a step is handed out once and the next Take starts afresh.
    static std::vector<std::string> Take() { return std::exchange(Services::Get<LifetimeJournal>().steps, {}); }
    static void Add(const std::string& step) { Services::Get<LifetimeJournal>().steps.push_back(step); }

    std::vector<std::string> steps;
};

/// Notes each step of its life, and throws in the one that `failIn` names.
class LifetimeProbe final : public BaseBehaviour,
                            public virtual IInjectable,
                            public virtual IInitable,
                            public virtual IDisposable,
                            public IObjectLifetimeOrderProvider {
public:
    // The field names here are the keys that the tests' JSON uses to set the order and the failing
    // step.
    static void Describe(Type<LifetimeProbe>& type) {
        type.Is<BaseBehaviour, IInjectable, IInitable, IDisposable, IObjectLifetimeOrderProvider>()
            .Field("order", &LifetimeProbe::order)
            .Field("failIn", &LifetimeProbe::failIn);
    }

    void InjectDependencies(DependencyContainer& /*container*/) override { Note("inject"); }
    void Init() override { Note("init"); }
    void Dispose() override { Note("dispose"); }
    int Order() const override { return order; }

    int order = 0;
    // One of "inject", "init", "wake" or "dispose", compared with the step as a whole.
    std::string failIn;

private:
    void Awake() override { Note("wake"); }

    // Notes the step before throwing, so a step that fails still shows in the journal. The message
    // carries the object's name, which lets tests match an error to its probe.
    void Note(const std::string& step) const {
        LifetimeJournal::Add(Name() + " " + step);
        if (step == failIn) {
            throw InvalidOperationError(Name() + " failed");
        }
    }
};

/// The same for a plain object.
class PlainLifetimeProbe final : public Object,
                                 public virtual IInitable,
                                 public virtual IDisposable,
                                 public IObjectLifetimeOrderProvider {
public:
    // The order comes through the constructor. The journal entries carry no name, so several plain
    // probes can't be told apart in it.
    explicit PlainLifetimeProbe(int order = 0) : _order(order) {}

    void Init() override { LifetimeJournal::Add("Plain init"); }
    void Dispose() override { LifetimeJournal::Add("Plain dispose"); }
    int Order() const override { return _order; }

private:
    int _order;
};

}
