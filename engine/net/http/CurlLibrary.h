#pragma once

#include <curl/curl.h>

namespace Engine {

/// libcurl's functions that the network thread calls, from the library loaded at the first web request instead of
/// with the program: it brings some thirty libraries of its own (TLS, Kerberos, LDAP, SSH and more), which the dynamic
/// loader would otherwise map and link before the program's first line, while the first screen makes no request.
/// Private to this folder.
struct CurlLibrary {
    decltype(&curl_global_init) GlobalInit = nullptr;
    decltype(&curl_global_cleanup) GlobalCleanup = nullptr;
    decltype(&curl_easy_init) EasyInit = nullptr;
    decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
    decltype(&curl_easy_setopt) EasySetOption = nullptr;
    decltype(&curl_easy_getinfo) EasyGetInfo = nullptr;
    decltype(&curl_easy_strerror) EasyErrorText = nullptr;
    decltype(&curl_slist_append) ListAppend = nullptr;
    decltype(&curl_slist_free_all) ListFree = nullptr;
    decltype(&curl_multi_init) MultiInit = nullptr;
    decltype(&curl_multi_cleanup) MultiCleanup = nullptr;
    decltype(&curl_multi_add_handle) MultiAdd = nullptr;
    decltype(&curl_multi_remove_handle) MultiRemove = nullptr;
    decltype(&curl_multi_perform) MultiPerform = nullptr;
    decltype(&curl_multi_poll) MultiPoll = nullptr;
    decltype(&curl_multi_wakeup) MultiWakeUp = nullptr;
    decltype(&curl_multi_info_read) MultiInfoRead = nullptr;

    /// Loads the library on the first call, from any thread. Throws std::runtime_error when it is not installed or
    /// lacks one of the functions.
    static const CurlLibrary& Get();
};

inline const CurlLibrary& Curl() {
    return CurlLibrary::Get();
}

}  // namespace Engine
