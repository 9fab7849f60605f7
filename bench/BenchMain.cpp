#include <benchmark/benchmark.h>

#include "BenchChild.h"
#include "support/desktop/DesktopDrawing.h"

int main(int argc, char** argv) {
    useDesktopDrawing();  // the harness measures text with the game's font, as the game does
    int child = runAsChildIfAsked(argc, argv);
    if (child >= 0) return child;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
