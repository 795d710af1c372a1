/*
 * Runs a game as a child process and drives it with one-line commands over a socket pair; each is
 * answered, in order, by one line of JSON. Tell sends a command and queues it as unanswered, while
 * Ask also reads answers until the queue is empty, so that the last one read is its own. The looks
 * at the game's state go through Ask, and Await repeats a look until it succeeds or time runs out.
 */
#include "support/phone.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

#include <gtest/gtest.h>
#include <sys/socket.h>

#include "data/time_control.h"
#include "driver/simulated_device.h"
#include "engine/storage/preferences.h"

namespace pelmora::test {
namespace {

using nlohmann::json;

/// Long enough for a whole match on a busy machine.
constexpr std::chrono::seconds kPhonePatience{180};
constexpr std::chrono::milliseconds kBetweenLooks{50};

constexpr std::array kSeenAlready{"m_NotFirstTimeInGame", "m_GotDailyReward", "m_DailyMatchMenuUI",
                                  "m_DailyMessageMenuUI", "m_PlayerCommented"};

// A type of its own, so that Tap can catch a refusal and still let a lost connection or a timeout
// through.
struct RefusedCommand : std::runtime_error {
    using runtime_error::runtime_error;
};

// Must run before the process starts, so that the game finds the entry when it first reads the
// folder.
void StartDailyRewardTimer(const std::string& dataFolder) {
    std::filesystem::create_directory(dataFolder);
    Preferences store(dataFolder);
    store.SetText(timer::kDailyRewardTitle, SimulatedDevice().Now().ToText());
    store.Commit();
}

}  // namespace

Phone::Phone(const std::string& settingsFile, int seed) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket pair");
    m_Channel.emplace(RawSocket::Connected{ends[0]});
    const timeval patience{.tv_sec = kPhonePatience.count()};
    // Replaces the shorter receive limit that the RawSocket constructor has just set, so it must
    // come after it.
    setsockopt(ends[0], SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // Closed when this constructor returns. If the test kept its own copy open, reading from the
    // channel would not see the end of the game's side.
    const RawSocket farEnd(RawSocket::Connected{ends[1]});
    const std::string dataFolder = m_Folder.Path() + "/player";
    StartDailyRewardTimer(dataFolder);
    // Written first, so that they are read before the game's first frame.
    for (const char* seen : kSeenAlready) Tell(fmt::format("set DataStorage.{} true", seen));
    m_Process.emplace(std::vector<std::string>{PELMORA_DRIVE_PROGRAM, "--realtime", "--seed", std::to_string(seed),
                                               "--data-dir", dataFolder, "--settings", settingsFile},
                      m_Folder.Path() + "/log", farEnd.Descriptor());
}

Phone::~Phone() {
    // Empty after Kill, when there is neither anybody to tell nor an exit status to check.
    if (m_Process) {
        m_Channel->Write("quit\n");
        // Wait is reached only once the process is seen to have ended, so a game that hangs fails
        // this check instead of blocking it.
        EXPECT_TRUE(Eventually([this] { return !m_Process->IsRunning(); }) && m_Process->Wait() == 0)
            << "the game did not end in good order";
    }
    // Read after the wait above, so that the lines written while quitting are searched too.
    const std::string log = Log();
    for (const char* complaint : {"Picture not found", "table has no text", "UI not found"}) {
        EXPECT_EQ(log.find(complaint), log.npos) << complaint;
    }
    // An exception on its way out of the test is not yet recorded as a failure, hence the second
    // condition.
    if (testing::Test::HasFailure() || std::uncaught_exceptions() > 0) std::cerr << "A phone's log:\n" << log;
}

void Phone::Tell(const std::string& command) {
    m_Channel->Write(command + "\n");
    m_Unanswered.push_back(command);
}

// The first Ask after construction reads six answers, five for the settings told there and then
// its own. A refusal of an earlier command therefore surfaces here, under that command's name.
json Phone::Ask(const std::string& command) {
    Tell(command);
    json answer;
    while (!m_Unanswered.empty()) {
        answer = Answer();
        const std::string asked = std::move(m_Unanswered.front());
        // Taken off before the answer is judged, so that the queue still matches the unread
        // answers after a throw.
        m_Unanswered.pop_front();
        if (answer["ok"] != true) throw RefusedCommand(asked + ": " + answer["error"].get<std::string>());
    }
    return answer;
}

json Phone::Answer() {
    // One read can bring several lines. What follows the first stays in m_Unread, and the next
    // call uses it before it touches the socket.
    if (m_Unread.find('\n') == m_Unread.npos) m_Unread += m_Channel->ReadUntil("\n");
    const std::size_t end = m_Unread.find('\n');
    // ReadUntil returns without a newline only when the connection has closed or failed; silence
    // makes it throw by itself.
    if (end == m_Unread.npos) throw std::runtime_error("the game has ended");
    json answer = json::parse(m_Unread.substr(0, end));
    m_Unread.erase(0, end + 1);
    return answer;
}

void Phone::Tap(const std::string& button) {
    Await(button, [&] {
        if (!CanTap(button)) return false;
        try {
            Ask("tap " + button);
            return true;
        } catch (const RefusedCommand&) {
            // The game has run on since the look, and something has come over the button.
            return false;
        }
    });
}

void Phone::TapTogether(std::initializer_list<Phone*> phones, const std::string& button) {
    for (Phone* phone : phones) phone->Await(button, [&] { return phone->CanTap(button); });
    // Sent in a loop of its own and without waiting for answers, so that no phone holds up the
    // next. A refused tap is thrown by that phone's next Ask.
    for (Phone* phone : phones) phone->Tell("tap " + button);
}

void Phone::Type(const std::string& field, const std::string& text) {
    Tap(field);
    Ask("type " + text);
}

void Phone::Set(const std::string& field, const json& value) {
    Ask("set " + field + " " + value.dump());
}

json Phone::Get(const std::string& field) {
    // Turns the dotted name into a JSON pointer: "match.score" becomes "/match/score". A path that
    // leads nowhere gives the null passed as the default.
    std::string path = "/" + field;
    std::ranges::replace(path, '.', '/');
    return Ask("state").value(json::json_pointer(path), json());
}

bool Phone::IsOpen(const std::string& screen) {
    return std::ranges::count(Ask("screens")["screens"].get<std::vector<std::string>>(), screen) > 0;
}

bool Phone::AnyElement(const std::function<bool(const json&)>& matches) {
    const json elements = Ask("tree")["elements"];
    return std::any_of(elements.begin(), elements.end(), matches);
}

bool Phone::CanTap(const std::string& button) {
    return AnyElement([&](const json& element) { return element["name"] == button && element["tappable"] == true; });
}

bool Phone::Shows(const std::string& text) {
    return AnyElement([&](const json& element) { return element["text"].get<std::string>().find(text) != text.npos; });
}

std::string Phone::Log() const {
    return FileText(m_Folder.Path() + "/log");
}

void Phone::Await(const std::string& what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPhonePatience;
    while (!condition()) {
        // Looked at only after the condition has failed, so a condition that holds at last is
        // accepted even past the deadline.
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("waited in vain for " + what + " at " + Ask("screens").dump());
        }
        std::this_thread::sleep_for(kBetweenLooks);
    }
}

void Phone::Until(const std::string& screen) {
    Await(screen, [&] { return IsOpen(screen); });
}

void Phone::Until(const std::string& field, const json& value) {
    Await(field + " = " + value.dump(), [&] { return Get(field) == value; });
}

}  // namespace pelmora::test
