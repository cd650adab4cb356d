/*
 * Opens libcurl at run time and fills a table of function pointers, which the rest of the folder
 * calls through Curl(). Either the whole table is filled or loading throws, so a caller that holds
 * the table need not test its entries.
 */
#include "engine/net/http/CurlLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Engine {
namespace {

constexpr const char* c_LibraryName = "libcurl.so.4";  // the version whose interface the header describes

// The target's type comes from the member, which took it from curl's header. The cast checks
// nothing, so each name passed in Load must belong to the member beside it.
template <typename Function>
void Resolve(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) {
        throw std::runtime_error(fmt::format("{} has no function {}", c_LibraryName, name));
    }
}

CurlLibrary Load() {
    // Kept for the life of the process, as the network thread runs until its end.
    void* library = dlopen(c_LibraryName, RTLD_NOW | RTLD_LOCAL);
    // RTLD_NOW binds the library's symbols during loading, so one that is missing shows up here
    // and not in the middle of a request.
    if (!library) {
        throw std::runtime_error(fmt::format("Cannot load {}: {}", c_LibraryName, dlerror()));
    }
    CurlLibrary curl;
    Resolve(library, curl.GlobalInit, "curl_global_init");
    Resolve(library, curl.GlobalCleanup, "curl_global_cleanup");
    Resolve(library, curl.EasyInit, "curl_easy_init");
    Resolve(library, curl.EasyCleanup, "curl_easy_cleanup");
    Resolve(library, curl.EasySetOption, "curl_easy_setopt");
    Resolve(library, curl.EasyGetInfo, "curl_easy_getinfo");
    Resolve(library, curl.EasyErrorText, "curl_easy_strerror");
    Resolve(library, curl.ListAppend, "curl_slist_append");
    Resolve(library, curl.ListFree, "curl_slist_free_all");
    Resolve(library, curl.MultiInit, "curl_multi_init");
    Resolve(library, curl.MultiCleanup, "curl_multi_cleanup");
    Resolve(library, curl.MultiAdd, "curl_multi_add_handle");
    Resolve(library, curl.MultiRemove, "curl_multi_remove_handle");
    Resolve(library, curl.MultiPerform, "curl_multi_perform");
    Resolve(library, curl.MultiPoll, "curl_multi_poll");
    Resolve(library, curl.MultiWakeUp, "curl_multi_wakeup");
    Resolve(library, curl.MultiInfoRead, "curl_multi_info_read");
    return curl;
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
    // The language runs this initialization once, and other threads that arrive meanwhile wait for
    // it. If Load throws, the table counts as not yet initialized and the next call tries again.
    static const CurlLibrary s_Library = Load();
    return s_Library;
}

}  // namespace Engine
