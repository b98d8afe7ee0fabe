#pragma once

#include "Core/Core.h"

#include <set>

namespace Kestrane::Engine {
class Animator;
}

namespace Kestrane::Game::Runtime::inline Rooms {

/// One part of a room: how it looks broken and repaired, its marker, and the point that its goal's view follows.
struct RoomEnvironmentStruct {
    static void Describe(Type<RoomEnvironmentStruct>& type);

    std::vector<Ref<GameObject>> broken;
    std::vector<Ref<GameObject>> repared;
    Ref<GameObject> goal;
    Ref<Transform> goalTrans;
};

/// Sits on a room's template and holds its parts, entry i belonging to goal i, and what is left to repair.
class RoomController final : public BaseBehaviour, public virtual IInitable {
public:
    static void Describe(Type<RoomController>& type);

    void Init() override;

    int EnvironmentCount() const { return static_cast<int>(_environments.size()); }
    int BtnPressBuffer() const { return _btnPressBuffer; }
    void SetBtnPressBuffer(int count) { _btnPressBuffer = count; }
    int BtnPressedSummary() const { return _btnPressedSummary; }
    void SetBtnPressedSummary(int count) { _btnPressedSummary = count; }
    bool AllBtnBufferPressed() const { return _btnPressBuffer == 0; }
    int Iterator() const { return _iterator; }

    void HideAllById(int index);
    void ShowBrokenById(int index);
    /// Repairs the part at once, after `hide` has hidden its goal's view, and then runs `reached`.
    void RepareById(int index, const Action<>& reached, const Action<>& hide);
    void FinalRepare(const Action<>& reached, int index);
    /// The next part, step by step, without touching the counters.
    void RepareNextEnvironment();
    /// Gives every repaired and then every broken object a new animator that runs the room's graph.
    void AddAnimatorForAll(const Ref<Animator>& animator);
    /// Null when out of range.
    Ref<Transform> GetGoalTransById(int index) const;
    Ref<Transform> GetBrokenTransById(int index) const;
    void AddListenerToBtn(int index, const Action<>& action);

    /// Whether that part has been repaired, or for a goal without a part, counted as such.
    bool IsRepaired(int index) const;

private:
    bool HasEntry(int index) const { return index >= 0 && index < EnvironmentCount(); }
    bool HasRepairedObjects(int index) const { return HasEntry(index) && !_environments[index].repared.empty(); }
    bool AreRepairedObjectsActive(int index) const;
    static void SetActive(const std::vector<Ref<GameObject>>& objects, bool active);

    std::vector<RoomEnvironmentStruct> _environments;
    int _iterator = 0;
    int _btnPressBuffer = 0;
    int _btnPressedSummary = 0;
    /// Goals whose part is missing from the room, or has nothing to show repaired, and which were still counted.
    std::set<int> _countedWithoutPart;
};

}
