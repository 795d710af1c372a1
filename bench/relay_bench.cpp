/*
 * Plays many matches against a local server over loopback and reports how soon, how completely and
 * in what order their frames are relayed. A sent text is queued with its time at the receiving
 * phone, whose read loop compares the queue with what arrives and writes the delay into a shared
 * tally. The matches of one stand share an io_context, a tally and a single thread, so none of
 * this takes a lock. Construction connects and pairs the phones with blocking calls, Play runs the
 * clock and joins its threads, and only then may the tallies be added up. The second benchmark
 * adds idle connections and a flood from a thread of its own.
 */
#include <algorithm>
#include <atomic>
#include <deque>
#include <fstream>
#include <iterator>
#include <thread>

#include <benchmark/benchmark.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include "figures.h"
#include "process.h"
#include "support/local_services.h"
#include "support/test_client.h"

namespace pelmora {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using WebSocket = beast::websocket::stream<tcp::socket, false>;

constexpr int kFramesPerSecond = 60;
constexpr int kSeconds = 10;
constexpr auto kFrameTime = Clock::duration(std::chrono::seconds(1)) / kFramesPerSecond;
/// The bench's own phones are spread over a few threads, so that they are not what holds the relay back.
constexpr int kPhoneThreads = 6;
// Idle connections are spread over several loopback addresses, so that a limit per address does
// not stop them: 5000 of them take 20 addresses.
constexpr int kIdlePerAddress = 250;
// Idle connections count up from this id and hoarded ones down from the id below it, far above the
// ids of the match phones, which start at 1.
constexpr int kFirstIdleId = 100'000;

struct Tally {
    int sent = 0;
    int outOfOrder = 0;
    // One delay for each frame that arrived as expected, so sent minus the size of this is the
    // number lost.
    std::vector<double> milliseconds;

    void Add(const Tally& other) {
        sent += other.sent;
        outOfOrder += other.outOfOrder;
        milliseconds.insert(milliseconds.end(), other.milliseconds.begin(), other.milliseconds.end());
    }
};

/// A websocket from one of loopback's addresses, that has shown its card.
WebSocket Connect(asio::io_context& context, int port, const asio::ip::address_v4& from, int playerId) {
    // Each step blocks and throws on failure, which Hoard relies on to count refusals.
    WebSocket socket(context);
    tcp::socket& connection = socket.next_layer();
    connection.open(tcp::v4());
    // Binding before connecting is what makes the server see the chosen source address; port 0
    // lets the system pick a free port.
    connection.bind({from, 0});
    connection.connect({asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)});
    // Without this, small frames could be held back to be sent together, and the wait would be
    // measured as the relay's.
    connection.set_option(tcp::no_delay(true));
    socket.handshake("localhost", "/game");
    socket.write(asio::buffer(test::CardFrame(playerId)));
    return socket;
}

/// Unlike the game's client, it notes the very moment at which a frame arrives.
class Phone {
public:
    // The request for a match goes out at once and its answer is left unread, so that a second
    // phone can be set up before either waits. The read handler holds this object's address, so a
    // phone must stay where it was built.
    Phone(asio::io_context& context, int port, int playerId, Tally& tally)
        : m_Socket(Connect(context, port, asio::ip::address_v4::loopback(), playerId)), m_Tally(tally) {
        m_Socket.write(asio::buffer(std::string("n*fm")));
    }

    // Blocks, dropping other frames, until the match starts. The read loop begun at the end does
    // nothing until the context is run.
    void AwaitKickOff() {
        do {
            m_Incoming.clear();
            m_Socket.read(m_Incoming);
        } while (!beast::buffers_to_string(m_Incoming.data()).starts_with("n*sm"));
        Listen();
    }

    // The text is queued at the receiver before it is written, with the time taken first, so the
    // delay includes the write itself. The write blocks, and its buffer is the queued copy.
    void SendTo(Phone& opponent, std::string text) {
        ++m_Tally.sent;
        opponent.m_Expected.push_back({std::move(text), Clock::now()});
        m_Socket.write(asio::buffer(opponent.m_Expected.back().text));
    }

private:
    struct Sent {
        std::string text;
        Clock::time_point time;
    };

    void Listen() {
        m_Incoming.clear();
        // One read is pending at a time, and its handler starts the next. An error ends the chain,
        // and whatever is still expected then counts as lost.
        m_Socket.async_read(m_Incoming, [this](beast::error_code error, std::size_t) {
            if (error) return;
            // A mismatch leaves the front of the queue in place. Since texts carry their frame
            // number, the frames after a missing one go on counting as out of order, and as lost
            // too.
            if (m_Expected.empty() || m_Expected.front().text != beast::buffers_to_string(m_Incoming.data())) {
                ++m_Tally.outOfOrder;
            } else {
                const std::chrono::duration<double, std::milli> delay = Clock::now() - m_Expected.front().time;
                m_Tally.milliseconds.push_back(delay.count());
                m_Expected.pop_front();
            }
            Listen();
        });
    }

    WebSocket m_Socket;
    beast::flat_buffer m_Incoming;
    // What the opponent has sent and this phone has not yet received, oldest first. The opponent
    // pushes and this phone pops, so both must run on the same thread.
    std::deque<Sent> m_Expected;
    Tally& m_Tally;
};

/// The ball's position every frame from one phone, and the footballers' every second frame from both.
class Match {
public:
    Match(asio::io_context& context, int port, int number, Tally& tally)
        : m_Home(context, port, 2 * number + 1, tally), m_Away(context, port, 2 * number + 2, tally), m_Timer(context) {
        // Both phones have asked for a match by now, as members are built before this body.
        // Waiting for the first before building the second would never end.
        m_Home.AwaitKickOff();
        m_Away.AwaitKickOff();
    }

    // The home phone sends the ball every frame and the footballers on odd frames, the away phone
    // the footballers on even ones: 900 and 300 frames over a match.
    void PlayFrom(Clock::time_point time) {
        m_Timer.expires_at(time);
        m_Timer.async_wait([this](beast::error_code) {
            m_Home.SendTo(m_Away, fmt::format("g*bpo%{}x-120x14", m_Frame));
            const std::string players = fmt::format("g*ppo%{}x0x1x-310x122x1x208x-97x-1x", m_Frame);
            m_Frame % 2 ? m_Home.SendTo(m_Away, players) : m_Away.SendTo(m_Home, players);
            // Counting from the timer's expiry and not from now keeps a late handler from shifting
            // the rest of the schedule.
            if (++m_Frame < kSeconds * kFramesPerSecond) PlayFrom(m_Timer.expiry() + kFrameTime);
        });
    }

private:
    Phone m_Home, m_Away;
    asio::steady_timer m_Timer;
    // It is not set back after a match, so a match can be played through once.
    int m_Frame = 0;
};

/// Matches on a few threads of the bench, both phones of a match on one.
class Matches {
public:
    Matches(int port, int count) : m_Count(count) {
        for (int i = 0; i < count; ++i) {
            // Match i goes to stand i % 6 at place i / 6; a deque, because adding to its end does
            // not move the matches already there.
            Stand& stand = m_Stands[i % kPhoneThreads];
            stand.matches.emplace_back(stand.context, port, i, stand.tally);
        }
    }

    /// Phones do not draw their frames in step.
    void Play() {
        // The lead lets all timers be set and all threads start before the first frame is due.
        const Clock::time_point start = Clock::now() + std::chrono::milliseconds(100);
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kPhoneThreads; ++thread) {
            Stand& stand = m_Stands[thread];
            for (std::size_t i = 0; i < stand.matches.size(); ++i) {
                // Undoes the dealing out in the constructor: place 2 on stand 1 is match 2 * 6 + 1
                // = 13. Of 1000 matches it starts 13/1000 of a frame late, about 0.22 ms, so the
                // starts fill one frame evenly.
                const auto number = static_cast<int>(i) * kPhoneThreads + thread;
                stand.matches[i].PlayFrom(start + kFrameTime * number / m_Count);
            }
            // The phones' pending reads would keep run() from returning, hence a fixed time. Of
            // its 11 seconds, 0.1 is the lead and 10 are play, which leaves nearly a second for
            // the last frames to arrive.
            threads.emplace_back([&stand] { stand.context.run_for(std::chrono::seconds(kSeconds + 1)); });
        }
    }

    // To be called after Play has returned, when no thread writes to the tallies. The delays are
    // sorted because ReportRelay picks its percentiles by index.
    Tally Total() const {
        Tally total;
        for (const Stand& stand : m_Stands) total.Add(stand.tally);
        std::ranges::sort(total.milliseconds);
        return total;
    }

private:
    struct Stand {
        asio::io_context context{1};
        Tally tally;
        // Declared last so as to be destroyed first, since the matches refer to the context and
        // the tally above.
        std::deque<Match> matches;
    };

    int m_Count;
    std::array<Stand, kPhoneThreads> m_Stands;
};

double ProcessorSeconds(int process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string field;
    // The name in field 2 has no spaces here; user and system time are fields 14 and 15.
    for (int i = 1; i < 14; ++i) stat >> field;
    double user = 0, system = 0;
    stat >> user >> system;
    // Both times are in clock ticks: at 100 ticks a second, 250 ticks are 2.5 seconds.
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The bench holds thousands of connections itself.
void AllowEveryDescriptor() {
    // Raises the soft limit to the hard one, which needs no privilege. It comes before the
    // services start, as a child process inherits the limit.
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

void ReportRelay(const std::string& topic, const Tally& tally) {
    const std::vector<double>& delays = tally.milliseconds;
    const auto report = [&](const char* what, double value, const char* unit, Target target) {
        Report("Services", fmt::format("{}: {}", topic, what), value, unit, target);
    };
    report("frames sent", tally.sent, "", {});
    report("lost", static_cast<double>(tally.sent - std::ssize(delays)), "", AtMost(0));
    report("out of order", tally.outOfOrder, "", AtMost(0));
    // The indices below need at least one delay. With 200 of them they are 100 and 198.
    if (delays.empty()) return;
    report("half are relayed within", delays[delays.size() / 2], "ms", {});
    report("99 % are relayed within", delays[delays.size() * 99 / 100], "ms", AtMost(5));
}

void Relay(benchmark::State& state) {
    AllowEveryDescriptor();
    const int matchCount = static_cast<int>(state.range(0));
    // All match phones share one address, and 1000 matches bring 2000 of them.
    test::LocalServices services(R"({"silenceMilliseconds": 60000, "connectionsPerAddress": 2500})");
    const int server = services.Server().ProcessId();
    Matches matches(services.Server().Port(), matchCount);

    double processor = 0;
    for (auto _ : state) {
        const double before = ProcessorSeconds(server);
        matches.Play();
        // The counter runs from the server's start, so the difference leaves out connecting and
        // pairing. 20 seconds for 1000 matches would be reported as 1000 * 20 / 1000 / 10 = 2 ms.
        processor = ProcessorSeconds(server) - before;
    }

    const Tally tally = matches.Total();
    if (tally.milliseconds.empty()) return state.SkipWithError("nothing was relayed");
    const std::string topic = fmt::format("{} matches at once", matchCount);
    ReportRelay(topic, tally);
    // About what one core paid for each match-second while it still kept up, at 300 matches.
    Report("Services", topic + ": the server's processor time per match-second",
           1000 * processor / matchCount / kSeconds, "ms", AtMost(2.5));
    Report("Services", topic + ": the server's peak", PeakMegabytes(std::to_string(server)), "MB", AtMost(100));
}

// One iteration, because neither the frame counts nor the contexts are set back for a second Play.
BENCHMARK(Relay)->ArgName("matches")->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

/// Sends what a hostile client might, as fast as the server reads it, and opens more connections than it may.
class Attacker {
public:
    Attacker(asio::io_context& context, int port, int victims)
        : m_Port(port), m_Victims(victims), m_Socket(Connect(context, port, kAddress, 0)) {}

    /// Returns how many of its connections the server refused.
    int Hoard(asio::io_context& context, int count) {
        // A refusal is an exception from connecting, the handshake or sending the card.
        // Connections that succeed are kept open, so they go on taking up places.
        int refused = 0;
        for (int i = 0; i < count; ++i) {
            try {
                m_Hoard.push_back(Connect(context, m_Port, kAddress, kFirstIdleId - 1 - i));
            } catch (const beast::system_error&) {
                ++refused;
            }
        }
        return refused;
    }

    void Flood() {
        const std::string card = test::CardFrame(0);
        // The card must contain this name: otherwise substr throws, and an exception that leaves
        // the flood's thread ends the process.
        const std::size_t name = card.find("علی");
        const std::string frames[] = {card.substr(0, name) + std::string(7600, 'x') + card.substr(name),
                                      "n*fm",
                                      "n*fc",
                                      "n*ccm%1",
                                      "g*sc%1",
                                      std::string(3000, '*')};
        beast::error_code error;
        // Even turns go through the six frames and odd ones send an invitation to an id from 1 to
        // m_Victims: turn 0 sends the long card, turn 1 invites player 2, turn 2 sends "n*fm".
        for (int i = 0; !m_Stop && !error; ++i) {
            const std::string invitation = fmt::format("n*fi%{}", i % m_Victims + 1);
            m_Socket.write(asio::buffer(i % 2 ? invitation : frames[i / 2 % std::size(frames)]), error);
            // What comes back is read now and then, so that the attacker is not dropped as a slow reader.
            if (i % 64 == 0) Discard(m_Socket.next_layer());
        }
        if (error) m_Dropped = true;
    }

    bool WasDropped() const { return m_Dropped; }

    void Stop() { m_Stop = true; }

private:
    // Takes raw bytes from beneath the websocket, and only those already there, so it does not
    // block. The websocket loses its place in the incoming stream by this, so the socket is only
    // written to afterwards.
    static void Discard(tcp::socket& socket) {
        std::array<char, 64 << 10> scratch{};
        beast::error_code error;
        while (!error && socket.available(error) > 0) socket.read_some(asio::buffer(scratch), error);
    }

    // Apart from the addresses of the matches and the idle connections; the latter would reach it
    // only beyond 24,250 connections.
    inline static const asio::ip::address_v4 kAddress = asio::ip::make_address_v4("127.0.0.99");
    int m_Port, m_Victims;
    WebSocket m_Socket;
    // Set by the benchmark's thread while the flood runs, hence atomic. m_Dropped needs no such
    // care as long as it is read after the flood's thread has been joined.
    std::atomic<bool> m_Stop = false;
    bool m_Dropped = false;
    std::deque<WebSocket> m_Hoard;
};

void RelayBesideIdleConnectionsAndAFlood(benchmark::State& state) {
    AllowEveryDescriptor();
    const int idleCount = static_cast<int>(state.range(0));
    constexpr int kMatches = 50;
    test::LocalServices services(R"({"silenceMilliseconds": 60000})");
    const int port = services.Server().Port();
    // This context is never run: the connections made on it use blocking calls alone.
    asio::io_context context(1);
    std::deque<WebSocket> idle;
    for (int i = 0; i < idleCount; ++i) {
        // Connection 600 gets the third address, as 600 / 250 is 2.
        const auto address = asio::ip::make_address_v4(0x7f000002 + static_cast<std::uint32_t>(i / kIdlePerAddress));
        idle.push_back(Connect(context, port, address, kFirstIdleId + i));
    }
    // The matches use the ids 1 to 100, so the invitations go to players who are in a match.
    Attacker attacker(context, port, 2 * kMatches);
    const int refused = attacker.Hoard(context, 300);
    Matches matches(port, kMatches);

    for (auto _ : state) {
        std::jthread flood([&] { attacker.Flood(); });
        matches.Play();
        // Must come before the end of the loop body, where the thread is joined: the flood ends
        // only on this or on a failed write.
        attacker.Stop();
    }

    const std::string topic = fmt::format("{} matches beside {} idle connections and a flood", kMatches, idleCount);
    ReportRelay(topic, matches.Total());
    Report("Services", topic + ": the attacker's connections refused of 300", refused, "", AtLeast(1));
    Report("Services", topic + ": the attacker was dropped", attacker.WasDropped(), "", {});
    Report("Services", topic + ": the server's peak", PeakMegabytes(std::to_string(services.Server().ProcessId())),
           "MB", AtMost(150));
}

BENCHMARK(RelayBesideIdleConnectionsAndAFlood)->ArgName("idle")->Arg(5000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pelmora
