/*
 * Posts a form to a script under the root URL and gives the body to the caller's reader. The two
 * helpers below cut a text into fields and turn a field into a number, and report bad input as the
 * DataError that Post catches and logs.
 */
#include "backend/web/web_script_client.h"

#include "engine/core/data_file.h"
#include "engine/core/parse.h"
#include "engine/net/web.h"

namespace pelmora {

Routine WebScriptClient::Post(std::string script, ReplyReader read, FormFields form) {
    Log("starting");
    const HttpReply reply = co_await PostForm(m_RootURL + script, std::move(form));
    if (!reply.Succeeded()) {
        Log("{}: {}", script, reply.error);
        co_return;
    }
    try {
        read(reply.body);
    } catch (const DataError& error) {
        Log("{}: malformed reply: {}", script, error.what());
    }
}

std::vector<std::string> SplitReply(std::string_view reply, char separator, int leastPieces) {
    // Starting with one empty piece, an empty reply gives one piece, and "a||b" cut at '|' gives
    // "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (const char character : reply) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    if (std::ssize(pieces) < leastPieces) throw DataError(fmt::format("fewer than {} fields", leastPieces));
    return pieces;
}

int ReplyNumber(std::string_view text) {
    const std::optional<int> number = ParseInt(text);
    if (!number) throw DataError("expected a whole number");
    return *number;
}

}  // namespace pelmora
