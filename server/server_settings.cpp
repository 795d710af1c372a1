/*
 * Lays settings files over the built-in defaults and checks the values on the way in. A bad value
 * throws out of Overlay with the earlier fields already replaced, so the settings are not to be
 * used after a failure.
 */
#include "server_settings.h"

#include "engine/core/data_file.h"

namespace pelmora::server {
namespace {

using engine::DataNode;

int AtLeast(int lowest, const DataNode& number) {
    if (number.Int() < lowest) number.Fail("must be at least " + std::to_string(lowest));
    return number.Int();
}

// Commas separate the fields of a reply, so "Well done, champion" would be cut after "done".
std::string ReplyField(const DataNode& text) {
    if (text.Text().find(',') != std::string::npos)
        text.Fail("a comma would end the reply's field; write \"،\" or %2C");
    return text.Text();
}

}  // namespace

ServerSettings::ServerSettings() : version(PELMORA_VERSION) {}

void ServerSettings::Overlay(const DataNode& file) {
    for (const auto& [name, value] : file.Fields()) {
        if (name == "version") {
            version = value.Text();
        } else if (name == "database") {
            database.Overlay(value);
        } else if (name == "silenceMilliseconds") {
            transport.silenceMilliseconds = AtLeast(1, value);
        } else if (name == "connections") {
            transport.connections = AtLeast(1, value);
        } else if (name == "connectionsPerAddress") {
            transport.connectionsPerAddress = AtLeast(1, value);
        } else if (name == "threads") {
            // A file cannot ask for 0, which is what makes Listener use the hardware's thread
            // count.
            transport.threads = AtLeast(1, value);
        } else if (name == "dailyMatches") {
            // A list in a file replaces the earlier one whole: three matches after five leave
            // three.
            dailyMatches.clear();
            for (const DataNode& match : value.Items()) {
                dailyMatches.push_back(
                    {AtLeast(0, match["ownKit"]), AtLeast(0, match["opponentKit"]), ReplyField(match["message"])});
            }
        } else if (name == "messages") {
            messages.clear();
            for (const DataNode& message : value.Items()) {
                // A message without a picture gets an empty one.
                messages.push_back({ReplyField(message["text"]), ReplyField(message["type"]),
                                    message.Has("picture") ? ReplyField(message["picture"]) : ""});
            }
        }
    }
}

}  // namespace pelmora::server
