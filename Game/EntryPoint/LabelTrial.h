#pragma once

#include "Core/Core.h"
#include "Core/SceneLoading/LoadingSystem.h"
#include "Engine/Network/ContentDownload.h"

namespace Kestrane::Game::Runtime::inline EntryPoint {

/// The downloaded labels that this run uses, and the trial of those that are new. A label put into use is on trial
/// until the rooms screen takes input with it, in this run or a later one. Any failure on the way there, or the rooms
/// not taking input within `Patience` of the downloads' end, takes it back; so does a scene that fails to load later
/// while a label is in use, or that loads and cannot be used. Taking back puts the download before it, or the shipped
/// content, in use, and loads the game again from the start screen, so that nothing read of the label stays in play.
class LabelTrial final : public Object {
public:
    static constexpr double Patience = 30;
    /// Runs that may end on a label on trial, before the rooms take input, before a start takes it back unused.
    static constexpr std::int64_t RunsOnTrial = 2;

    struct InUse {
        std::string label;
        std::shared_ptr<ContentDownload> download;
    };

    /// Whether this run's downloads have ended: a later visit of the start screen goes straight on to the rooms.
    bool HasBegun() const { return _hasBegun; }
    /// The downloads have ended with these labels in use. One that has been on trial in too many runs is taken back at
    /// once, before anything is read of it, and the start goes on without it; answers whether one was.
    bool Begin(std::vector<InUse> labels);
    /// Takes back what a failure of the start, or of a scene's load, is to be blamed on: the labels on trial, else
    /// every label in use. Answers false if there is none, and the failure is the caller's.
    bool Fail(const std::string& reason);
    /// The same for a failure that `error` tells of.
    bool Fail(const std::exception_ptr& error);
    /// Watches each load of this loading system for a failure, and each scene it is told could not be used.
    void Watch(const Ref<LoadingSystem>& loadingSystem);

private:
    void Step();
    /// Goes on confirming the labels that have passed their trial, a few of their files a frame.
    void Confirm();
    void OnLoadingStarting(const LoadingSystem::LoadStart& start);
    void OnSceneUnusable(const SceneReferencePtr& scene, const std::string& reason);
    void OnLogWritten(const LogEntry& entry);
    bool IsOnTrial() const;
    /// Takes back the labels to blame for `reason`, and loads the game again.
    void TakeBack(const std::string& reason);
    void Reload();
    void SetStepping(bool isStepping);
    /// Lets the files of a download taken back go over the frames that follow, a few a frame.
    void DropRefused(std::shared_ptr<ContentDownload> download);
    void GoOnDropping();

    bool _hasBegun = false;
    std::vector<InUse> _inUse;
    double _beganAt = 0;
    std::optional<std::string> _failure;
    Ref<LoadingSystem> _loadingSystem;
    bool _isStepping = false;
    bool _isConfirming = false;
    /// The labels taken back whose refused files are still going.
    std::vector<std::shared_ptr<ContentDownload>> _dropping;
};

}
