#pragma once

namespace engine {

// Interface for sound playback on channels.
class AudioService {
  public:
    virtual ~AudioService() = default;
};

}  // namespace engine
