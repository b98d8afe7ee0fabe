#pragma once

#include "Core/SceneLoading/SceneReference.h"

namespace Kestrane::Core::Runtime::inline SceneLoading {

/// When a scene may be loaded ahead of use, or kept after it.
enum class SceneOptimizationPolicy { DoNotOptimize, WhenIsNotCritical, Always };

/// Says how scenes belong together. Data in which a scene is its own part or dependency is refused.
class LoadingDependenciesData final : public BaseScriptableObject {
public:
    class IDependencies {
    public:
        virtual ~IDependencies() = default;

        /// Loaded, initialised and activated with the scene.
        virtual const SceneList& Parts() const = 0;
        /// Their contexts are the parents of the scene's. They must be static, or loaded already.
        virtual const SceneList& Dependencies() const = 0;
        /// A kept scene leaves when its master does.
        virtual const SceneReferencePtr& MasterScene() const = 0;
        virtual SceneOptimizationPolicy PreloadOptimizationPolicy() const = 0;
        virtual SceneOptimizationPolicy UnloadOptimizationPolicy() const = 0;
        virtual bool PreserveContextActive() const = 0;
        /// Loaded on first need, and kept for the run.
        virtual bool IsStatic() const = 0;
    };

    class BaseSceneDependencies : public IDependencies {
    public:
        static void Describe(Type<BaseSceneDependencies>& type);

        const SceneList& Parts() const override { return _parts; }
        const SceneList& Dependencies() const override { return _dependencies; }
        const SceneReferencePtr& MasterScene() const override { return _masterScene; }
        SceneOptimizationPolicy PreloadOptimizationPolicy() const override { return _preloadOptimizationPolicy; }
        SceneOptimizationPolicy UnloadOptimizationPolicy() const override { return _unloadOptimizationPolicy; }
        bool PreserveContextActive() const override { return _preserveContextActive; }
        bool IsStatic() const override { return _isStatic; }

    private:
        SceneList _parts;
        SceneList _dependencies;
        SceneReferencePtr _masterScene;
        SceneOptimizationPolicy _preloadOptimizationPolicy = SceneOptimizationPolicy::WhenIsNotCritical;
        SceneOptimizationPolicy _unloadOptimizationPolicy = SceneOptimizationPolicy::WhenIsNotCritical;
        bool _preserveContextActive = false;
        bool _isStatic = false;
    };

    struct SceneDependencies final : BaseSceneDependencies {
        static void Describe(Type<SceneDependencies>& type);

        SceneReferencePtr scene;
    };

    struct ScenesFolderDependencies final : BaseSceneDependencies {
        static void Describe(Type<ScenesFolderDependencies>& type);

        std::string folderPath;
    };

    static void Describe(Type<LoadingDependenciesData>& type);

    /// The scene's own entry, else that of the first folder it is in, else null.
    const IDependencies* FindSceneDependencies(const SceneReferencePtr& scene,
                                               const SceneAssetsDatabase& database) const;
    /// Appends dependencies before the scene that needs them and parts after their owner, each scene once.
    void CollectSceneTree(const SceneReferencePtr& scene, const SceneAssetsDatabase& database, SceneList& scenes,
                          bool collectDependencies, bool collectParts) const;

    void OnAfterDeserialize() override;

private:
    using Relation = const SceneList& (IDependencies::*)() const;

    const IDependencies* FindOwnEntry(const SceneReferencePtr& scene) const;
    const IDependencies* FindFolderEntry(std::string_view path) const;
    void RefuseCycles(const IDependencies& entry, Relation relation, std::vector<const IDependencies*> trail) const;

    std::vector<SceneDependencies> _scenesDependencies;
    std::vector<ScenesFolderDependencies> _sceneFoldersDependencies;
};

}
