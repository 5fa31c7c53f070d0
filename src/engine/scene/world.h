#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/system.h"

namespace engine {

class Scheduler;

/// The longest that one frame has taken, with the number of that frame (0 while there is none). `work` leaves out the
/// frame's drawing, in real time and in this thread's processor time, which other programs on the machine do not
/// lengthen; `drawn` is the whole of a frame that drew, in real time.
struct FrameRecord {
    struct Frame {
        double seconds = 0;
        int64_t number = 0;
    };
    Frame work, workProcessor, drawn;
};

/// One run: the scene, the clock, the random stream and the engine's systems. There is one at a time; making it and
/// destroying it both reset the static stores.
class World {
public:
    explicit World(uint64_t seed = 1, DateTime now = DateTime::From(2026, 3, 4, 10));
    ~World();
    static World& Current();
    static bool Exists() { return current_ != nullptr; }

    /// One sixtieth of a second, in the order that docs/architecture.md gives. `draw` is called when the frame is
    /// ready for its picture.
    void RunFrame(const std::function<void()>& draw = {});
    void RunFor(float seconds);

    /// Replaces the scene at the end of this frame, or at once between frames. Kept objects stay.
    void LoadScene(std::string_view name);
    const std::string& SceneName() const { return sceneName_; }
    /// Of the frames after the scene's first, in which all of it begins, or since `ForgetSlowestFrames`.
    const FrameRecord& SlowestFrames() const { return slowest_; }
    void ForgetSlowestFrames() { slowest_ = {}; }
    /// Called with each new scene's root after its fields are bound and before any of it is created.
    Event<Object&> OnSceneBound;
    /// With the line that was logged.
    Event<const std::string&> OnFault;

    /// Tells systems and behaviours that the game is suspended or back.
    void Focus(bool focused);
    /// Suspends the game behind a screen of the platform, such as a video, until that object is destroyed: game time
    /// stands still, and only the behaviours within the object get their frame hooks and routines.
    void Cover(Ref<Object> screen);
    bool IsCovered(const Component& component) const { return cover_ && !component.Owner().IsWithin(*cover_); }
    /// Tells the behaviours that the program is about to end.
    void Quit();
    /// Destroys every object, kept ones too. Only between frames.
    void DestroyAll();
    void DrawGizmos();
    int ObjectCount() const;

private:
    friend class Behaviour;
    friend class Component;
    friend class Object;
    friend class System;
    friend struct WorldAccess;

    struct Doom {
        Ref<Object> object;
        double at;
    };
    struct HookList {
        std::vector<Behaviour*> members;
        bool hasGaps = false;
    };

    Ref<Object> Instance(const Object& original, Ref<Object> parent, const Vec3* position, Quat rotation);
    Ref<Object> Make(std::string name, Ref<Object> parent);
    void Condemn(Object& object);
    void Condemn(Component& component);
    void Join(Behaviour& behaviour);
    void Leave(Behaviour& behaviour);
    void Index(Object& object, bool present);
    void AnnounceFocus();
    void RunFirstFrames();
    void RunHooks(ComponentType::Hook hook, void (Behaviour::*call)());
    void RunSystems(System::Phase phase);
    void Sweep();
    void Retire(Component& component);
    void SwapScene();
    void Record(double seconds, double processorSeconds, double drawnSeconds);
    std::vector<Ref<Object>> ActiveObjects() const;

    static inline World* current_ = nullptr;

    std::unique_ptr<Object> root_;
    std::unique_ptr<Scheduler> scheduler_;
    std::vector<std::pair<std::unique_ptr<System>, System**>> systems_;
    std::array<HookList, ComponentType::kHookCount> hooks_;
    std::vector<Ref<Behaviour>> beginning_;
    std::map<std::string, std::vector<Object*>, std::less<>> tagged_;
    std::vector<Ref<Object>> doomed_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<Doom> delayed_;
    std::string sceneName_;
    FrameRecord slowest_;
    int64_t timedFrom_ = 0;  ///< The first frame after the scene's first.
    const Scene* sceneWanted_ = nullptr;
    Ref<Object> cover_;
    bool focused_ = true, announcedFocus_ = true;
    bool inFrame_ = false;
};

}  // namespace engine
