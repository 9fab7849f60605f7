#pragma once

namespace engine {

// Maps the share of a tween's time gone by (0..1) to the share of the way covered.
// Every easing gives exactly 0 at 0 and exactly 1 at 1.
using Easing = double (*)(double t);

namespace ease {
double linear(double t);
double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);
double bounceIn(double t);
double bounceOut(double t);
double expoIn(double t);
double expoOut(double t);
double expoInOut(double t);
}  // namespace ease

}  // namespace engine
