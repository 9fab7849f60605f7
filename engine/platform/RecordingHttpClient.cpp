/*
 * Keeps requests in the order they start; an answer does not remove one, so failAll also calls
 * fail for those already answered.
 */
#include "engine/platform/RecordingHttpClient.h"

namespace engine {

std::vector<std::string> RecordingHttpClient::urls() const {
    std::vector<std::string> out;
    for (const Request& r : requests_) out.push_back(r.url);
    return out;
}

void RecordingHttpClient::failAll() {
    for (const Request& r : requests_) fail(r.id);
}

void RecordingHttpClient::start(RequestId id, const std::string& url) {
    requests_.push_back(Request{id, url});
}

}  // namespace engine
