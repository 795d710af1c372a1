/*
 * Wraps a libcurl easy handle that callers configure through Handle and then drive with Run. Run
 * puts the handle into a multi handle of its own, because that can be woken from another thread,
 * and detaches it again before returning the error text.
 */
#include "engine/net/transfer.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>

#include <curl/curl.h>

namespace engine {
namespace {

constexpr int kLongestPollMilliseconds = 1000;

// Transfers may start on several threads at once, so the global initialisation goes through
// call_once.
CURL* NewHandle() {
    static std::once_flag libraryStarted;
    std::call_once(libraryStarted, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* handle = curl_easy_init();
    if (!handle) throw std::bad_alloc();
    return handle;
}

/// The option replaces the user's own list, so that list is repeated in it.
std::string HostsWithoutProxy() {
    const char* own = std::getenv("no_proxy");
    if (!own) own = std::getenv("NO_PROXY");
    const std::string hosts = own ? own : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.0/8,::1," + hosts;
}

}  // namespace

Transfer::Transfer(const std::string& url, const char* protocols, int milliseconds) : m_Handle(NewHandle()) {
    curl_easy_setopt(m_Handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(m_Handle, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(m_Handle, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(m_Handle, CURLOPT_TIMEOUT_MS, static_cast<long>(milliseconds));
    curl_easy_setopt(m_Handle, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    // Keeps libcurl from using signals for timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(m_Handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_Handle, CURLOPT_QUICK_EXIT, 1L);  // Giving up does not wait for a name lookup.
}

Transfer::~Transfer() {
    curl_easy_cleanup(m_Handle);
}

std::string Transfer::Run(const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(), curl_multi_cleanup);
    if (!driver) throw std::bad_alloc();
    char detail[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(m_Handle, CURLOPT_ERRORBUFFER, detail);
    curl_multi_add_handle(driver.get(), m_Handle);

    // Declared after the driver so that it is unregistered, and a running callback awaited, before
    // the driver is destroyed. A wakeup that arrives just before the poll still ends that poll.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(driver.get()); });
    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(driver.get(), nullptr, 0, kLongestPollMilliseconds, nullptr);
    }

    int unread = 0;
    // No message means that the loop was left before the transfer finished.
    const CURLMsg* outcome = curl_multi_info_read(driver.get(), &unread);
    std::string error;
    if (!outcome) {
        error = "the request was cancelled";
    } else if (outcome->data.result != CURLE_OK) {
        error = detail[0] ? detail : curl_easy_strerror(outcome->data.result);
    }
    curl_multi_remove_handle(driver.get(), m_Handle);
    // The buffer is local to this call, so the handle must not keep pointing to it.
    curl_easy_setopt(m_Handle, CURLOPT_ERRORBUFFER, nullptr);
    return error;
}

}  // namespace engine
