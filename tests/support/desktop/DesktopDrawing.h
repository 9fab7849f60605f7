#pragma once

// Hands the play-test harness the desktop engine's font metrics and PNG writer (see
// GameHarness::Drawing). Test programs that draw call it before their first harness.
void useDesktopDrawing();
