/*
 * Draws frames through an EGL context that has no surface, into a scratch target that can be read
 * back. Draw paints at the current screen size and waits for the result; Capture draws and then
 * reads the same target.
 */
#include "engine/render/offscreen_display.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/render/gl/frame_painter.h"
#include "engine/render/texture.h"
#include "engine/system/screen.h"

namespace engine {
namespace {

/// An OpenGL ES 3 context without a surface, current for as long as it exists.
class SurfacelessContext {
public:
    SurfacelessContext() {
        constexpr EGLint VERSION[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        _display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        // The API is bound first because eglCreateContext makes a context for whichever one is
        // bound. A failure here leaves `_context` empty, so the test below catches it too.
        if (eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, VERSION);
        }
        if (_context == EGL_NO_CONTEXT || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context)) {
            // A constructor that throws gets no destructor call, so the display is ended here.
            eglTerminate(_display);
            throw DisplayError("OpenGL ES 3 is not available for drawing off screen");
        }
    }

    // The display stays initialised: ending it would unload the driver, and the next context would load it again.
    ~SurfacelessContext() {
        // A context that is still current would not be destroyed until it is let go.
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
    }

    SurfacelessContext(const SurfacelessContext&) = delete;
    SurfacelessContext& operator=(const SurfacelessContext&) = delete;

private:
    EGLDisplay _display = EGL_NO_DISPLAY;
    EGLContext _context = EGL_NO_CONTEXT;
};

}  // namespace

// The order matters: the context is made first and destroyed last, so it is current while the
// painter and the target come and go.
struct OffscreenDisplay::State {
    SurfacelessContext context;
    gl::FramePainter painter;
    gl::ScratchTarget picture;
};

OffscreenDisplay::OffscreenDisplay() : _state(std::make_unique<State>()) {}

// Defined here because State is incomplete in the header.
OffscreenDisplay::~OffscreenDisplay() = default;

FrameStatistics OffscreenDisplay::Draw() {
    const FrameStatistics statistics = _state->painter.Draw(_state->picture.Sized(Screen::Size()));
    glFinish();
    return statistics;
}

Pixmap OffscreenDisplay::Capture() {
    Draw();
    return _state->picture.Sized(Screen::Size())->Pixels();
}

}  // namespace engine
