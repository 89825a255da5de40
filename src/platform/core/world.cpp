/*
 * Owns the scenes, routines and buried objects, and drives the frame: hooks, scene steps, fixed
 * steps, starts, component callbacks, routines, then freeing. Changes that callbacks ask for are
 * mostly marked or queued and carried out at set points: an unregistered component leaves a null
 * slot, a stopped routine is flagged as killed, and buried objects are held until FreeBuried.
 * Objects made inside a BuildScope likewise wait in unfinished_ until the outermost scope ends.
 * Exceptions from callbacks are caught and logged, so the rest of the frame goes on.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/routine_state.h"
#include "platform/core/time.h"

namespace engine {
namespace {

World* g_current = nullptr;
// The routine being resumed, null between resumes; the waits find their record through it.
RoutineState* g_running = nullptr;

std::map<std::string, SceneBuilder, std::less<>>& Builders() {
    // A local static is built on first use, so scenes can be registered from other files' static
    // initializers.
    static std::map<std::string, SceneBuilder, std::less<>> builders;
    return builders;
}

constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
constexpr const char* kDefaultSceneName = "Untitled";

}  // namespace

World::World(const Clock& clock) : clock_(clock) {
    if (g_current) throw std::logic_error("only one world may exist at a time");
    g_current = this;
    Time::Reset();
    startReal_ = clock_.Monotonic();
    auto make = [this](const char* name, bool persistent) {
        auto s = std::make_unique<Scene>();
        s->name_ = name;
        s->root_.reset(new Object(name, s.get()));
        s->root_->activeInHierarchy_ = true;
        s->loaded_ = true;
        s->persistent_ = persistent;
        Scene* raw = s.get();
        scenes_[name] = std::move(s);
        return raw;
    };
    persistent_ = make(kPersistentSceneName, true);
    active_ = make(kDefaultSceneName, false);
}

World::~World() {
    // Routines go first, while the objects their frames may refer to still exist.
    for (auto& r : routines_)
        if (r->root) r->root.destroy();
    routines_.clear();
    for (auto& [name, scene] : scenes_) {
        for (size_t i = 0; i < scene->root_->children_.size(); ++i)
            scene->root_->children_[i]->DestroyTree();
    }
    buriedComponents_.clear();
    buriedObjects_.clear();
    scenes_.clear();
    // Cleared last, so destructors run above can still reach World::Current().
    g_current = nullptr;
}

World& World::Current() {
    if (!g_current) throw std::logic_error("no world exists");
    return *g_current;
}
bool World::Exists() {
    return g_current != nullptr;
}
int64_t World::FrameCount() const {
    return Time::frameCount;
}

// ---- scenes ----

void World::RegisterScene(std::string name, SceneBuilder builder) {
    Builders()[std::move(name)] = std::move(builder);
}

Scene& World::LoadScene(std::string_view name) {
    auto op = LoadSceneAdditive(name);
    PendingLoad& p = loads_.back();
    // Copied out because RunSceneSteps erases the pending entry once the load is done.
    Scene* scene = p.scene;
    // This also moves other pending loads forward, one step each time round.
    while (!op->isDone)
        RunSceneSteps();
    SetActiveScene(*scene);
    return *scene;
}

std::shared_ptr<SceneOperation> World::LoadSceneAdditive(std::string_view name) {
    auto b = Builders().find(name);
    if (b == Builders().end()) throw std::runtime_error("no scene named " + std::string(name));
    if (scenes_.count(name)) throw std::logic_error("scene already loaded: " + std::string(name));
    auto s = std::make_unique<Scene>();
    s->name_ = name;
    s->root_.reset(new Object(name, s.get()));
    s->root_->activeInHierarchy_ = true;
    Scene* raw = s.get();
    scenes_[std::string(name)] = std::move(s);
    PendingLoad p{raw, std::make_unique<SceneLoad>(*raw), 0, std::make_shared<SceneOperation>()};
    {
        Scene* before = building_;
        // Directs parentless objects made by the builder into this scene.
        building_ = raw;
        BuildScope scope;
        b->second(*p.load);
        building_ = before;
    }
    auto op = p.op;
    loads_.push_back(std::move(p));
    return op;
}

void World::RunSceneSteps() {
    // Each loading scene runs one builder step per frame; a scene with no steps left is loaded.
    for (size_t i = 0; i < loads_.size(); ++i) {
        PendingLoad& p = loads_[i];
        auto& steps = p.load->steps_;
        if (p.next < steps.size()) {
            Scene* before = building_;
            building_ = p.scene;
            {
                // The inner block ends the scope while building_ still names this scene, so
                // parentless objects made in Awake and OnEnable go there too.
                BuildScope scope;
                Guard("loading scene " + p.scene->name_, steps[p.next]);
            }
            building_ = before;
            ++p.next;
        }
        // After two of four steps this reads 0.5.
        p.op->progress = steps.empty() ? 1.0f : float(p.next) / float(steps.size());
    }
    for (size_t i = 0; i < loads_.size();) {
        PendingLoad& p = loads_[i];
        if (p.next >= p.load->steps_.size()) {
            p.scene->loaded_ = true;
            p.op->progress = 1.0f;
            p.op->isDone = true;
            // The copy keeps the operation alive past the erase, which destroys p. The index stays
            // put because the next load moves into this place.
            auto op = p.op;
            loads_.erase(loads_.begin() + long(i));
            Guard("scene loaded", [&] { op->completed.Invoke(); });
        } else {
            ++i;
        }
    }
}

std::shared_ptr<SceneOperation> World::UnloadScene(std::string_view name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end() || it->second->persistent_) throw std::logic_error("cannot unload " + std::string(name));
    Scene* scene = it->second.get();
    // Walks a copy, since Destroy may change the list.
    auto roots = scene->root_->childView_;
    for (Object* o : roots)
        Object::Destroy(o);
    scene->loaded_ = false;
    auto op = std::make_shared<SceneOperation>();
    unloads_.push_back(op);
    if (active_ == scene) {
        active_ = nullptr;
        // Falls back to the last other loaded scene in name order; with none, ActiveScene throws
        // until one is set.
        for (auto& [n, s] : scenes_)
            if (s.get() != scene && !s->persistent_ && s->loaded_) active_ = s.get();
    }
    // The scene record itself goes once the frame's freeing has run.
    std::string key(name);
    // FreeBuried looks the name up again and erases the scene only if its root has no children
    // left.
    pendingSceneRemoval_.push_back(key);
    return op;
}

Scene* World::GetScene(std::string_view name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : it->second.get();
}

Scene& World::ActiveScene() const {
    if (!active_) throw std::logic_error("no active scene");
    return *active_;
}

void World::SetActiveScene(Scene& scene) {
    active_ = &scene;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& [n, s] : scenes_)
        if (s->loaded_ && !s->persistent_) out.push_back(s.get());
    // The persistent scene comes last, so FindObjectOfType prefers a match in an ordinary scene.
    out.push_back(persistent_);
    return out;
}

// ---- the frame ----

int World::AddHook(Phase phase, std::function<void()> hook) {
    // Ids start at 1, so 0 means that no hook was added.
    if (!hook) return 0;
    hooks_.push_back({nextHook_, phase, std::move(hook)});
    return nextHook_++;
}

void World::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void World::RunHooks(Phase phase) {
    auto hooks = hooks_;  // a hook may add or remove hooks
    for (auto& h : hooks)
        if (h.phase == phase) Guard("engine hook", h.fn);
}

// The flag set on a caught exception holds until the next Frame starts, so the Commit hooks can
// still see a failure from earlier in the frame.
bool World::Guard(std::string_view where, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        exceptionThisFrame_ = true;
        Log::Exception(e.what(), where);
    } catch (...) {
        exceptionThisFrame_ = true;
        Log::Exception("unknown exception", where);
    }
    return false;
}

void World::Frame(double realSeconds) {
    if (inFrame_) throw std::logic_error("frames do not nest");
    inFrame_ = true;
    exceptionThisFrame_ = false;
    // Advanced before anything runs, so a wait begun in this frame records this number and a
    // NextFrame wait resumes in a later one.
    ++Time::frameCount;
    float real = static_cast<float>(std::max(0.0, realSeconds));
    Time::unscaledDeltaTime = real;
    Time::unscaledTime += real;

    RunHooks(Phase::Input);
    RunHooks(Phase::Services);
    RunSceneSteps();

    // Only game time is cut: at scale 1, a frame of 1 second adds 1 to unscaledTime but about 0.33
    // to time.
    float scaled = std::min(real, Time::maximumDeltaTime) * Time::timeScale;
    RunFixedSteps(scaled);
    Time::deltaTime = scaled;
    Time::time += scaled;

    // Starts come before Update because RunCallbacks passes over components that have not started.
    RunStarts();
    RunHooks(Phase::PreUpdate);
    RunCallbacks(&Component::Update, kUpdate, "Update");
    ResumeRoutines(WaitKind::NextFrame);
    RunCallbacks(&Component::LateUpdate, kLateUpdate, "LateUpdate");
    RunHooks(Phase::PostLate);
    RunHooks(Phase::Draw);
    ResumeRoutines(WaitKind::EndOfFrame);
    // Objects buried earlier in the frame stay in memory until here, so callbacks, routines and
    // drawing can still hold pointers to them.
    FreeBuried();
    RunHooks(Phase::EndOfFrame);
    RunHooks(Phase::Commit);
    inFrame_ = false;
}

void World::RunFixedSteps(float scaledDelta) {
    // The remainder carries over: from empty, a frame of 0.05 runs two steps of 0.02 and keeps
    // about 0.01.
    fixedAccumulator_ += scaledDelta;
    const float frameDelta = Time::deltaTime;
    while (fixedAccumulator_ >= Time::fixedDeltaTime) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        Time::inFixedStep = true;
        Time::deltaTime = Time::fixedDeltaTime;
        RunCallbacks(&Component::FixedUpdate, kFixedUpdate, "FixedUpdate");
        RunHooks(Phase::FixedStep);
        ResumeRoutines(WaitKind::FixedStep);
        Time::inFixedStep = false;
    }
    Time::deltaTime = frameDelta;
}

void World::RunStarts() {
    std::vector<Ref<Component>> due;
    // Swapping the list out lets a Start queue more components, which wait for the next call.
    due.swap(pendingStart_);
    for (auto& r : due) {
        Component* c = r.TryGet();
        if (!c || c->started_) continue;
        if (!c->IsActiveAndEnabled()) continue;  // queued again when it is next enabled
        // Set before the call, so a Start that throws is not tried again.
        c->started_ = true;
        Guard(c->Describe() + " Start", [c] { c->Start(); });
    }
}

void World::RunCallbacks(void (Component::*callback)(), Callback which, const char* name) {
    const size_t n = components_.size();  // components added during the pass wait for their Start
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        // Tested first, so a component without this callback is skipped without touching its
        // memory.
        if (idle_[i] & which) continue;
        Component* c = components_[i];
        // A null slot belongs to a component that was unregistered, possibly during this same
        // pass.
        if (!c || !c->started_ || !c->IsActiveAndEnabled()) continue;
        try {
            (c->*callback)();
        } catch (const std::exception& e) {
            exceptionThisFrame_ = true;
            Log::Exception(e.what(), c->Describe() + " " + name);
        } catch (...) {
            exceptionThisFrame_ = true;
            Log::Exception("unknown exception", c->Describe() + " " + name);
        }
    }
}

void World::Register(Component* c) {
    // slot_ indexes both components_ and idle_, which must therefore keep the same length and
    // order.
    c->slot_ = static_cast<long>(components_.size());
    components_.push_back(c);
    idle_.push_back(0);
}

void World::MarkIdle(const Component* c, Callback callback) {
    if (c->slot_ >= 0 && size_t(c->slot_) < components_.size() && components_[size_t(c->slot_)] == c)
        idle_[size_t(c->slot_)] |= callback;
}

void World::Unregister(Component* c) {
    // Nulling the slot instead of erasing it keeps the other indexes right for a pass under way.
    if (c->slot_ >= 0 && size_t(c->slot_) < components_.size() && components_[size_t(c->slot_)] == c)
        components_[size_t(c->slot_)] = nullptr;
    c->slot_ = -1;
    ++deadSlots_;
}

void World::Bury(std::unique_ptr<Object> o) {
    buriedObjects_.push_back(std::move(o));
}
void World::BuryComponent(std::unique_ptr<Component> c) {
    buriedComponents_.push_back(std::move(c));
}

void World::FreeBuried() {
    // Killed routines go first, because destroying a coroutine frame runs destructors that may
    // still use the buried objects.
    SweepRoutines();
    buriedComponents_.clear();
    buriedObjects_.clear();
    for (auto& name : pendingSceneRemoval_) {
        auto it = scenes_.find(name);
        if (it != scenes_.end() && it->second->root_->children_.empty()) scenes_.erase(it);
    }
    pendingSceneRemoval_.clear();
    for (auto& op : unloads_) {
        op->progress = 1.0f;
        op->isDone = true;
        auto keep = op;
        Guard("scene unloaded", [&] { keep->completed.Invoke(); });
    }
    unloads_.clear();
    // Compacts once more than 256 dead slots make up over half the list: 300 among 500 qualify,
    // 300 among 700 do not. No callback pass is under way here, so slots may move.
    if (deadSlots_ > 256 && deadSlots_ * 2 > components_.size()) {
        size_t kept = 0;
        for (size_t i = 0; i < components_.size(); ++i) {
            if (!components_[i]) continue;
            components_[kept] = components_[i];
            idle_[kept] = idle_[i];
            components_[kept]->slot_ = long(kept);
            ++kept;
        }
        components_.resize(kept);
        idle_.resize(kept);
        deadSlots_ = 0;
    }
}

void World::BeginBuild() {
    ++buildDepth_;
}

void World::EndBuild() {
    // Only the outermost scope finishes objects, once the whole tree stands.
    if (--buildDepth_ > 0) return;
    std::vector<Ref<Object>> made;
    // With the depth at 0 and the list emptied, a template instantiated from an Awake below is
    // finished before that Awake goes on.
    made.swap(unfinished_);
    // Marks every surviving object before the first Awake, so an Awake that reaches elsewhere in
    // the tree finds finished objects.
    for (auto& r : made)
        if (Object* o = r.TryGet()) o->finished_ = true;
    // Parents were made before their children, so awakening in order of making wakes the tree from the top.
    for (auto& r : made) {
        Object* o = r.TryGet();
        if (!o || !o->activeInHierarchy_) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            // Checked for each component, since an earlier callback may have destroyed it or
            // switched the object off.
            if (c->destroyed_ || !o->activeInHierarchy_) continue;
            if (!c->awoken_) {
                c->awoken_ = true;
                Guard(c->Describe() + " Awake", [c] { c->Awake(); });
            }
            // Awake may have disabled or destroyed the component, so its state is read again.
            if (c->enabled_ && !c->enabledCalled_ && !c->destroyed_ && o->activeInHierarchy_) {
                c->enabledCalled_ = true;
                QueueStart(c);
                Guard(c->Describe() + " OnEnable", [c] { c->OnEnable(); });
            }
        }
    }
}

// ---- routines ----

RoutineState* World::RunningRoutine() {
    return g_running;
}

int World::RoutineCount() const {
    int n = 0;
    for (auto& r : routines_)
        if (!r->killed) ++n;
    return n;
}

RoutineId World::Start(Component* host, Routine routine) {
    if (!routine.Valid()) return {};
    // The argument still owns the coroutine, so returning here destroys it without running it, and
    // the id is 0.
    if (!host || host->destroyed_ || !host->object_ || !host->object_->ActiveInHierarchy()) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = nextRoutine_++;
    state->host = host;
    state->root = routine.Release();
    state->root.promise().state = state.get();
    state->resumeAt = state->root;
    RoutineState* raw = state.get();
    routines_.push_back(std::move(state));
    // Runs up to the first wait before Start returns.
    Resume(*raw);
    return RoutineId{raw->id};
}

void World::Resume(RoutineState& s) {
    // Put back afterwards, because a routine may start another from its own body.
    RoutineState* before = g_running;
    g_running = &s;
    s.running = true;
    s.wait = WaitKind::None;
    // Returns at the next wait or the root's end; a nested routine that ends continues into its
    // awaiter within this call.
    s.resumeAt.resume();
    s.running = false;
    g_running = before;
    if (s.root.done()) {
        if (auto err = s.root.promise().error) {
            s.root.promise().error = nullptr;
            // A killed routine's host may be gone, so it is not asked for its name.
            std::string where = s.killed ? "routine" : s.host->Describe() + " routine";
            Guard(where, [err] { std::rethrow_exception(err); });
        }
        // A finished routine counts as killed, so the sweep frees it.
        s.killed = true;
    }
}

void World::ResumeRoutines(WaitKind kind) {
    // Routines started during the pass are appended beyond n and left out of it.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState& s = *routines_[i];
        if (s.killed || s.running) continue;
        bool due = false;
        if (kind == WaitKind::NextFrame) {
            // The frame pass also serves the timed waits.
            if (s.setFrame >= Time::frameCount) continue;
            due = s.wait == WaitKind::NextFrame || (s.wait == WaitKind::GameTime && Time::time >= s.until) ||
                  (s.wait == WaitKind::RealTime && Time::unscaledTime >= s.until);
        } else {
            // Without a frame test, a loop on NextFixedStep can resume in each of several fixed
            // steps of one frame.
            due = s.wait == kind;
        }
        if (due) Resume(s);
    }
    SweepRoutines();
}

void World::SweepRoutines() {
    std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& s) {
        // A routine stopped from its own body is still executing, so its frame must last until it
        // suspends or ends.
        if (!s->killed || s->running) return false;
        s->root.destroy();
        return true;
    });
}

void World::Stop(RoutineId id) {
    for (auto& r : routines_)
        if (r->id == id.value) r->killed = true;
    // While a routine runs, ResumeRoutines may be walking the list, so removal is left to a later
    // sweep.
    if (!g_running) SweepRoutines();
}

void World::StopAll(const Component* host) {
    // Only marks, so a routine may stop its own host's routines; a later sweep frees them.
    for (auto& r : routines_)
        if (r->host == host) r->killed = true;
}

void World::StopAllOnObject(const Object* o) {
    for (auto& r : routines_)
        if (r->host && r->host->object_ == o) r->killed = true;
}

}  // namespace engine
