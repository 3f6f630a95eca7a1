// Forwarders for the libcurl functions the program uses, resolved from the library once, on
// the first call of any of them. The option and info functions take one value after their
// code; its type follows from the code's range, as in libcurl itself.
#define CURL_DISABLE_TYPECHECK
#include "CurlLibrary.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>
#include <mutex>

namespace {

// One pointer for each forwarded libcurl function, filled by Curl() from the loaded library.
// Complete is true only when the library opened and every pointer resolved; until then, every
// forwarder below returns a failure value without calling through.
struct TCurlFunctions {
    decltype(&curl_global_init) GlobalInit = nullptr;
    decltype(&curl_easy_init) EasyInit = nullptr;
    CURLcode (*EasySetopt)(CURL*, CURLoption, ...) = nullptr;
    decltype(&curl_easy_perform) EasyPerform = nullptr;
    decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
    CURLcode (*EasyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    decltype(&curl_easy_strerror) EasyStrerror = nullptr;
    decltype(&curl_easy_pause) EasyPause = nullptr;
    decltype(&curl_slist_append) SlistAppend = nullptr;
    decltype(&curl_slist_free_all) SlistFreeAll = nullptr;
    decltype(&curl_multi_init) MultiInit = nullptr;
    CURLMcode (*MultiSetopt)(CURLM*, CURLMoption, ...) = nullptr;
    decltype(&curl_multi_add_handle) MultiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) MultiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) MultiPerform = nullptr;
    decltype(&curl_multi_poll) MultiPoll = nullptr;
    decltype(&curl_multi_wakeup) MultiWakeup = nullptr;
    decltype(&curl_multi_info_read) MultiInfoRead = nullptr;
    decltype(&curl_multi_cleanup) MultiCleanup = nullptr;
    decltype(&curl_share_init) ShareInit = nullptr;
    CURLSHcode (*ShareSetopt)(CURLSH*, CURLSHoption, ...) = nullptr;
    decltype(&curl_share_cleanup) ShareCleanup = nullptr;
    decltype(&curl_version_info) VersionInfo = nullptr;
    bool Complete = false;
};

template <typename F>
void Resolve(void* library, const char* name, F& target, bool& complete) {
    // dlsym on the library handle searches libcurl and its dependencies, not the program, so it
    // finds the real functions rather than the forwarders of the same names defined below.
    target = reinterpret_cast<F>(dlsym(library, name));
    complete = complete && target;
}

const TCurlFunctions& Curl() {
    static TCurlFunctions functions;
    static std::once_flag once;
    // call_once runs the loading once even when the first calls come from several threads
    // together, and waiting callers then see the filled table; a failed load is not retried.
    std::call_once(once, [] {
        // Kept open for the life of the process: transfers may run until exit.
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        // Without the library, Complete stays false and every forwarder reports failure.
        if (!library)
            return;
        TCurlFunctions& f = functions;
        bool ok = true;
        Resolve(library, "curl_global_init", f.GlobalInit, ok);
        Resolve(library, "curl_easy_init", f.EasyInit, ok);
        Resolve(library, "curl_easy_setopt", f.EasySetopt, ok);
        Resolve(library, "curl_easy_perform", f.EasyPerform, ok);
        Resolve(library, "curl_easy_cleanup", f.EasyCleanup, ok);
        Resolve(library, "curl_easy_getinfo", f.EasyGetinfo, ok);
        Resolve(library, "curl_easy_strerror", f.EasyStrerror, ok);
        Resolve(library, "curl_easy_pause", f.EasyPause, ok);
        Resolve(library, "curl_slist_append", f.SlistAppend, ok);
        Resolve(library, "curl_slist_free_all", f.SlistFreeAll, ok);
        Resolve(library, "curl_multi_init", f.MultiInit, ok);
        Resolve(library, "curl_multi_setopt", f.MultiSetopt, ok);
        Resolve(library, "curl_multi_add_handle", f.MultiAddHandle, ok);
        Resolve(library, "curl_multi_remove_handle", f.MultiRemoveHandle, ok);
        Resolve(library, "curl_multi_perform", f.MultiPerform, ok);
        Resolve(library, "curl_multi_poll", f.MultiPoll, ok);
        Resolve(library, "curl_multi_wakeup", f.MultiWakeup, ok);
        Resolve(library, "curl_multi_info_read", f.MultiInfoRead, ok);
        Resolve(library, "curl_multi_cleanup", f.MultiCleanup, ok);
        Resolve(library, "curl_share_init", f.ShareInit, ok);
        Resolve(library, "curl_share_setopt", f.ShareSetopt, ok);
        Resolve(library, "curl_share_cleanup", f.ShareCleanup, ok);
        Resolve(library, "curl_version_info", f.VersionInfo, ok);
        f.Complete = ok;
    });
    return functions;
}

bool Ready() {
    return Curl().Complete;
}

} // namespace

// The first call of this or any forwarder triggers the load.
bool CurlLibraryAvailable() {
    return Ready();
}

extern "C" {

CURLcode curl_global_init(long flags) {
    return Ready() ? Curl().GlobalInit(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init() {
    return Ready() ? Curl().EasyInit() : nullptr;
}

CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
    if (!Ready())
        return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, option);
    CURLcode result;
    // va_arg must read the type the caller passed: codes below CURLOPTTYPE_OBJECTPOINT are longs,
    // object and function pointers run up to CURLOPTTYPE_OFF_T, curl_off_t values run up to
    // CURLOPTTYPE_BLOB, and blob options take a pointer.
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = Curl().EasySetopt(handle, option, va_arg(args, long));
    else if (option < CURLOPTTYPE_OFF_T)
        result = Curl().EasySetopt(handle, option, va_arg(args, void*));
    else if (option < CURLOPTTYPE_BLOB)
        result = Curl().EasySetopt(handle, option, va_arg(args, curl_off_t));
    else
        result = Curl().EasySetopt(handle, option, va_arg(args, void*));
    va_end(args);
    return result;
}

CURLcode curl_easy_perform(CURL* handle) {
    return Ready() ? Curl().EasyPerform(handle) : CURLE_FAILED_INIT;
}

void curl_easy_cleanup(CURL* handle) {
    // Without the library this does nothing, since curl_easy_init then returns null and no handle
    // can exist.
    if (Ready())
        Curl().EasyCleanup(handle);
}

CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...) {
    if (!Ready())
        return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, info);
    // Every info is returned through a pointer.
    CURLcode result = Curl().EasyGetinfo(handle, info, va_arg(args, void*));
    va_end(args);
    return result;
}

const char* curl_easy_strerror(CURLcode code) {
    // When the library is missing, the result is a fixed text, never null.
    return Ready() ? Curl().EasyStrerror(code) : "libcurl could not be loaded";
}

CURLcode curl_easy_pause(CURL* handle, int bitmask) {
    return Ready() ? Curl().EasyPause(handle, bitmask) : CURLE_FAILED_INIT;
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
    return Ready() ? Curl().SlistAppend(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list) {
    if (Ready())
        Curl().SlistFreeAll(list);
}

CURLM* curl_multi_init() {
    return Ready() ? Curl().MultiInit() : nullptr;
}

CURLMcode curl_multi_setopt(CURLM* multi, CURLMoption option, ...) {
    if (!Ready())
        return CURLM_INTERNAL_ERROR;
    va_list args;
    va_start(args, option);
    CURLMcode result;
    // Multi options follow the same ranges: longs first, then pointers, then curl_off_t values.
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = Curl().MultiSetopt(multi, option, va_arg(args, long));
    else if (option < CURLOPTTYPE_OFF_T)
        result = Curl().MultiSetopt(multi, option, va_arg(args, void*));
    else
        result = Curl().MultiSetopt(multi, option, va_arg(args, curl_off_t));
    va_end(args);
    return result;
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* handle) {
    return Ready() ? Curl().MultiAddHandle(multi, handle) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* handle) {
    return Ready() ? Curl().MultiRemoveHandle(multi, handle) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
    return Ready() ? Curl().MultiPerform(multi, running) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_poll(CURLM* multi, curl_waitfd extra[], unsigned int count, int timeoutMs,
                          int* ready) {
    return Ready() ? Curl().MultiPoll(multi, extra, count, timeoutMs, ready) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_wakeup(CURLM* multi) {
    return Ready() ? Curl().MultiWakeup(multi) : CURLM_INTERNAL_ERROR;
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
    // Without the library there are no messages, so null is returned as for an empty queue.
    return Ready() ? Curl().MultiInfoRead(multi, left) : nullptr;
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
    return Ready() ? Curl().MultiCleanup(multi) : CURLM_INTERNAL_ERROR;
}

CURLSH* curl_share_init() {
    return Ready() ? Curl().ShareInit() : nullptr;
}

CURLSHcode curl_share_setopt(CURLSH* share, CURLSHoption option, ...) {
    // Without the library, share calls report CURLSHE_NOT_BUILT_IN, as curl_share_cleanup below
    // does too.
    if (!Ready())
        return CURLSHE_NOT_BUILT_IN;
    va_list args;
    va_start(args, option);
    // Share options take a long (lock data kinds) or a pointer (callbacks, user data).
    CURLSHcode result = option == CURLSHOPT_SHARE || option == CURLSHOPT_UNSHARE
                            ? Curl().ShareSetopt(share, option, va_arg(args, long))
                            : Curl().ShareSetopt(share, option, va_arg(args, void*));
    va_end(args);
    return result;
}

CURLSHcode curl_share_cleanup(CURLSH* share) {
    return Ready() ? Curl().ShareCleanup(share) : CURLSHE_NOT_BUILT_IN;
}

curl_version_info_data* curl_version_info(CURLversion version) {
    return Ready() ? Curl().VersionInfo(version) : nullptr;
}

} // extern "C"
