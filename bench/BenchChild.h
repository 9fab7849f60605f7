#pragma once

#include <map>
#include <string>
#include <vector>

// Work a benchmark runs in a fresh process of this binary, so that its memory and its exit are
// its own: registered by name (a static ChildRegistration), started as
// "velmora_bench --child NAME ARGS...". A child prints its figures to stdout as "key value"
// lines and returns 0 when it reached its end.
using ChildMain = int (*)(const std::vector<std::string>& args);

struct ChildRegistration {
    ChildRegistration(const char* name, ChildMain main);
};

struct ChildResult {
    bool ok = false;                    // started, exited with 0
    double peakRssMb = 0;               // the child's peak resident memory
    double elapsedMs = 0;               // from the start to its end, as this process saw them
    double startedMs = 0, endedMs = 0;  // on the steady clock, as steadyNowMs() gives it
    std::map<std::string, double> figures;
    std::string error;
};

ChildResult runChild(const std::string& name, const std::vector<std::string>& args = {});

// The same for another program (argv[0] its path), with `env` ("NAME=value") added to this
// process's environment; its stdout is read as a child's figures.
ChildResult runProgram(const std::vector<std::string>& argv,
                       const std::vector<std::string>& env = {});

// Prints one figure of a child.
void childFigure(const std::string& key, double value);

// A steady-clock time as a figure, for the parent to compare with its own (both are the
// system's monotonic clock).
double steadyNowMs();

// main's first step: runs the child when this process was started as one and returns its exit
// code; -1 otherwise.
int runAsChildIfAsked(int argc, char** argv);
