#include <SDL.h>

#include <string>
#include <vector>

#include "BenchChild.h"

namespace {

// A bare SDL program with the window and the renderer the game opens, presenting cleared
// frames (the first argument: how many, else 30): what the display itself costs. Prints when
// its first frame was presented (first_frame_at_ms) and when its teardown began
// (exit_from_ms), on the steady clock.
int bareWindow(const std::vector<std::string>& args) {
    int frames = args.empty() ? 30 : std::stoi(args[0]);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640,
                                     960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) return 1;
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return 1;
    for (int i = 0; i < frames; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        if (i == 0) childFigure("first_frame_at_ms", steadyNowMs());
    }
    childFigure("exit_from_ms", steadyNowMs());
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
ChildRegistration bareWindowChild("bare_window", bareWindow);

}  // namespace
