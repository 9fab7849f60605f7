/*
 * Pure functions of t: the in-out curves join a scaled ease-in and ease-out at t = 0.5, where both
 * halves give 0.5, and bounceIn is bounceOut turned round.
 */
#include "engine/anim/Easing.h"

#include <cmath>

namespace engine::ease {

double linear(double t) {
    return t;
}

double cubicIn(double t) {
    return t * t * t;
}

double cubicOut(double t) {
    double u = t - 1;
    return u * u * u + 1;
}

double cubicInOut(double t) {
    if (t < 0.5) return 4 * t * t * t;
    double u = 2 * t - 2;
    return 0.5 * u * u * u + 1;
}

double bounceOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        // Centres t on this arc, whose low point is 0.75. Since n is d * d, both arcs give 1 where
        // they meet, at t = 1 / d.
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double bounceIn(double t) {
    return 1 - bounceOut(1 - t);
}

// The exponential curves take their end cases exactly, so a spin stops on its target.
double expoIn(double t) {
    return t <= 0 ? 0 : std::pow(2, 10 * (t - 1));
}

double expoOut(double t) {
    // Zero needs no case of its own, since 1 - pow(2, 0) is exactly 0.
    return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
}

double expoInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (t < 0.5) return 0.5 * std::pow(2, 20 * t - 10);
    return 1 - 0.5 * std::pow(2, -20 * t + 10);
}

}  // namespace engine::ease
