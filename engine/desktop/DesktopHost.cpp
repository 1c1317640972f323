/*
 * Opens an SDL window with an OpenGL context and runs the game loop inside it. Open builds the
 * window, context, ImGui and renderers in that order, and the destructor takes them down from the
 * other end. Run then repeats one cycle: drain the events, step the application, draw the scene,
 * lay the ImGui layer over it, swap. Window events reach the pause state and the screen size
 * through HandleEvent, while key and pointer events go to the input mapper unless the debug panel
 * or a full-screen advertisement takes them. Sizes come in two units, window units for input and
 * UI and drawable pixels for GL, and the two differ on high-density displays.
 */
#include "engine/desktop/DesktopHost.h"

#include <algorithm>
#include <cfloat>

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/HostPause.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/DebugMenu.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/desktop/Png.h"
#include "engine/desktop/SdlAudioOutput.h"
#include "engine/render/Screen.h"
#include "engine/services/AdMediationSdk.h"
#include "engine/services/DeviceInfo.h"
#include "engine/services/UrlOpener.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Looks at the environment alone and connects to nothing. A variable that is set but empty counts
// as unset.
bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// Defaulted here and not in the header, because the unique_ptr to HostPause needs the complete
// type, which the header only forward-declares.
DesktopHost::DesktopHost() = default;

// Runs in the reverse order of Open, and each step checks what exists, so it also cleans up after
// an Open that stopped halfway.
DesktopHost::~DesktopHost() {
    UrlOpener::SetHook(nullptr);
    if (gl_ && window_) SDL_GL_MakeCurrent(window_, gl_);
    // Reset by hand while the context is current: left to the member destructors it would go after
    // this body, when the context is already deleted.
    scene_.reset();
    if (imgui_) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (gl_) SDL_GL_DeleteContext(gl_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_ || gl_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// On failure whatever was already created stays in the members, and the destructor releases it.
bool DesktopHost::Open(const DesktopOptions& o, std::string& error) {
    options_ = o;
    if (!HasDisplay()) {
        error = "no display found (DISPLAY and WAYLAND_DISPLAY are unset); run with --headless";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return false;
    }
    // Attributes count only for windows and contexts created after them, so they come before
    // SDL_CreateWindow. The stencil bits are needed by the outline pass in GlRenderer, which masks
    // each body there.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    gl_ = SDL_GL_CreateContext(window_);
    if (!gl_) {
        error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, gl_);
    // Any positive vSyncCount becomes an interval of 1. The interval is set just here, while Run
    // reads the count again in each frame for its own pacing.
    SDL_GL_SetSwapInterval(ApplicationSettings::vSyncCount() > 0 ? 1 : 0);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Without a file name ImGui neither loads nor saves window positions, so each start has the
    // default layout.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window_, gl_);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    // Set once both backends are up; Run and the destructor go by this flag before they touch
    // ImGui.
    imgui_ = true;
    ui_.Init();
    if (!scene_->Init(error)) return false;
    // The scene is handed a pointer into ui_, so ui_ has to outlive it; the destructor resets the
    // scene while ui_ is still whole.
    scene_->SetSpriteTints(&ui_.spriteTints());
    SyncScreen();
    // Only a window someone plays in opens web addresses; scripted runs just record them.
    if (o.screenshot.empty() && !o.frames && !o.seconds)
        UrlOpener::SetHook([](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) != 0) EngineLog::Errorf("cannot open {}: {}", url, SDL_GetError());
        });
    return true;
}

// In pixels, which can exceed the window size on a high-density display; 0 without a window.
int DesktopHost::drawableWidth() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int DesktopHost::drawableHeight() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

// Passes the window's current size on in window units, the units of SDL's mouse positions. Open
// calls it once for the starting size, then HandleEvent on each size change.
void DesktopHost::SyncScreen() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    Screen::SetResolution(w, h);
    DeviceInfo::SetScreenSize(w, h);
    float ddpi = 0;
    // If the query fails or gives 0, the density set earlier stays. The density is relative to 160
    // dpi, so a 320 dpi display gives 2.0.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0 && ddpi > 0) {
        Screen::SetDpi(ddpi);
        DeviceInfo::SetScreenDensity(ddpi / 160.0f);
    }
    input_.SetWindowSize(w, h);
}

// Fills lines greedily, a word at a time. Newlines in the text are kept, while runs of blanks
// shrink to one because an empty word is skipped.
std::string DesktopHost::WrapLines(const std::string& text, std::size_t width) {
    std::string out, line, word;
    auto flushWord = [&] {
        if (word.empty()) return;
        // The 1 is the blank that would join the word. With width 10, "aaa" and "bbbb" make 3 + 1
        // + 4 = 8 and share a line; adding "cccc" would make 13, so it starts the next. An empty
        // line takes a word of any length.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + '\n';
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        word.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == '\n') {
            flushWord();
            if (c == '\n') {
                out += line + '\n';
                line.clear();
            }
        } else {
            word += c;
        }
    }
    // The last word has no blank after it to flush it.
    flushWord();
    return out + line;
}

void DesktopHost::ShowError(SDL_Window* parent, const std::string& title, const std::string& message) {
    // The box does not wrap its text itself.
    const std::string text = WrapLines(message, 80);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), parent) != 0)
        EngineLog::Errorf("cannot show the error box: {}", SDL_GetError());
}

// Has to run between ImGui::NewFrame and ImGui::Render. The foreground list is drawn over all
// ImGui windows, so the advertisements cover the debug panel too, whatever the call order.
void DesktopHost::DrawAdOverlay(int width, int height) {
    ImDrawList* dl = ImGui::GetForegroundDrawList();
    for (const auto& v : AdMediationSdk::adViews()) {
        if (!v.visible) continue;
        ImVec2 a(v.rect.x, v.rect.y), b(v.rect.x + v.rect.width, v.rect.y + v.rect.height);
        // A placeholder of the view's size: what a real creative would cover, marked as such.
        dl->AddRectFilled(a, b, IM_COL32(34, 36, 40, 235));
        dl->AddRect(a, b, IM_COL32(90, 92, 98, 255));
        const char* mark = "Advertisement";
        // Text takes 30% of the view's height, held between 10 and 15: a view 40 high gets 12, one
        // 100 high gets 15.
        const float size = std::clamp((b.y - a.y) * 0.3f, 10.0f, 15.0f);
        const ImVec2 s = ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, 0, mark);
        dl->AddText(ImGui::GetFont(), size, ImVec2((a.x + b.x - s.x) * 0.5f, (a.y + b.y - s.y) * 0.5f), IM_COL32(140, 142, 148, 255), mark);
    }
    FullscreenAdState f = AdMediationSdk::fullscreen();
    if (!f.showing) return;
    dl->AddRectFilled(ImVec2(0, 0), ImVec2(static_cast<float>(width), static_cast<float>(height)), IM_COL32(10, 10, 20, 235));
    const std::string line = AdOverlayText(f.placement, f.secondsLeft);
    ImVec2 s = ImGui::CalcTextSize(line.c_str());
    dl->AddText(ImVec2((width - s.x) * 0.5f, (height - s.y) * 0.5f), IM_COL32(255, 255, 255, 255), line.c_str());
}

std::string DesktopHost::AdOverlayText(const std::string& placement, double secondsLeft) {
    char seconds[32];
    // Adding 0.49 before rounding to a whole number makes the countdown round up: 4.2 becomes 4.69
    // and shows 5, while exactly 4 becomes 4.49 and shows 4.
    std::snprintf(seconds, sizeof seconds, "%.0f", secondsLeft + 0.49);
    // An advertisement asked for without a placement names none.
    return "Advertisement" + (placement.empty() ? std::string() : " (" + placement + ")") + " - closes in " + seconds + " s";
}

// Releases, window events and the quit request land in the default case and pass.
bool DesktopHost::TakenByAdOverlay(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_TEXTINPUT:
            return true;
        default:
            return false;
    }
}

// Run calls this for captured events as well, so F1 and closing the window work even while the
// panel or an advertisement holds the input.
bool DesktopHost::HandleEvent(Application& app, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN:
            // Key repeats are ignored, or holding F1 would flip the panel on and off.
            if (e.key.keysym.sym == SDLK_F1 && !e.key.repeat) showDebug_ = !showDebug_;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                // SDL sends this one for resizes by the user and by the program alike.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    SyncScreen();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (pause_) pause_->FocusLost();
                    PlayerPrefs::SaveDurably();  // what the game saved so far survives a power loss
                    SDL_SetRelativeMouseMode(SDL_FALSE);  // release the mouse on pause
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (pause_) pause_->FocusGained();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (pause_) pause_->Minimized();
                    PlayerPrefs::SaveDurably();
                    break;
                // A minimised window can come back maximised, so both events end the minimised
                // state.
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    if (pause_) pause_->Restored();
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return true;
}

void DesktopHost::DrawDebugPanel(Application& app, float frameMs) {
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    // Sized to its lines on first use, and never narrower than the figures' widest form: they
    // grow after the first frames and must not be cut off. Never taller than the screen.
    float minWidth = 0;
    for (const char* widest : {"frame 0000.00 ms  (0000 fps)", "objects 0000000  updated 0000000", "time scale 00.00  frame 000000000"})
        minWidth = std::max(minWidth, ImGui::CalcTextSize(widest).x);
    minWidth += 2 * ImGui::GetStyle().WindowPadding.x;
    ImGui::SetNextWindowSize(ImVec2(0, 0), ImGuiCond_FirstUseEver);
    // Leaves 10 units above and below, so a display 720 high allows 700. The floor of 100 keeps
    // the limit sensible on a tiny window.
    ImGui::SetNextWindowSizeConstraints(ImVec2(minWidth, 0), ImVec2(FLT_MAX, std::max(100.0f, ImGui::GetIO().DisplaySize.y - 20)));
    // The close button clears showDebug_ through the pointer. End is called even when Begin
    // returns false, as ImGui requires.
    if (ImGui::Begin("Debug (F1)", &showDebug_)) {
        float widest = 0;
        auto line = [&widest] { widest = std::max(widest, ImGui::GetItemRectSize().x); };
        ImGui::Text("frame %.2f ms  (%.0f fps)", frameMs, frameMs > 0 ? 1000.0f / frameMs : 0.0f);
        line();
        ImGui::Text("objects %zu  updated %zu", ObjectRegistry::LiveCount(), app.UpdateListSize());
        line();
        ImGui::Text("time scale %.2f  frame %lld", Time::timeScale(), static_cast<long long>(Time::frameCount()));
        line();
        if (const UiSystem* ui = UiSystem::Find()) {
            ImGui::Text("canvases laid out %d", ui->canvasesLaidOut());
            line();
        }
        // Measured from the text lines above, without the options below, so it can be compared
        // with the panel's real width.
        debugLinesWidth_ = widest + 2 * ImGui::GetStyle().WindowPadding.x;
        debugPanelWidth_ = ImGui::GetWindowWidth();
        ImGui::Separator();
        std::string group;
        for (const auto& o : DebugMenu::Options()) {
            // A heading appears whenever the group differs from the option before, so options
            // share one heading only if they stand next to each other in the list.
            if (o.group != group) {
                group = o.group;
                ImGui::Separator();
                ImGui::TextUnformatted(group.c_str());
            }
            // The id keeps widgets with equal names apart; ImGui would otherwise treat them as
            // one.
            ImGui::PushID(o.id);
            if (o.isToggle()) {
                bool v = o.get();
                // The checkbox edits a copy, and the option changes through set alone. Without a
                // setter the next frame reads the old value back.
                if (ImGui::Checkbox(o.name.c_str(), &v) && o.set) o.set(v);
            } else if (ImGui::Button(o.name.c_str()) && o.press) {
                o.press();
            }
            ImGui::PopID();
        }
        if (onDebugPanel) onDebugPanel();
    }
    ImGui::End();
}

// Reads the back buffer, so it must be called after drawing and before the swap, which leaves that
// buffer undefined.
bool DesktopHost::SaveScreenshot(const std::string& path, std::string& error) {
    PixelImage img;
    img.width = drawableWidth();
    img.height = drawableHeight();
    img.rgba.resize(std::size_t(img.width) * img.height * 4);
    std::vector<std::uint8_t> flipped(img.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    const std::size_t stride = std::size_t(img.width) * 4;
    // GL delivers the bottom row first and the image wants the top row first: with height 720, row
    // 0 is copied from row 719.
    for (int y = 0; y < img.height; ++y)
        std::copy_n(&flipped[(img.height - 1 - y) * stride], stride, &img.rgba[y * stride]);
    return WritePng(path, img, error);
}

int DesktopHost::Run(Application& app, const std::atomic<bool>& stop) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    long long frames = 0;
    double unscaled = 0;
    float frameMs = 0;
    bool fixedStep = !options_.screenshot.empty();  // screenshots are deterministic
    if (!options_.mute) {
        // If the device does not open, the game runs on without this output.
        auto out = std::make_unique<SdlAudioOutput>();
        if (out->open()) app.GetSubsystem<AudioSystem>().SetOutput(std::move(out));
    }
    // Kept in a member so that HandleEvent can report focus and minimising to it.
    pause_ = std::make_unique<HostPause>(app);
    const HostPause& pause = *pause_;
    for (;;) {
        SDL_Event e;
        bool quit = false;
        while (SDL_PollEvent(&e)) {
            if (imgui_) ImGui_ImplSDL2_ProcessEvent(&e);
            if (onEvent) onEvent(e);
            // Keys and clicks the debug panel takes do not reach the game.
            bool captured = imgui_ && showDebug_ &&
                            ((ImGui::GetIO().WantCaptureMouse && (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP)) ||
                             (ImGui::GetIO().WantCaptureKeyboard && (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP)));
            // A full-screen advertisement takes the presses under it (a tap would reach the
            // game behind it); releases pass, so that nothing stays held.
            if (!captured && AdMediationSdk::fullscreen().showing && TakenByAdOverlay(e)) captured = true;
            if (!captured) input_.Handle(FromSdl(e));
            // A quit only sets the flag, so the events still queued are handled before the loop
            // ends.
            if (!HandleEvent(app, e)) quit = true;
        }
        if (stop || quit || app.quitRequested()) break;
        // Checked before the step, so a limit of 0 frames runs none.
        if (options_.frames && frames >= *options_.frames) break;
        // The small slack absorbs rounding in the summed steps, which could otherwise cost one
        // frame too many.
        if (options_.seconds && unscaled + 1e-9 >= *options_.seconds) break;

        auto now = clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // After a long stall, say 2 s, the game advances by 0.1 s, and the seconds limit counts
        // 0.1 s as well.
        if (dt > 0.1f) dt = 0.1f;
        if (fixedStep) dt = 1.0f / 60.0f;
        // Out of focus or minimised the game does not advance, and sound waits with it.
        AudioListener::SetPause(!pause.running());
        // last was already moved on above, so the paused time does not arrive as one large step on
        // resuming, nor does it count towards the seconds limit. Screenshot runs go on without
        // focus.
        if (!pause.running() && !fixedStep) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            continue;
        }
        input_.FrameBegin();
        if (onFrameBegin) onFrameBegin(dt);
        // Times the step and the drawing without the swap or the pacing sleep. The panel shows the
        // figure of the frame before, as this one is not finished when it is drawn.
        auto t0 = clock::now();
        app.Step(dt);
        ++frames;
        unscaled += dt;

        int w = drawableWidth(), h = drawableHeight();
        glViewport(0, 0, w, h);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        int sw = 0, sh = 0;
        SDL_GetWindowSize(window_, &sw, &sh);
        scene_->Render(w, h, sw, sh);
        if (onRender) onRender(w, h);
        if (imgui_) {
            // Both backends must start their frame before ImGui::NewFrame, which uses the display
            // size and input they supply.
            ImGui_ImplOpenGL3_NewFrame();
            ImGui_ImplSDL2_NewFrame();
            ImGui::NewFrame();
            ui_.Draw(sw, sh, scene_->texts());
            DrawAdOverlay(sw, sh);
            if (showDebug_) DrawDebugPanel(app, frameMs);
            ImGui::Render();
            ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        }
        frameMs = std::chrono::duration<float, std::milli>(clock::now() - t0).count();

        bool lastFrame = options_.frames && frames >= *options_.frames;
        if (lastFrame && !options_.screenshot.empty()) {
            std::string error;
            if (!SaveScreenshot(options_.screenshot, error)) {
                EngineLog::Errorf("screenshot failed: {}", error);
                return 1;
            }
        }
        SDL_GL_SwapWindow(window_);

        int fps = ApplicationSettings::targetFrameRate();
        if (fps > 0 && ApplicationSettings::vSyncCount() == 0 && !fixedStep) {
            // Counted from the start of the frame, so the work done is part of the interval: at 50
            // fps a frame that took 12 ms sleeps for 8, and one past its 20 ms does not wait.
            auto due = now + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
            std::this_thread::sleep_until(due);
        }
    }
    return 0;
}

}  // namespace engine
