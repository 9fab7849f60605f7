#pragma once

namespace engine {

// Buffers of a quarter megabyte or more (rasters, the drawing driver's textures and staging)
// get pages of their own, handed back to the system as soon as they are freed. Left to the
// allocator's own rule, each large buffer freed raises the size it maps apart, so the next
// rasters land in the heap and leave holes there that the process keeps for good. The top of
// the heap is kept rather than given back at every free: the driver frees and takes again a
// few megabytes every frame. Once per process, before the window's renderer is made; later
// calls change nothing. Where the allocator has no such settings it does nothing.
void keepLargeBuffersApart();

// Hands the free pages inside the heap back to the system: once a screen has gone, what it
// held is mostly free.
void returnFreeHeapPages();

}  // namespace engine
