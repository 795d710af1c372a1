/*
 * Performs blocking HTTP requests on a Transfer and turns the outcome into an HttpReply. Both
 * entry points create the Transfer and set whatever is special to their request, then hand it to
 * Fetch, which installs the body callback, runs it and fills in status, body and error. Options
 * must therefore be on the handle before Fetch is called.
 */
#include "engine/net/http.h"

#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/net/transfer.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirections = 5;

struct Download {
    std::size_t limit;
    std::string body;
    bool tooLarge = false;
};

// The unnamed parameter is libcurl's element size, which is always 1. The limit is tested before
// appending: with a limit of 10 and 8 bytes held, 2 more are kept, while 3 more abort the
// transfer.
std::size_t Append(char* data, std::size_t, std::size_t size, void* target) {
    auto& download = *static_cast<Download*>(target);
    download.tooLarge = download.body.size() + size > download.limit;
    if (download.tooLarge) return CURL_WRITEFUNC_ERROR;
    download.body.append(data, size);
    return size;
}

std::string Escape(Transfer& transfer, const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(transfer.Handle(), text.c_str(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

HttpReply Fetch(Transfer& transfer, const std::stop_token& stop, std::size_t replyBytes) {
    Download download{replyBytes};
    curl_easy_setopt(transfer.Handle(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(transfer.Handle(), CURLOPT_WRITEDATA, &download);
    curl_easy_setopt(transfer.Handle(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer.Handle(), CURLOPT_MAXREDIRS, kMostRedirections);

    HttpReply reply{.error = transfer.Run(stop)};
    // Replaces libcurl's general write error with the real cause. The status stays 0, as for other
    // failed transfers.
    if (download.tooLarge) reply.error = fmt::format("the reply is larger than {} bytes", replyBytes);
    if (!reply.error.empty()) return reply;

    long status = 0;
    curl_easy_getinfo(transfer.Handle(), CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);
    reply.body = std::move(download.body);
    // An error status such as 404 still keeps its status and body beside the error.
    if (!reply.Succeeded()) reply.error = fmt::format("HTTP status {}", status);
    return reply;
}

}  // namespace

HttpReply BlockingGet(const std::string& url, std::stop_token stop, HttpLimits limits) {
    Transfer transfer(url, kProtocols, limits.milliseconds);
    return Fetch(transfer, stop, limits.replyBytes);
}

HttpReply BlockingPostForm(const std::string& url, const FormFields& fields, std::stop_token stop, HttpLimits limits) {
    Transfer transfer(url, kProtocols, limits.milliseconds);
    std::string form;
    for (const auto& [name, value] : fields) {
        // The fields {"a", "x y"} and {"b", "&"} become "a=x%20y&b=%26".
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", Escape(transfer, name), Escape(transfer, value));
    }
    curl_easy_setopt(transfer.Handle(), CURLOPT_COPYPOSTFIELDS, form.c_str());
    return Fetch(transfer, stop, limits.replyBytes);
}

}  // namespace engine
