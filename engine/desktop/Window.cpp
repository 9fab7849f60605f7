/*
 * Opens an SDL window with its renderer, draws frames into it and turns SDL's events into pointer
 * samples and lifecycle calls. open() builds everything in a fixed order and leaves the SDL
 * handles to Impl, whose destructor takes them down in reverse. Positions from mouse and touch are
 * first brought to output pixels, then pointer() maps them to the stage through the same
 * viewport() that present() draws with, so a press lands on what is shown under it.
 */
#include "engine/desktop/Window.h"

#include <SDL.h>

#include "engine/desktop/Fonts.h"
#include "engine/desktop/HeapPolicy.h"
#include "engine/desktop/OverlayDrawing.h"
#include "engine/desktop/Renderer.h"
#include "engine/platform/Clock.h"

namespace engine {

// Owns the SDL handles. open() may give up halfway, so the destructor copes with any of them still
// being null. The order matters: the Renderer was built on the SDL renderer, which in turn belongs
// to the window, and the video subsystem must outlast all three.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
    ~Impl() {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        SDL_EnableScreenSaver();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {

// The kinds of drawing every frame does, done once into the back buffer before the first
// frame, which is cleared over them: a driver may prepare its programs for each at their
// first use (Mesa's software one takes 8 ms over them), which would otherwise be the first
// frame's.
void firstDraws(SDL_Renderer* sdl) {
    SDL_Texture* tex =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 2, 2);
    // Opaque and half-transparent texels, so the textured draw blends for real. The pitch passed
    // below is 8 bytes: two texels of 4 bytes a row.
    const Uint32 texels[4] = {0xFFFFFFFF, 0x80FFFFFF, 0x80FFFFFF, 0xFFFFFFFF};
    if (tex) {
        SDL_UpdateTexture(tex, nullptr, texels, 8);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    const SDL_Vertex tri[3] = {{{0, 0}, {255, 255, 255, 128}, {0, 0}},
                               {{4, 0}, {255, 255, 255, 128}, {1, 0}},
                               {{0, 4}, {255, 255, 255, 128}, {0, 1}}};
    if (tex) SDL_RenderGeometry(sdl, tex, tri, 3, nullptr, 0);
    SDL_RenderGeometry(sdl, nullptr, tri, 3, nullptr, 0);
    // SDL_RenderClear fills with the draw colour, so opaque black wipes out the triangles above.
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    // SDL queues render commands; without the flush these draws could wait and run together with
    // the first frame after all.
    SDL_RenderFlush(sdl);
    if (tex) SDL_DestroyTexture(tex);
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string* error) {
    // Builds the message while SDL's error is still the one that caused the failure: the
    // half-built window is destroyed only after this returns, and its teardown makes further SDL
    // calls.
    auto fail = [&](const std::string& what) {
        if (error) *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    keepLargeBuffersApart();  // before the driver's first buffers
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("SDL video");
    std::unique_ptr<Window> w(new Window());
    // Created only once SDL's video has started, since ~Impl quits that subsystem: an earlier
    // failure must not quit what never began.
    w->impl_ = std::make_unique<Impl>();
    w->impl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->impl_->window) return fail("cannot open a window");
    if (options.whileTheRendererStarts) options.whileTheRendererStarts();
    w->impl_->sdl = SDL_CreateRenderer(w->impl_->window, -1, SDL_RENDERER_ACCELERATED);
    if (!w->impl_->sdl)
        w->impl_->sdl = SDL_CreateRenderer(w->impl_->window, -1, SDL_RENDERER_SOFTWARE);
    if (!w->impl_->sdl) return fail("no renderer for the window");
    initRenderLibraries();
    firstDraws(w->impl_->sdl);
    w->impl_->renderer = std::make_unique<Renderer>(w->impl_->sdl);
    w->impl_->renderer->rasteriseAheadOnAThread();
    w->impl_->renderer->snapGrowingTexts();
    w->impl_->renderer->warmAfterPresent();
    SDL_DisableScreenSaver();
    return w;
}

// Defined here, where Impl is complete; unique_ptr cannot delete it from the header's forward
// declaration.
Window::~Window() = default;

Renderer& Window::renderer() {
    return *impl_->renderer;
}

// Asked of SDL at each call, so a resize shows at once. If SDL gives no size the result is 0, for
// which Viewport::fit keeps scale 1 and no offset.
int Window::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->sdl, &w, &h);
    return w;
}

int Window::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->sdl, &w, &h);
    return h;
}

// For example, an output of 1280 x 960 with a 640 x 960 stage gives scale min(2, 1) = 1 and
// offsetX (1280 - 640) / 2 = 320: a band on either side.
Viewport Window::viewport() const {
    return Viewport::fit(pixelWidth(), pixelHeight(), stageWidth, stageHeight);
}

void Window::present(const DisplayObject& root) {
    impl_->renderer->render(root, viewport());
    drawStageOverlay(*impl_->renderer, root, viewport());
    SDL_RenderPresent(impl_->sdl);
    // A default time_point marks that nothing has been shown yet, so later frames leave the first
    // time alone.
    if (firstPresented_ == std::chrono::steady_clock::time_point{})
        firstPresented_ = std::chrono::steady_clock::now();
    impl_->renderer->warmAfterFrame(viewport());
}

// Takes output pixels, not window points. With a 1280 x 960 output and the default stage, pixel
// (100, 480) becomes stage point (-220, 480), in the left band.
void Window::pointer(RawPointer::Kind kind, double px, double py, int64_t sdlTimeMs) {
    if (!onPointer) return;
    RawPointer p;
    p.kind = kind;
    p.stagePoint = viewport().pixelToStage({px, py});
    p.timeMs = clock ? clock->millis() : sdlTimeMs;
    onPointer(p);
}

void Window::setActive(bool on) {
    // Minimising can bring both a minimised and a focus-lost event; the second finds the state
    // already changed and fires nothing.
    if (on == active_) return;
    active_ = on;
    if (!lifecycle) return;
    if (on)
        lifecycle->fireActivate();
    else
        lifecycle->fireDeactivate();
}

bool Window::pumpEvents() {
    SDL_Event e;
    // Window points to output pixels (they differ on high-density screens).
    int ww = 1, wh = 1;
    SDL_GetWindowSize(impl_->window, &ww, &wh);
    // A window 640 points wide with 1280 output pixels gives kx = 2, so a click at x = 100 is
    // pixel 200. The max keeps a zero window size from dividing.
    double kx = double(pixelWidth()) / std::max(ww, 1),
           ky = double(pixelHeight()) / std::max(wh, 1);
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                if (!closed_) {
                    closed_ = true;
                    if (lifecycle) lifecycle->fireExit();
                }
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        setActive(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                        setActive(true);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also reports touches as mouse events, marked SDL_TOUCH_MOUSEID. The finger
                // cases below handle those touches, so taking them here too would send each sample
                // twice.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                mouseDown_ = true;
                pointer(RawPointer::Kind::Down, e.button.x * kx, e.button.y * ky,
                        e.button.timestamp);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                pointer(RawPointer::Kind::Move, e.motion.x * kx, e.motion.y * ky,
                        e.motion.timestamp);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                    !mouseDown_)
                    break;
                mouseDown_ = false;
                pointer(RawPointer::Kind::Up, e.button.x * kx, e.button.y * ky, e.button.timestamp);
                break;
            case SDL_FINGERDOWN:
                // -1 means that no finger is followed; a second finger is ignored until the first
                // lifts.
                if (finger_ != -1) break;
                finger_ = static_cast<long long>(e.tfinger.fingerId);
                // SDL gives finger positions as fractions of the window, 0 to 1, so they scale by
                // the output size rather than by kx and ky.
                pointer(RawPointer::Kind::Down, e.tfinger.x * pixelWidth(),
                        e.tfinger.y * pixelHeight(), e.tfinger.timestamp);
                break;
            case SDL_FINGERMOTION:
                if (static_cast<long long>(e.tfinger.fingerId) != finger_) break;
                pointer(RawPointer::Kind::Move, e.tfinger.x * pixelWidth(),
                        e.tfinger.y * pixelHeight(), e.tfinger.timestamp);
                break;
            case SDL_FINGERUP:
                if (static_cast<long long>(e.tfinger.fingerId) != finger_) break;
                finger_ = -1;
                pointer(RawPointer::Kind::Up, e.tfinger.x * pixelWidth(),
                        e.tfinger.y * pixelHeight(), e.tfinger.timestamp);
                break;
            default:
                break;
        }
    }
    return !closed_;
}

}  // namespace engine
