#pragma once

#include <map>
#include <stdexcept>

#include "transport/endpoints.h"

namespace pelmora::server {

/// Ends a script with an error status.
struct Refusal : std::runtime_error {
    Refusal(Status answer, const std::string& reason) : runtime_error(reason), status(answer) {}

    Status status;
};

/// A URL-encoded form. A bad encoding, a missing field or a field of the wrong kind throws a Refusal.
class Form {
public:
    explicit Form(std::string_view encoded);

    const std::string& Text(const std::string& name) const;
    /// A whole number that is not negative.
    int Number(const std::string& name) const;

private:
    std::map<std::string, std::string> m_Fields;
};

}  // namespace pelmora::server
