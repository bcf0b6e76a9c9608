#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/scene/event.h"
#include "engine/system/time.h"

namespace engine {

class DataFolder;

struct EngineOptions {
    /// Holds the preference store and the log. The engine locks it, and gives it without links in `Options`.
    std::filesystem::path dataDir;
    /// A file in an earlier folder hides one of the same path in a later folder.
    std::vector<std::filesystem::path> contentDirs;
    /// Without one, the seed is drawn from the system.
    std::optional<std::uint64_t> seed;
    /// When set, the clocks start at this date and move only as far as `RunFrame` and `SkipTime` say.
    std::optional<WallTime> virtualClock;
    bool logToStandardError = true;
};

/// The points of a frame at which the engine's systems work, in order.
enum class FrameStep {
    WINDOW_EVENTS,
    FINISHED_WORK,
    BEFORE_FIXED_STEPS,
    PHYSICS,  ///< in each fixed step, after `FixedUpdate`
    AFTER_FIXED_STEPS,
    POINTERS,
    FINGERS,  ///< `Update` and the routines follow
    TWEENS,
    ANIMATORS,  ///< `LateUpdate` follows
    CAMERAS,
    LAYOUT,
    PLACEMENT,  ///< what stands in the world's picture is placed on it, once the cameras and the layout are done
    DRAW,
    END_OF_FRAME,  ///< after the routines that wait for it, before destruction
    COUNT
};

/// One run of the program: the frame loop, and the owner of everything that would otherwise be global.
/// There is one at a time, and the thread that makes it is the main thread.
class Engine {
public:
    /// Throws `DataFolderInUseError` when another program runs on the same data folder.
    explicit Engine(EngineOptions options);
    /// Destroys the scenes with their hooks, then the slots. It does not `Quit`: without that, it is like a kill.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();
    static bool OnMainThread();

    /// The running engine's one `T`, made on first use. Slots are destroyed in the reverse order of their making.
    /// Any thread may ask, but a `T` that is an `Object` must be made on the main thread.
    template <class T>
    static T& Slot() {
        static const int index = NextSlotIndex();
        void* state = Current()._slots[index].load(std::memory_order_acquire);
        if (!state) [[unlikely]] {
            state = Current().MakeSlot(
                index, []() -> void* { return new T(); }, [](void* made) { delete static_cast<T*>(made); });
        }
        return *static_cast<T*>(state);
    }

    const EngineOptions& Options() const { return _options; }
    TypeRegistry& Types();

    /// Calls `work` at that point of every frame. A system does this in its constructor, so that it costs nothing
    /// until something uses it.
    void At(FrameStep step, Callback<> work);
    /// Runs `work` on the main thread, early in the next frame. Any thread may call this.
    void Post(std::function<void()> work);

    /// Runs one frame, `seconds` of real time after the last.
    void RunFrame(double seconds);
    /// Runs frames on the real clock until `RequestQuit`, then quits.
    void Run();
    /// Moves a virtual real and wall clock on without a frame, as when the phone sleeps.
    void SkipTime(double seconds);

    /// Runs the focus hooks and `focusChanged`; after a loss, `saving` follows.
    void SetFocus(bool focused);
    bool HasFocus() const { return _focused; }

    /// Safe in a signal handler.
    static void RequestQuit();
    static bool QuitRequested();
    /// A focus loss, the quit hooks, `quitting`, and `saving` once more.
    void Quit();
    bool IsQuitting() const { return _quitting; }

    Event<bool> focusChanged;
    Event<> quitting;
    /// Every handler of a focus loss or of quitting has run: time to write to disk.
    Event<> saving;
    /// The engine is about to be torn down. Threads must have stopped when this returns.
    Event<> shuttingDown;

private:
    static constexpr int MAX_SLOTS = 512;

    struct MadeSlot {
        int index;
        void (*destroy)(void*);
    };

    static int NextSlotIndex();
    void* MakeSlot(int index, void* (*make)(), void (*destroy)(void*));
    void RunStep(FrameStep step);
    void RunPostedWork();

    static inline Engine* s_current = nullptr;

    std::unique_ptr<DataFolder> _dataFolder;
    EngineOptions _options;
    std::thread::id _mainThread = std::this_thread::get_id();
    std::array<std::atomic<void*>, MAX_SLOTS> _slots{};
    std::vector<MadeSlot> _madeSlots;
    std::recursive_mutex _slotMutex;
    std::array<Event<>, static_cast<std::size_t>(FrameStep::COUNT)> _steps;
    std::mutex _postMutex;
    std::vector<std::function<void()>> _posted;
    bool _focused = true;
    bool _quitting = false;
};

[[noreturn]] void ThrowNoEngine();

inline Engine& Engine::Current() {
    if (!s_current) [[unlikely]]
        ThrowNoEngine();
    return *s_current;
}

}  // namespace engine
