#include "src/ads/MyMovie.h"

namespace {
constexpr size_t kLongestAddress = 2048;
constexpr const char* kSpace = " \t\r\n\f\v";

std::string trimmed(const std::string& s) {
    size_t from = s.find_first_not_of(kSpace);
    if (from == std::string::npos) return "";
    return s.substr(from, s.find_last_not_of(kSpace) - from + 1);
}

bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}
}  // namespace

MyMovie::~MyMovie() {
    if (http_ && myLoader_) http_->cancel(myLoader_);
}

bool MyMovie::acceptable(const std::string& a) {
    if (a.empty() || a.size() > kLongestAddress) return false;
    if (!startsWith(a, "http://") && !startsWith(a, "https://")) return false;
    for (unsigned char c : a)
        if (c < 0x21 || c == 0x7f) return false;  // one line, no spaces or controls
    return true;
}

void MyMovie::_get_movie_url(const AppServer& server) {
    if (!http_) return;
    if (myLoader_) http_->cancel(myLoader_);
    myLoader_ = http_->get(
        server.movieAddress(),
        [this](const std::string& body) {
            myLoader_ = 0;
            std::string a = trimmed(body);
            if (acceptable(a)) movie_url = a;
        },
        [this] { myLoader_ = 0; });
}
