#pragma once

#include <curl/curl.h>

namespace engine {

// libcurl, opened the first time a transfer is asked for. A game with no server to talk to
// never maps it, nor the TLS, Kerberos and LDAP libraries it pulls in: several MB resident
// that every launch paid for before.
struct CurlLibrary {
    decltype(&curl_global_init) global_init;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;

    // The library, opened and set up once for the whole process; nullptr when it cannot be
    // opened or lacks a function, which is said once on stderr.
    static const CurlLibrary* get();
};

}  // namespace engine
