#pragma once

#include <string>

#include "core/layer.h"
#include "engine/content/content.h"
#include "engine/engine.h"

namespace core {

/// One plain `T` for the run, made on first use.
template <class T>
class Singleton {
public:
    static T& Instance() { return Engine::Slot<T>(); }
};

/// What a `LudexSingleton` knows about one component type.
class SceneSingletonState : public Object {
public:
    SceneSingletonState();

    Ref<Component> FindOrCreate(const TypeInfo& type);
    void OnInstanceDestroyed(const Component& destroyed);
    void OnQuitting() { quitting = true; }

    Ref<Component> instance;
    bool quitting;
};

/// The base of a component of which there is one: found in the scenes or made on first use, and kept across loads.
/// Overrides of `OnDestroyed` and `OnQuit` call the base first.
template <class T>
class LudexSingleton : public Component {
public:
    static void Describe(Type<LudexSingleton>& type) { type.Generic("LudexSingleton"); }

    /// Unset, with a warning, once the game is quitting or the kept instance has been destroyed.
    static Ref<T> Instance() {
        if (const Ref<T> known = Existing()) return known;
        return GetState().FindOrCreate(TypeOf<T>()).template As<T>();
    }
    /// The instance if one is in use. It neither searches nor warns, so clean-up code may call it.
    static Ref<T> Existing() {
        const State& state = GetState();
        return state.quitting ? nullptr : static_cast<T*>(state.instance.Get());
    }
    static void SetInstance(const Ref<T>& instance) { GetState().instance = instance; }

protected:
    void OnDestroyed() override { GetState().OnInstanceDestroyed(*this); }
    void OnQuit() override { GetState().OnQuitting(); }

private:
    struct State : SceneSingletonState {};
    static State& GetState() { return Engine::Slot<State>(); }
};

/// A settings asset that is told when it has been loaded or made.
class IScriptableSingleton {
public:
    virtual ~IScriptableSingleton() = default;
    /// The asset has just been loaded or created.
    virtual void OnInit() = 0;
};

/// The asset named after the type, else one in memory, else the one under "VessorData/", else a new one.
Ref<DataAsset> FetchSettingsAsset(const TypeInfo& type);

/// The base of a settings asset of which there is one. Changes to it last for the run only. Main thread only.
template <class T>
class DataAssetSingleton : public DataAsset, public IScriptableSingleton {
public:
    static void Describe(Type<DataAssetSingleton>& type) { type.Generic("DataAssetSingleton"); }

    static Ref<T> Instance() {
        if (!Held()) CreateOrFetchDataAsset();
        return Held();
    }
    static void SetInstance(const Ref<T>& instance) { Held() = instance; }
    static void CreateCurrentInstance() { Instance(); }
    static void CreateOrFetchDataAsset() {
        if (!Held()) Held() = FetchSettingsAsset(TypeOf<T>()).template As<T>();
        static_cast<IScriptableSingleton&>(*Held()).OnInit();
    }
    static std::string GetFilename() { return std::string(TypeOf<T>().ShortName()) + ".asset"; }

    /// The running game never writes to its content, so these do nothing.
    static void SaveInstance() {}
    static void SaveAssets() {}

private:
    struct State {
        Ref<T> instance;
    };
    static Ref<T>& Held() { return Engine::Slot<State>().instance; }
};

}  // namespace core
