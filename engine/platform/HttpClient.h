#pragma once

namespace engine {

// Interface for GET requests whose replies are delivered on the main thread.
class HttpClient {
  public:
    virtual ~HttpClient() = default;
};

}  // namespace engine
