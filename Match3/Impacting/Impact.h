#pragma once

#include "Core/Core.h"
#include "Match3/Impacting/ImpactType.h"

namespace Kestrane::Match3::Runtime::inline Cell {
class CellComponent;
}

namespace Kestrane::Match3::Runtime::inline Impacting {

/// One hit on one cell, which lists it from when it is scheduled until it is performed or cancelled.
class Impact final : public Object, public virtual IDisposable {
public:
    enum class ExecutionState { Undefined, Began, Performed, Cancelled };

    Event<const std::shared_ptr<Impact>&> Begining;
    Event<const std::shared_ptr<Impact>&> Performing;
    Event<const std::shared_ptr<Impact>&> Cancelling;

    Impact(Ref<CellComponent> cell, std::shared_ptr<ImpactType> type, int id)
        : _cell(cell), _type(std::move(type)), _id(id) {}

    Ref<CellComponent> Cell() const { return _cell; }
    const std::shared_ptr<ImpactType>& GetImpactType() const { return _type; }
    /// Shared by the impacts that were scheduled together.
    int Id() const { return _id; }
    ExecutionState GetState() const { return _state; }
    const std::string& Description() const { return _description; }
    void SetDescription(std::string description) { _description = std::move(description); }
    /// Empty: recording a stack for every hit would cost too much.
    static std::string StackTraceStringOnConstruct() { return {}; }

    /// Makes the cell busy ahead of the hit.
    void Begin();
    /// Throws `InvalidOperationError` once it is cancelled.
    void Perform();
    void Cancel();
    /// Counts as cancelled, without the cell being told.
    void Dispose() override;

private:
    Ref<CellComponent> _cell;
    std::shared_ptr<ImpactType> _type;
    int _id;
    ExecutionState _state = ExecutionState::Undefined;
    std::string _description;
};

}
