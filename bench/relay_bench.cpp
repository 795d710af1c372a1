#include <algorithm>
#include <deque>

#include <benchmark/benchmark.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/core.h>

#include "figures.h"
#include "process.h"
#include "support/local_services.h"
#include "support/test_client.h"

namespace pelmora {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Clock = std::chrono::steady_clock;

constexpr int kFramesPerSecond = 60;
constexpr int kSeconds = 10;
constexpr auto kFrameTime = Clock::duration(std::chrono::seconds(1)) / kFramesPerSecond;

struct Tally {
    int sent = 0;
    int outOfOrder = 0;
    std::vector<double> milliseconds;
};

/// Unlike the game's client, it notes the very moment at which a frame arrives.
class Phone {
public:
    Phone(asio::io_context& context, int port, int playerId, Tally& tally) : m_Socket(context), m_Tally(tally) {
        m_Socket.next_layer().connect({asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)});
        m_Socket.next_layer().set_option(asio::ip::tcp::no_delay(true));
        m_Socket.handshake("localhost", "/game");
        m_Socket.write(asio::buffer(test::CardFrame(playerId)));
        m_Socket.write(asio::buffer(std::string("n*fm")));
    }

    void AwaitKickOff() {
        do {
            m_Incoming.clear();
            m_Socket.read(m_Incoming);
        } while (!beast::buffers_to_string(m_Incoming.data()).starts_with("n*sm"));
        Listen();
    }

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
        m_Socket.async_read(m_Incoming, [this](beast::error_code error, std::size_t) {
            if (error) return;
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

    beast::websocket::stream<asio::ip::tcp::socket, false> m_Socket;
    beast::flat_buffer m_Incoming;
    std::deque<Sent> m_Expected;
    Tally& m_Tally;
};

/// The ball's position every frame from one phone, and the footballers' every second frame from both.
class Match {
public:
    Match(asio::io_context& context, int port, int number, Tally& tally)
        : m_Home(context, port, 2 * number + 1, tally), m_Away(context, port, 2 * number + 2, tally), m_Timer(context) {
        m_Home.AwaitKickOff();
        m_Away.AwaitKickOff();
    }

    void PlayFrom(Clock::time_point time) {
        m_Timer.expires_at(time);
        m_Timer.async_wait([this](beast::error_code) {
            m_Home.SendTo(m_Away, fmt::format("g*bpo%{}x-120x14", m_Frame));
            const std::string players = fmt::format("g*ppo%{}x0x1x-310x122x1x208x-97x-1x", m_Frame);
            m_Frame % 2 ? m_Home.SendTo(m_Away, players) : m_Away.SendTo(m_Home, players);
            if (++m_Frame < kSeconds * kFramesPerSecond) PlayFrom(m_Timer.expiry() + kFrameTime);
        });
    }

private:
    Phone m_Home, m_Away;
    asio::steady_timer m_Timer;
    int m_Frame = 0;
};

void Relay(benchmark::State& state) {
    const int matchCount = static_cast<int>(state.range(0));
    test::LocalServices services(R"({"silenceMilliseconds": 60000})");
    asio::io_context context(1);
    Tally tally;
    std::deque<Match> matches;
    for (int i = 0; i < matchCount; ++i) matches.emplace_back(context, services.Server().Port(), i, tally);

    for (auto _ : state) {
        // Phones do not draw their frames in step.
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < matchCount; ++i) matches[i].PlayFrom(start + kFrameTime * i / matchCount);
        context.run_for(std::chrono::seconds(kSeconds + 1));
    }

    std::vector<double>& delays = tally.milliseconds;
    if (delays.empty()) return state.SkipWithError("nothing was relayed");
    std::ranges::sort(delays);
    const auto report = [&](const char* what, double value, const char* unit, Target target) {
        Report("Services", fmt::format("{} matches at once: {}", matchCount, what), value, unit, target);
    };
    report("frames sent", tally.sent, "", {});
    report("lost", static_cast<double>(tally.sent - std::ssize(delays)), "", AtMost(0));
    report("out of order", tally.outOfOrder, "", AtMost(0));
    report("half are relayed within", delays[delays.size() / 2], "ms", {});
    report("99 % are relayed within", delays[delays.size() * 99 / 100], "ms", AtMost(5));
    report("the server's peak", PeakMegabytes(std::to_string(services.Server().ProcessId())), "MB", AtMost(100));
}

BENCHMARK(Relay)->ArgName("matches")->Arg(250)->Iterations(1);

}  // namespace
}  // namespace pelmora
