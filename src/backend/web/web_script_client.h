#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/settings.h"
#include "engine/net/http.h"
#include "engine/scene/component.h"

namespace pelmora {

/// A component that talks to the operator's web scripts. Its requests end with it.
class WebScriptClient : public Component {
public:
    std::string m_RootURL = Shared<Settings>().webRootUrl;

protected:
    /// Throws a DataError, before it changes anything, when the reply is malformed.
    using ReplyReader = std::function<void(const std::string& reply)>;

    /// Posts the form and hands a successful reply to `read`. Any failure is logged, and the routine ends all the same.
    /// Name the routine before a co_await; g++ 12 miscompiles a lambda or a braced list inside one.
    Routine Post(std::string script, ReplyReader read, FormFields form = {});
};

/// Empty pieces are kept. A reply with fewer than `leastPieces` is a DataError.
std::vector<std::string> SplitReply(std::string_view reply, char separator, int leastPieces = 1);

/// A DataError unless the whole text is a number.
int ReplyNumber(std::string_view text);

}  // namespace pelmora
