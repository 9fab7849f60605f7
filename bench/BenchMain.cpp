#include <benchmark/benchmark.h>

#include "support/desktop/DesktopDrawing.h"

int main(int argc, char** argv) {
    useDesktopDrawing();  // the harness measures text with the game's font, as the game does
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
