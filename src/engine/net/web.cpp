/*
 * Runs the blocking HTTP calls on a shared worker, each with its own copy of the arguments and a
 * stop token that all requests have in common.
 */
#include "engine/net/web.h"

#include "engine/scene/worker.h"

namespace engine {
namespace {

constexpr int kRequestsAtOnce = 12;

struct WebRequests {
    // Runs before the members are destroyed, so the requests are told to stop before the worker
    // goes.
    ~WebRequests() { quitting.request_stop(); }

    std::stop_source quitting;
    Worker worker{kRequestsAtOnce};
};

}  // namespace

Task<HttpReply> PostForm(std::string url, FormFields fields) {
    auto& requests = Shared<WebRequests>();
    return requests.worker.Run([url = std::move(url), fields = std::move(fields),
                                stop = requests.quitting.get_token()] { return BlockingPostForm(url, fields, stop); });
}

Task<HttpReply> Get(std::string url) {
    auto& requests = Shared<WebRequests>();
    return requests.worker.Run(
        [url = std::move(url), stop = requests.quitting.get_token()] { return BlockingGet(url, stop); });
}

}  // namespace engine
