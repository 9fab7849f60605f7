#pragma once

#include <functional>

#include "engine/display/Event.h"
#include "src/services/MainSound.h"

// A click sound of MainSound; null for none.
using ClickSound = void (MainSound::*)();

// A listener that acts only on a tap (InputEvent::tap): the sound first, then the handler.
// The sounds must outlive the listener.
engine::InputListener tapListener(MainSound& sounds, std::function<void()> handler,
                                  ClickSound click = &MainSound::clickSE);
