/*
 * Loads libcurl at run time and fills a table of function pointers, so the curl header supplies
 * only types and constants. The first get() opens the library, resolves each function and runs
 * curl's global setup, in that order. The outcome is kept for the process, failure included, so
 * later calls neither retry nor log again.
 */
#include "engine/desktop/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// The name the development package links against on Debian and most distributions.
constexpr const char* kSoname = "libcurl.so.4";

// Fn is deduced from the table's field, which gives the untyped address from dlsym its signature.
// Nothing checks that the name and the field belong together, so each pair below must match.
template <typename Fn>
bool resolve(void* handle, const char* name, Fn& fn) {
    fn = reinterpret_cast<Fn>(dlsym(handle, name));
    if (!fn) log::warning() << kSoname << " has no " << name << "; nothing will be fetched";
    return fn != nullptr;
}

bool open(CurlLibrary& lib) {
    // Kept open to the process's end: transfers may run until the last client is gone.
    void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror() clears its message when read, so it is called once and kept; it may also
        // return null, which must not be streamed as a string.
        const char* why = dlerror();
        log::warning() << "cannot open " << kSoname << " (" << (why ? why : "unknown error")
                       << "); nothing will be fetched";
        return false;
    }
    // The chain stops at the first missing function, so one warning is logged and the fields after
    // it stay null. That is why get() gives out the table only when all of this succeeded.
    bool ok = resolve(handle, "curl_global_init", lib.global_init) &&
              resolve(handle, "curl_multi_init", lib.multi_init) &&
              resolve(handle, "curl_multi_cleanup", lib.multi_cleanup) &&
              resolve(handle, "curl_multi_wakeup", lib.multi_wakeup) &&
              resolve(handle, "curl_multi_add_handle", lib.multi_add_handle) &&
              resolve(handle, "curl_multi_remove_handle", lib.multi_remove_handle) &&
              resolve(handle, "curl_multi_perform", lib.multi_perform) &&
              resolve(handle, "curl_multi_poll", lib.multi_poll) &&
              resolve(handle, "curl_multi_info_read", lib.multi_info_read) &&
              resolve(handle, "curl_easy_init", lib.easy_init) &&
              resolve(handle, "curl_easy_cleanup", lib.easy_cleanup) &&
              resolve(handle, "curl_easy_setopt", lib.easy_setopt) &&
              resolve(handle, "curl_easy_getinfo", lib.easy_getinfo);
    if (ok && lib.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        log::warning() << kSoname << " would not start; nothing will be fetched";
        ok = false;
    }
    return ok;
}

}  // namespace

const CurlLibrary* CurlLibrary::get() {
    static CurlLibrary lib;
    static bool ok = false;
    static std::once_flag once;
    // Threads arriving during the first call wait here until it ends, so they see a finished table
    // and the final value of ok.
    std::call_once(once, [] { ok = open(lib); });
    return ok ? &lib : nullptr;
}

}  // namespace engine
