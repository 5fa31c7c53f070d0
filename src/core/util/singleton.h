#pragma once

#include <memory>

#include "core/prelude.h"

namespace talvor {

/// A plain object of which each run has one, made when it is first asked for.
template <class T>
class SingletonBase {
public:
    static T& Instance() {
        static std::unique_ptr<T> _instance;
        static const RunStatics resetWithTheRun(_instance);
        if (!_instance) _instance = std::make_unique<T>();
        return *_instance;
    }
};

/// A behaviour that the scene holds; `Instance` is empty until it has been created.
template <class T>
class SingletonMono : public Behaviour {
public:
    static Ref<T> Instance() { return _instance; }

protected:
    void OnCreate() override { _instance = static_cast<T*>(this); }

private:
    static inline Ref<T> _instance;
};

/// A behaviour that is made when it is first asked for, on an object of its own that outlives scene loads.
template <class T>
class SingletonAutoMono : public Behaviour {
public:
    static Ref<T> Instance() {
        if (!_instance) {
            const Ref<Object> holder = NewObject(ComponentType::Of(typeid(T)).name);
            holder->KeepAcrossScenes();
            _instance = holder->Add<T>();
        }
        return _instance;
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace talvor
