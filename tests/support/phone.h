#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/child_process.h"
#include "support/sockets.h"
#include "support/temporary_folder.h"

namespace pelmora::test {

/// A whole game in a process of its own, on a new data folder. It runs in real time, also between the calls below, so
/// any number of them can play each other. What the game does not allow throws; a fault in it fails the test, and a
/// failed test shows its log.
class Phone {
public:
    /// Returns at once, so that several start side by side. No offer, daily reward or rating prompt greets its player.
    explicit Phone(const std::string& settingsFile, int seed = 1);
    ~Phone();

    /// Any command of the driver; gives its answer.
    nlohmann::json Ask(const std::string& command);
    /// Taps on all the phones in the same instant, once each can reach the button.
    static void TapTogether(std::initializer_list<Phone*> phones, const std::string& button);

    /// Waits until the button can be reached.
    void Tap(const std::string& button);
    void Type(const std::string& field, const std::string& text);
    /// Such as "DataStorage.Coin", "match.time" or "match.autoplay".
    void Set(const std::string& field, const nlohmann::json& value);

    /// One value of the driver's state, such as "DataStorage.Coin" or "match.score"; null if there is none.
    nlohmann::json Get(const std::string& field);
    bool IsOpen(const std::string& screen);
    bool CanTap(const std::string& button);
    /// Whether a visible label holds that text.
    bool Shows(const std::string& text);
    std::string Log() const;
    bool HasLogged(const std::string& text) const { return Log().find(text) != std::string::npos; }

    /// Each throws, naming `what` and the open screens, after a time that only a fault can take.
    void Await(const std::string& what, const std::function<bool()>& condition);
    void Until(const std::string& screen);
    void Until(const std::string& field, const nlohmann::json& value);

    /// Ends the process without warning.
    void Kill() { m_Process.reset(); }

private:
    /// Does not wait for the answer, which the next Ask checks.
    void Tell(const std::string& command);
    nlohmann::json Answer();
    bool AnyElement(const std::function<bool(const nlohmann::json&)>& matches);

    TemporaryFolder m_Folder;
    std::optional<RawSocket> m_Channel;
    std::optional<ChildProcess> m_Process;
    std::string m_Unread;
    std::deque<std::string> m_Unanswered;
};

}  // namespace pelmora::test
