/*
 * Runs one world: its frames, the making and destroying of its objects, and the change of scenes.
 * RunFrame takes the clock, input, hooks, routines and systems through a fixed order and leaves
 * destruction and scene changes to the end. Destroying an object or component just puts it on a
 * list, and Sweep later runs the hooks and frees the memory, so pointers hold while hooks run.
 * Behaviours wait in `beginning_` until their first frame, and then join the hook lists that
 * RunHooks goes through. The free functions at the end reach the current world through
 * WorldAccess.
 */
#include "engine/scene/world.h"

#include <time.h>

#include <chrono>

#include "engine/core/random.h"
#include "engine/scene/input.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

// Visits parents before children. It goes by index and reads the size afresh, because a visit may
// run hooks that add children and so invalidate an iterator.
template <class Visit>
void Walk(Object& object, Visit&& visit) {
    visit(object);
    for (size_t i = 0; i < object.Children().size(); ++i) Walk(*object.Children()[i], visit);
}

// Finds an active object by the first step of a path and the rest of it. The children of `within`
// are tried before anything deeper, and inactive branches are passed over.
Ref<Object> FindActive(const Object& within, std::string_view first, std::string_view rest) {
    for (Object* child : within.Children()) {
        if (!child->ActiveInScene() || child->Name() != first) continue;
        Ref<Object> found = rest.empty() ? child : child->Find(rest);
        if (found && found->ActiveInScene()) return found;
    }
    for (Object* child : within.Children())
        if (Ref<Object> found = child->ActiveInScene() ? FindActive(*child, first, rest) : nullptr) return found;
    return {};
}

/// Real time and this thread's processor time since it was started, in seconds.
class Stopwatch {
public:
    double Real() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - real_).count(); }
    double Processor() const { return ProcessorNow() - processor_; }

private:
    static double ProcessorNow() {
        timespec now{};
        // This clock counts the calling thread alone, so a Stopwatch has to be read on the thread
        // that made it.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    }

    std::chrono::steady_clock::time_point real_ = std::chrono::steady_clock::now();
    double processor_ = ProcessorNow();
};

}  // namespace

World::World(uint64_t seed, DateTime now) : root_(new Object("")), scheduler_(std::make_unique<Scheduler>()) {
    // Throwing before `current_` is set leaves the running world in place, as a constructor that
    // throws runs no destructor for its object.
    if (current_) throw Fault("a second world was made while one is running");
    current_ = this;
    RunStatics::ResetAll();
    Clock::Reset(now);
    Random::Seed(seed);
    root_->isSceneRoot_ = root_->activeInScene_ = root_->bound_ = true;
}

void World::DestroyAll() {
    // OnDestroy hooks may make new objects, so this repeats until the root is empty. Condemn
    // unlinks nothing, which leaves the list to Sweep.
    while (!root_->children_.empty()) {
        for (Object* object : root_->children_) Condemn(*object);
        Sweep();
    }
}

World::~World() {
    DestroyAll();
    scheduler_.reset();
    while (!systems_.empty()) {
        // Systems go in reverse order of their making. Each leaves the list before it is
        // destroyed, so one that its destructor makes through `Use` is added cleanly and ended by
        // this same loop. The slot is cleared afterwards, so that `Use` within the destructor does
        // not make a second one.
        auto [system, slot] = std::move(systems_.back());
        systems_.pop_back();
        system.reset();
        *slot = nullptr;
    }
    RunStatics::ResetAll();
    // This comes last because destructors above may still need World::Current().
    current_ = nullptr;
}

World& World::Current() {
    if (!current_) throw Fault("no world is running");
    return *current_;
}

// Systems run in the order of this list, which is the order of their first use.
void System::Adopt(std::unique_ptr<System> system, System*& slot) {
    slot = World::Current().systems_.emplace_back(std::move(system), &slot).first.get();
}

// The frame

void World::RunFrame(const std::function<void()>& draw) {
    const Stopwatch frame;
    double drawing = 0, drawingProcessor = 0;
    inFrame_ = true;
    // There may be no physics step in a frame, or several.
    int steps = Clock::Advance(bool(cover_));
    Input::BeginFrame();
    RunSystems(System::Phase::Input);
    while (steps-- > 0) {
        Clock::inStep_ = true;
        RunHooks(ComponentType::kStep, &Behaviour::OnStep);
        RunSystems(System::Phase::Step);
        Clock::inStep_ = false;
    }
    // Behaviours enter the hook lists here, so one gets neither step nor frame hooks before its
    // OnFirstFrame.
    RunFirstFrames();
    RunHooks(ComponentType::kFrame, &Behaviour::OnFrame);
    scheduler_->RunRoutines(Scheduler::Moment::Frame);
    // Invocations stop altogether under a cover, while RunRoutines is still called for the
    // behaviours within the covering object.
    if (!cover_) scheduler_->RunInvocations();
    RunSystems(System::Phase::Tweens);
    RunSystems(System::Phase::Animation);
    RunFirstFrames();  // So that nothing made during this frame is drawn before it has begun.
    RunHooks(ComponentType::kLateFrame, &Behaviour::OnLateFrame);
    RunSystems(System::Phase::Late);
    if (draw) {
        const Stopwatch picture;
        Guarded(nullptr, draw);
        drawing = picture.Real();
        drawingProcessor = picture.Processor();
    }
    scheduler_->RunRoutines(Scheduler::Moment::EndOfFrame);
    Sweep();
    // The swap comes after the sweep and before the focus, so a change of focus is told to the new
    // scene. The sweep may also have freed the covering object, which itself brings the focus
    // back.
    if (sceneWanted_) SwapScene();
    AnnounceFocus();
    inFrame_ = false;
    const double seconds = frame.Real();
    // A frame of 20 ms with 5 ms of drawing counts as 15 ms of work and 20 ms drawn. A frame
    // without drawing passes 0, which cannot beat a record.
    Record(seconds - drawing, frame.Processor() - drawingProcessor, draw ? seconds : 0);
}

void World::Record(double seconds, double processorSeconds, double drawnSeconds) {
    if (Clock::Frame() < timedFrom_) return;
    for (auto [record, taken] : {std::pair{&slowest_.work, seconds},
                                 {&slowest_.workProcessor, processorSeconds},
                                 {&slowest_.drawn, drawnSeconds}}) {
        if (taken > record->seconds) *record = {taken, Clock::Frame()};
    }
}

void World::RunFor(float seconds) {
    // Rounding matters because the float 0.7 times 60 is slightly under 42, and cutting it off
    // would lose a frame.
    for (int64_t left = std::llround(double(seconds) * Clock::kFramesPerSecond); left > 0; --left) RunFrame();
}

void World::RunSystems(System::Phase phase) {
    // A system may make another while it runs. Going by index survives the growth of the list and
    // gives the new one this phase too.
    for (size_t i = 0; i < systems_.size(); ++i) Guarded(nullptr, [&] { systems_[i].first->Run(phase); });
}

// Called twice in a behaviour's life at least if it gets to begin: first it is queued for its
// first frame, then RunFirstFrames sets `begun_` and calls again to enter it in the hook lists.
// `hookSlots_` keeps its index in each list, so Leave needs no search.
void World::Join(Behaviour& behaviour) {
    if (!behaviour.begun_) return beginning_.push_back(behaviour);
    for (int hook = 0; hook < ComponentType::kHookCount; ++hook) {
        if (!behaviour.Kind().hooks[hook]) continue;
        behaviour.hookSlots_[hook] = int(hooks_[hook].members.size());
        hooks_[hook].members.push_back(&behaviour);
    }
}

// Blanks the entries instead of erasing them, since RunHooks may be going through the list and the
// other behaviours' slots must stay right. The slot becomes -1, so leaving twice does nothing.
void World::Leave(Behaviour& behaviour) {
    for (int hook = 0; hook < ComponentType::kHookCount; ++hook) {
        int slot = std::exchange(behaviour.hookSlots_[hook], -1);
        if (slot < 0) continue;
        hooks_[hook].members[slot] = nullptr;
        hooks_[hook].hasGaps = true;
    }
}

void World::RunFirstFrames() {
    // Behaviours that are queued by an OnFirstFrame are reached in this same pass. One may be
    // queued twice or be gone by now, hence the checks.
    for (size_t i = 0; i < beginning_.size(); ++i) {
        Behaviour* behaviour = beginning_[i].Get();
        if (!behaviour || !behaviour->Live() || behaviour->begun_) continue;
        // Must be set before Join, which would otherwise put the behaviour back in the queue.
        behaviour->begun_ = true;
        Join(*behaviour);
        Guarded(behaviour, [&] { behaviour->OnFirstFrame(); });
    }
    beginning_.clear();
}

void World::RunHooks(ComponentType::Hook hook, void (Behaviour::*call)()) {
    auto& [members, hasGaps] = hooks_[hook];
    // Gaps are closed before the pass, when nothing is going through the list: [A, null, C]
    // becomes [A, C], and C's slot goes from 2 to 1. Gaps made during the pass set the flag again
    // for the next one.
    if (std::exchange(hasGaps, false)) {
        std::erase(members, nullptr);
        for (size_t i = 0; i < members.size(); ++i) members[i]->hookSlots_[hook] = int(i);
    }
    // `count` is fixed at the start, so behaviours that join during the pass wait for the next
    // one.
    for (size_t i = 0, count = members.size(); i < count; ++i)
        if (Behaviour* behaviour = members[i]; behaviour && !IsCovered(*behaviour))
            Guarded(behaviour, [&] { (behaviour->*call)(); });
}

// Making and destroying

Ref<Object> World::Instance(const Object& original, Ref<Object> parent, const Vec3* position, Quat rotation) {
    // Activity is refreshed last, so that whatever it sets off finds the copy linked, bound and in
    // place. The rotation counts just when a position is given.
    Object* object = original.CopyTree();
    object->name_ += "(Clone)";
    object->Link(parent ? parent.Get() : root_.get());
    object->Bind();
    if (position) {
        object->Position(*position);
        object->Rotation(rotation);
    }
    object->RefreshActivity();
    return object;
}

Ref<Object> World::Make(std::string name, Ref<Object> parent) {
    auto* object = new Object(std::move(name));
    object->Link(parent ? parent.Get() : root_.get());
    object->Bind();
    object->RefreshActivity();
    return object;
}

// Marks the whole subtree and queues its top for Sweep. Objects of a template are not bound, which
// is how they are told apart.
void World::Condemn(Object& object) {
    if (!object.bound_) throw Fault("the template " + object.Path() + " cannot be destroyed");
    doomed_.push_back(object);
    Walk(object, [](Object& part) { part.doomed_ = true; });
    object.parent_->Tell(&Component::OnChildrenChanged);
}

void World::Condemn(Component& component) {
    doomedComponents_.push_back(component);
}

void World::Retire(Component& component) {
    // A component may be condemned itself and also belong to a condemned object; the flag makes
    // OnDestroy run once. One that was not created gets no OnDestroy.
    if (std::exchange(component.doomed_, true)) return;
    component.Enabled(false);
    if (component.created_) Guarded(&component, [&] { component.OnDestroy(); });
}

void World::Sweep() {
    // Entries whose object has gone in the meantime are dropped along with the due ones.
    std::erase_if(delayed_, [&](const Doom& doom) {
        bool due = Clock::PreciseTime() >= doom.at;
        if (doom.object && due) Condemn(*doom.object);
        return !doom.object || due;
    });
    // Every hook runs before anything is freed, and may condemn more.
    std::vector<Ref<Object>> objects;
    std::vector<Ref<Component>> components;
    // Taking each list whole with `exchange` lets hooks add to the emptied one, and the loop goes
    // round until both stay empty.
    while (!doomed_.empty() || !doomedComponents_.empty()) {
        for (Ref<Component> component : std::exchange(doomedComponents_, {})) {
            Retire(*component);
            components.push_back(component);
        }
        for (Ref<Object> object : std::exchange(doomed_, {})) {
            object->Active(false);
            Walk(*object, [&](Object& part) {
                for (size_t i = 0; i < part.components_.size(); ++i) Retire(*part.components_[i]);
            });
            objects.push_back(object);
        }
    }
    // Hooks above may have enabled a retired component again or started routines on it, so
    // everything doomed is silenced a second time before the memory goes.
    auto silence = [](Component& component) {
        component.Enabled(false);
        if (!component.behaviour_) return;
        component.behaviour_->StopRoutines();
        component.behaviour_->CancelInvokes();
    };
    for (Ref<Component> component : components) silence(*component);
    for (Ref<Object> object : objects) {
        object->Active(false);
        Walk(*object, [&](Object& part) {
            for (const auto& component : part.components_) silence(*component);
        });
    }
    // The scheduler's entries hold plain pointers to their owners, so the ended ones are freed
    // before the behaviours are.
    scheduler_->Sweep();
    for (Ref<Component> component : components)
        if (Component* gone = component.Get())
            std::erase_if(gone->owner_->components_, [&](const auto& part) { return part.get() == gone; });
    for (Ref<Object> object : objects) {
        // The reference is null if the object was listed twice or went with its parent.
        if (!object) continue;
        object->Unlink();
        delete object.Get();
    }
}

// Lists stay in the map even when empty, so references handed out by AllWithTag remain valid while
// the world lives.
void World::Index(Object& object, bool present) {
    if (object.tag_.empty()) return;
    auto& list = tagged_[object.tag_];
    if (present)
        list.push_back(&object);
    else
        std::erase(list, &object);
}

// Scenes

void World::LoadScene(std::string_view name) {
    Asset<Scene> scene = Load<Scene>(name);
    sceneWanted_ = &*scene;  // A broken scene faults here, while the old one still stands.
    // A hook of the swap that asks for yet another scene must not have its own freed under it.
    if (std::exchange(inFrame_, true)) return;
    // If a hook asks for another scene during this swap, the request waits in `sceneWanted_` for
    // the end of the next frame.
    SwapScene();
    inFrame_ = false;
}

void World::SwapScene() {
    // Cleared before any hook runs, so that a request made during the swap is kept.
    const Scene& scene = *std::exchange(sceneWanted_, nullptr);
    slowest_ = {};
    // After a swap in frame 100 the new scene's first frame is 101, and timing starts with 102.
    timedFrom_ = Clock::Frame() + 2;
    for (Object* object : root_->children_)
        if (!object->kept_) Condemn(*object);
    Sweep();
    sceneName_ = scene.root->Name();
    std::unique_ptr<Object> holder(scene.root->CopyTree());
    // The children move to the world's root, and the holder, left without them, takes just the
    // bare copy of the scene's root with it.
    std::vector<Object*> objects = std::exchange(holder->children_, {});
    for (Object* object : objects) object->Link(root_.get());
    root_->Bind();
    OnSceneBound(*root_);
    std::vector<Component*> components;
    // The components of all the new objects are gathered before any is awakened, so that the order
    // in `first` can hold across the whole scene.
    for (Object* object : objects) object->MarkActivity(components);
    Object::Awaken(components, scene.first);
}

// Gives a list apart from the tree, so hooks called from it may change the tree. The root is in it
// too.
std::vector<Ref<Object>> World::ActiveObjects() const {
    std::vector<Ref<Object>> objects;
    Walk(*root_, [&](Object& object) {
        if (object.activeInScene_) objects.push_back(object);
    });
    return objects;
}

void World::Focus(bool focused) {
    focused_ = focused;
    AnnounceFocus();
}

// Systems and behaviours hear of it when the frame ends, through AnnounceFocus.
void World::Cover(Ref<Object> screen) {
    cover_ = screen;
}

void World::AnnounceFocus() {
    const bool focused = focused_ && !cover_;
    // Just a change is told: losing the focus while covered, or regaining it under the cover, says
    // nothing. The new state is stored before the hooks run.
    if (std::exchange(announcedFocus_, focused) == focused) return;
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].first->OnFocus(focused);
    for (Ref<Object> object : ActiveObjects()) object->Notify(&Behaviour::OnFocus, focused);
}

void World::Quit() {
    for (Ref<Object> object : ActiveObjects()) object->Notify(&Behaviour::OnQuit);
}

void World::DrawGizmos() {
    for (Ref<Object> object : ActiveObjects()) object->Notify(&Behaviour::OnGizmos);
}

int World::ObjectCount() const {
    // Starts at -1 to leave out the root.
    int count = -1;
    Walk(*root_, [&](Object&) { ++count; });
    return count;
}

/// Lets the free functions of object.h reach the world's insides.
struct WorldAccess {
    static Ref<Object> Instance(const Object& original, Ref<Object> parent, const Vec3* position = nullptr,
                                Quat rotation = {}) {
        return World::Current().Instance(original, parent, position, rotation);
    }
    static Ref<Object> Make(std::string name, Ref<Object> parent) {
        return World::Current().Make(std::move(name), parent);
    }
    static void Destroy(Object& object, float delay) {
        // The deadline is set 1e-4 early, far less than a frame, so that rounding in the summed
        // times cannot cost one more frame. Without a delay the object is condemned at once, but
        // it stays in memory until the next Sweep.
        if (delay > 0)
            World::Current().delayed_.push_back({object, Clock::PreciseTime() + delay - 1e-4});
        else
            World::Current().Condemn(object);
    }
    static void Destroy(Component& component) { World::Current().Condemn(component); }
    static const std::vector<Object*>& Tagged(std::string_view tag) {
        auto& tagged = World::Current().tagged_;
        auto found = tagged.find(tag);
        // An unknown tag gets an empty list of its own, so the returned reference has something
        // lasting to refer to and fills up when such an object appears.
        return found != tagged.end() ? found->second : tagged[std::string(tag)];
    }
    static Object& Root() { return *World::Current().root_; }
};

Ref<Object> Spawn(Asset<Template> from, Ref<Object> parent) {
    return Copy(from->Root(), parent);
}

Ref<Object> Spawn(Asset<Template> from, Vec3 position, Quat rotation, Ref<Object> parent) {
    return Copy(from->Root(), position, rotation, parent);
}

Ref<Object> Spawn(std::string_view templatePath, Ref<Object> parent) {
    return Spawn(Load<Template>(templatePath), parent);
}

Ref<Object> Copy(const Object& original, Ref<Object> parent) {
    return WorldAccess::Instance(original, parent);
}

Ref<Object> Copy(const Object& original, Vec3 position, Quat rotation, Ref<Object> parent) {
    return WorldAccess::Instance(original, parent, &position, rotation);
}

Ref<Object> NewObject(std::string name, Ref<Object> parent) {
    return WorldAccess::Make(std::move(name), parent);
}

void Destroy(Ref<Object> object, float delay) {
    if (object) WorldAccess::Destroy(*object, delay);
}

void DestroyComponent(Ref<Component> component) {
    if (component) WorldAccess::Destroy(*component);
}

void DestroyChildren(const Object& parent) {
    // Goes through a copy, because condemning a child tells the parent's components, which may
    // change the list.
    for (Object* child : std::vector(parent.Children())) Destroy(child);
}

Ref<Object> FindObject(std::string_view name) {
    size_t slash = name.find('/');
    // "Room/Lamp/Bulb" splits into "Room" and "Lamp/Bulb"; without a slash the rest is empty.
    return FindActive(SceneRoot(), name.substr(0, slash), slash == name.npos ? "" : name.substr(slash + 1));
}

Ref<Object> FindWithTag(std::string_view tag) {
    return AllWithTag(tag).empty() ? nullptr : AllWithTag(tag).front();
}

const std::vector<Object*>& AllWithTag(std::string_view tag) {
    return WorldAccess::Tagged(tag);
}

Object& SceneRoot() {
    return WorldAccess::Root();
}

}  // namespace engine
