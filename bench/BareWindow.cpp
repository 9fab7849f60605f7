#include <SDL.h>

#include <string>
#include <vector>

#include "BenchChild.h"

namespace {

// A bare SDL program with the window and the renderer the game opens, presenting cleared
// frames (the first argument: how many, else 30): what the display itself costs. With "draw"
// as the second, each frame also draws a blended picture and a blended fill, the least a
// game draws: the driver then prepares its drawing programs, as it does for any game. Prints
// when its first frame was presented (first_frame_at_ms) and when its teardown began
// (exit_from_ms), on the steady clock.
int bareWindow(const std::vector<std::string>& args) {
    int frames = args.empty() ? 30 : std::stoi(args[0]);
    const bool draw = args.size() > 1 && args[1] == "draw";
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640,
                                     960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) return 1;
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return 1;
    SDL_Texture* picture = nullptr;
    if (draw) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return 1;
        SDL_FillRect(s, nullptr, 0x80ff8000);
        picture = SDL_CreateTextureFromSurface(r, s);
        SDL_FreeSurface(s);
        if (!picture) return 1;
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    }
    for (int i = 0; i < frames; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        if (picture) {
            const SDL_Rect at{20, 20, 300, 300}, fill{100, 400, 200, 200};
            SDL_RenderCopy(r, picture, nullptr, &at);
            SDL_SetRenderDrawColor(r, 0, 200, 80, 128);
            SDL_RenderFillRect(r, &fill);
        }
        SDL_RenderPresent(r);
        if (i == 0) childFigure("first_frame_at_ms", steadyNowMs());
    }
    childFigure("exit_from_ms", steadyNowMs());
    if (picture) SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
ChildRegistration bareWindowChild("bare_window", bareWindow);

}  // namespace
