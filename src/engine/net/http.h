#pragma once

#include <cstddef>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpLimits {
    int milliseconds = 10'000;  ///< for the whole request
    std::size_t replyBytes = 4 << 20;
};

struct HttpReply {
    int status = 0;  ///< 0 when no whole reply came
    std::string body;
    std::string error;  ///< why the request did not succeed; empty when it did

    /// No connection, a refused address, a limit reached or a cancelled request. An error status is not one.
    bool IsConnectionError() const { return status == 0; }
    bool Succeeded() const { return status / 100 == 2; }
};

// Both wait for the reply, on any thread, and return at once when `stop` is requested. They follow http and https only.
HttpReply BlockingGet(const std::string& url, std::stop_token stop = {}, HttpLimits limits = {});
HttpReply BlockingPostForm(const std::string& url, const FormFields& fields, std::stop_token stop = {},
                           HttpLimits limits = {});

}  // namespace engine
