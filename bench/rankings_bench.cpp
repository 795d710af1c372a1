#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/net/http.h"
#include "support/local_services.h"

namespace pelmora {
namespace {

/// 100,000 accounts who have all won today, and one more that ranks below them all.
struct CrowdedServices : test::LocalServices {
    CrowdedServices() {
        Sql().Execute(
            "INSERT INTO base (m_Name, m_Email, m_PlayerLevel, m_WinCount) "
            "SELECT CONCAT('player', seq), CONCAT('player', seq, '@example.org'), 1 + CRC32(seq) % 50, "
            "CRC32(-seq) % 2000 FROM seq_1_to_100000");
        Sql().Execute("INSERT INTO dailywins SELECT CURRENT_DATE, m_ID, 1 + m_WinCount % 30 FROM base");
        Sql().Execute("INSERT INTO base (m_Name, m_Email) VALUES ('last', 'last@example.org')");
    }
};

/// The whole request as a phone sees it. The aim is 50 ms.
void Ranking(benchmark::State& state, const char* script, const char* replyStart) {
    static CrowdedServices services;
    const std::string url = services.WebRootUrl() + script;
    std::chrono::duration<double, std::milli> slowest{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const engine::HttpReply reply = engine::BlockingPostForm(url, {{"email", "last@example.org"}});
        slowest = std::max<decltype(slowest)>(slowest, std::chrono::steady_clock::now() - start);
        if (!reply.body.starts_with(replyStart)) return state.SkipWithError("the reply is wrong");
    }
    state.counters["slowest_ms"] = slowest.count();
}

BENCHMARK_CAPTURE(Ranking, TopTen, "GetPelmoraRanks.php", "{")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ranking, DailyTopTen, "GetCupRanks.php", "{")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ranking, LastPlace, "GetPlayerRank.php", "100000")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelmora
