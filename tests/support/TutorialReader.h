#pragma once

#include <string>

class GameHarness;
class TutorialOverlay;

// Reads the topic an overlay shows to its end as a player does: a tap on the page each time
// it takes one. False when the overlay is still up after maxFrames. Topics that follow at once
// ("trush" then "end") are read too when untilNone is set.
bool readTopic(GameHarness& h, TutorialOverlay& overlay, int maxFrames = 600,
               bool untilNone = false);
// The label the overlay stands on ("" when none shows).
std::string shownTopic(TutorialOverlay& overlay);
