/*
 * Opens an SDL window with an OpenGL ES 3 context and ties it to the engine's frame. The driver
 * hooks into two frame steps: one drains SDL's events into input, focus and screen size, the other
 * paints and swaps the buffers. It also answers clipboard calls and plays haptic patterns. The SDL
 * objects sit in owning pointers whose order of declaration matters, since the context needs the
 * window and the window needs the video system.
 */
#include "engine/system/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/gl/frame_painter.h"
#include "engine/render/offscreen_display.h"
#include "engine/system/clipboard.h"
#include "engine/system/haptics.h"
#include "engine/system/screen.h"
#include "engine/system/window_input.h"

namespace engine {
namespace {

// The constant converts to the function pointer when called, so the deleter is part of the type
// and needs no value at run time. It is not called for null.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// Call it right after the failure, since another SDL call could replace the error text.
[[noreturn]] void ThrowDisplayError(std::string_view problem) {
    throw DisplayError(fmt::format("{}: {}", problem, SDL_GetError()));
}

class VideoSystem {
public:
    VideoSystem() {
        // Otherwise SDL would turn SIGINT and SIGTERM into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Otherwise a touch would arrive a second time as a mouse event.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
#if defined(__linux__) && !defined(__ANDROID__)
        // Left to itself, the library would fall back on a driver that shows nothing, and the game would run unseen.
        const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        // SDL tries the names in order, so X11 comes first and Wayland is the fallback. The hint
        // must precede `SDL_Init`, which picks the driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
#endif
        if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowDisplayError("There is no display to open a window on");
    }
    ~VideoSystem() { SDL_Quit(); }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

glm::ivec2 SizeThatFits() {
    constexpr int TITLE_BAR = 48;
    constexpr glm::ivec2 SIZE = Window::DEFAULT_SIZE;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return SIZE;
    // With 768 usable rows the height is 768 - 48 = 720 and the width 720 * 540 / 960 = 405.
    // Multiplying first matters, as 540 / 960 is 0 in integers. The height stays within 320 to
    // 960.
    const int height = Clamp(desktop.h - TITLE_BAR, SIZE.y / 3, SIZE.y);
    return {height * SIZE.x / SIZE.y, height};
}

// The attributes must be set before the window is created, because SDL chooses its pixel format
// from them.
SDL_Window* OpenWindow(const std::string& title, const glm::ivec2& size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) ThrowDisplayError("No window with OpenGL ES 3 can be opened");
    return window;
}

SDL_GLContext OpenContext(SDL_Window* window) {
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) ThrowDisplayError("OpenGL ES 3 is not available");
    // Where the display cannot be waited for, the frame loop alone keeps the pace.
    SDL_GL_SetSwapInterval(1);
    return context;
}

/// Null where there is nothing to feel.
SDL_Haptic* OpenRumble() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    // Owned until the rumble is ready, so that a device that cannot rumble is closed again. On
    // success `release` hands it to the caller.
    Owned<SDL_Haptic, SDL_HapticClose> haptic(SDL_HapticOpen(0));
    return haptic && SDL_HapticRumbleInit(haptic.get()) == 0 ? haptic.release() : nullptr;
}

}  // namespace

class Window::Driver : public Object, public Clipboard::Provider {
public:
    Driver(const std::string& title, std::optional<glm::ivec2> size)
        : _window(OpenWindow(title, size ? *size : SizeThatFits())), _context(OpenContext(_window.get())) {
        // Gives `Screen` the real size before the first frame, in place of its defaults.
        MeasureScreen();
        Engine::Current().At(FrameStep::WINDOW_EVENTS, {this, &Driver::PumpEvents});
        Engine::Current().At(FrameStep::DRAW, {this, &Driver::Present});
        Haptics::Played().AddListener({this, &Driver::Rumble});
        Clipboard::SetProvider(this);
    }

    std::string ClipboardText() const override {
        // SDL allocates this text for the caller, who must free it with `SDL_free`.
        const Owned<char, SDL_free> text(SDL_GetClipboardText());
        return text ? text.get() : "";
    }

    void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

private:
    void PumpEvents() {
        // Compared at each pump, so SDL is told only when the two states differ.
        if (Input::IsTextEntryActive() != static_cast<bool>(SDL_IsTextInputActive())) {
            (Input::IsTextEntryActive() ? SDL_StartTextInput : SDL_StopTextInput)();
        }
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) Engine::RequestQuit();
            if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window);
            // Comes after the window event is handled, so input is reported against the size just
            // measured.
            _input.Report(event, _windowSize);
        }
    }

    void OnWindowEvent(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::Current().SetFocus(true);
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) Engine::Current().SetFocus(false);
        // Another display can have another density even if the window keeps its size.
        if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
            MeasureScreen();
    }

    /// The system keeps the window clear of notches and bars, so all of it is the safe area.
    void MeasureScreen() {
        // Window units and pixels differ on dense displays: at a scale of 2, a 540 by 960 window
        // has 1080 by 1920 pixels. Input gets the first size, `Screen` the second.
        glm::ivec2 size;
        SDL_GetWindowSize(_window.get(), &size.x, &size.y);
        _windowSize = glm::max(size, 1);
        SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
        Screen::Resize(size.x, size.y);
        float dpi = 0;
        // If the density is unknown, the last one set stays.
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), &dpi, nullptr, nullptr) == 0)
            Screen::SetDpi(dpi);
    }

    void Present() {
        if (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
        _painter.Draw();
        SDL_GL_SwapWindow(_window.get());
    }

    void Rumble(HapticPattern pattern) {
        struct Pulse {
            float strength;
            Uint32 milliseconds;
        };
        // Indexed by the pattern's numeric value, so the rows must follow the enum's order and a
        // new pattern needs a row. Value 1 plays at strength 0.6 for 25 ms.
        constexpr std::array<Pulse, 3> PULSES{{{0.3f, 15}, {0.6f, 25}, {1, 40}}};
        const Pulse& pulse = PULSES[static_cast<std::size_t>(pattern)];
        if (_rumble) SDL_HapticRumblePlay(_rumble.get(), pulse.strength, pulse.milliseconds);
    }

    // Members go in reverse order: the painter while the context still exists, then the context,
    // the window and finally SDL itself. Keep this order when adding one.
    VideoSystem _video;
    Owned<SDL_Window, SDL_DestroyWindow> _window;
    Owned<void, SDL_GL_DeleteContext> _context;
    Owned<SDL_Haptic, SDL_HapticClose> _rumble{OpenRumble()};
    gl::FramePainter _painter;
    WindowInput _input;
    Vec2 _windowSize;
};

Window::Window(const std::string& title, std::optional<glm::ivec2> size)
    : _driver(std::make_unique<Driver>(title, size)) {}

// Defined here, where `Driver` is complete, as `unique_ptr` needs that to delete it.
Window::~Window() = default;

}  // namespace engine
