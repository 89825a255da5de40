#pragma once
// The world: loaded scenes, the object tree's bookkeeping, routines, and the frame loop that drives them.
// One World exists at a time (World::Current()); making a new one resets the engine's statics, so a test can
// start and quit the game several times in one process.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace engine {

class Scene {
public:
    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    /// The scene's hidden root; its children are the scene's top-level objects.
    Object* Root() const { return root_.get(); }
    std::vector<Object*> RootObjects() const { return root_->Children(); }

private:
    friend class World;
    std::string name_;
    std::unique_ptr<Object> root_;
    bool loaded_ = false;
    bool persistent_ = false;
};

/// Progress of a scene load or unload.
struct SceneOperation {
    float progress = 0.0f;
    bool isDone = false;
    Event<> completed;
};

/// What a scene builder fills: steps run one per frame while the scene loads.
class SceneLoad {
public:
    explicit SceneLoad(Scene& scene) : scene_(scene) {}
    Scene& GetScene() const { return scene_; }
    void AddStep(std::function<void()> step) { steps_.push_back(std::move(step)); }

private:
    friend class World;
    Scene& scene_;
    std::vector<std::function<void()>> steps_;
};

using SceneBuilder = std::function<void(SceneLoad&)>;

/// Where in the frame a hook runs. Hooks are how the host, the interface, physics, sound and the store join the loop.
enum class Phase {
    Input,       ///< after the host has read events: pointer and keys
    Services,    ///< network and service completions
    FixedStep,   ///< after each fixed step's FixedUpdate (physics)
    PreUpdate,   ///< before Update (interface layout)
    PostLate,    ///< after LateUpdate (animation, tweens)
    Draw,        ///< drawing
    EndOfFrame,  ///< after end-of-frame routines and freeing
    Commit,      ///< the store's commit, last
};

class World {
public:
    explicit World(const Clock& clock);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    const Clock& GetClock() const { return clock_; }
    double StartMonotonic() const { return startReal_; }

    // Scenes.
    static void RegisterScene(std::string name, SceneBuilder builder);
    /// Builds a registered scene now, every step at once, and makes it the active scene.
    Scene& LoadScene(std::string_view name);
    /// Loads beside the open scenes, one builder step a frame.
    std::shared_ptr<SceneOperation> LoadSceneAdditive(std::string_view name);
    /// Destroys the scene's objects (not those kept across loads) at once; done on the next frame.
    std::shared_ptr<SceneOperation> UnloadScene(std::string_view name);
    Scene* GetScene(std::string_view name) const;
    Scene& ActiveScene() const;
    void SetActiveScene(Scene& scene);
    Scene& PersistentScene() const { return *persistent_; }
    std::vector<Scene*> LoadedScenes() const;

    /// The first component of type T in the loaded scenes (active objects first), or null.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* s : LoadedScenes())
            if (auto* t = s->Root()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Scene* s : LoadedScenes()) {
            auto v = s->Root()->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), v.begin(), v.end());
        }
        return out;
    }

    // The frame.
    /// Runs one frame of `realSeconds` of real time.
    void Frame(double realSeconds);
    int AddHook(Phase phase, std::function<void()> hook);
    void RemoveHook(int id);
    /// Calls fn, catching and logging an exception as arising at `where`. Returns false when one was caught.
    bool Guard(std::string_view where, const std::function<void()>& fn);
    /// An exception was caught during the current frame (the store does not commit such a frame).
    bool ExceptionThisFrame() const { return exceptionThisFrame_; }
    /// Inside Frame(): what is written now belongs to the frame under way.
    bool InFrame() const { return inFrame_; }
    int64_t FrameCount() const;

    /// Asked to quit (by the game or the host); the host ends the loop after this frame.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    /// Life cycle, reported by the host: going to the background and back, and quitting.
    Event<bool> onApplicationPause;
    Event<> onApplicationQuit;

    /// Number of live routines, for the frame statistics.
    int RoutineCount() const;
    int ObjectCount() const { return objectCount_; }

    // Used by Object, Component and the awaitables.
    void Register(Component* c);
    void Unregister(Component* c);
    /// What a component leaves as the base class has it: the frame loop no longer calls that callback on it.
    enum Callback : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
    void MarkIdle(const Component* c, Callback callback);
    void Bury(std::unique_ptr<Object> o);
    void BuryComponent(std::unique_ptr<Component> c);
    RoutineId Start(Component* host, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* host);
    void StopAllOnObject(const Object* o);
    static RoutineState* RunningRoutine();
    void ObjectCreated() { ++objectCount_; }
    void ObjectFreed() { --objectCount_; }
    /// Objects made while a template builds are finished (awoken) when the outermost build ends.
    void BeginBuild();
    void EndBuild();
    bool Building() const { return buildDepth_ > 0; }
    void QueueFinish(Object* o) { unfinished_.push_back(o->GetRef()); }
    /// Components whose Start is due before their first Update.
    void QueueStart(Component* c) { pendingStart_.push_back(c->GetRef()); }
    /// Where a parentless new object goes: the scene being built, else the active scene.
    Scene& CreationScene() const { return building_ ? *building_ : ActiveScene(); }

private:
    void RunHooks(Phase phase);
    void RunSceneSteps();
    void RunFixedSteps(float scaledDelta);
    void RunStarts();
    void RunCallbacks(void (Component::*callback)(), Callback which, const char* name);
    void ResumeRoutines(WaitKind kind);
    void FreeBuried();
    void Resume(RoutineState& s);
    void SweepRoutines();

    const Clock& clock_;
    double startReal_ = 0;
    double fixedAccumulator_ = 0;
    std::map<std::string, std::unique_ptr<Scene>, std::less<>> scenes_;
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    Scene* building_ = nullptr;
    struct PendingLoad {
        Scene* scene;
        std::unique_ptr<SceneLoad> load;
        size_t next = 0;
        std::shared_ptr<SceneOperation> op;
    };
    std::vector<PendingLoad> loads_;
    std::vector<std::shared_ptr<SceneOperation>> unloads_;
    std::vector<Component*> components_;
    // Beside each slot, the callbacks its component does not override: most components update nothing, and
    // skipping them here spares a visit to each one every frame.
    std::vector<uint8_t> idle_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<std::unique_ptr<Object>> buriedObjects_;
    std::vector<std::unique_ptr<Component>> buriedComponents_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::vector<Ref<Object>> unfinished_;
    struct Hook {
        int id;
        Phase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    int nextHook_ = 1;
    long nextRoutine_ = 1;
    std::vector<std::string> pendingSceneRemoval_;
    size_t deadSlots_ = 0;
    int buildDepth_ = 0;
    int objectCount_ = 0;
    bool exceptionThisFrame_ = false;
    bool quitRequested_ = false;
    bool inFrame_ = false;
};

/// Marks a stretch in which objects are being put together (a template): their Awake and OnEnable wait until it ends.
class BuildScope {
public:
    BuildScope() { World::Current().BeginBuild(); }
    ~BuildScope() { World::Current().EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
