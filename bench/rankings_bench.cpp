#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/net/http.h"
#include "figures.h"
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

/// The whole request as a phone sees it.
void Ranking(benchmark::State& state, const char* what, const char* script, const char* replyStart) {
    static CrowdedServices services;
    const std::string url = services.WebRootUrl() + script;
    std::chrono::duration<double, std::milli> slowest{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const engine::HttpReply reply = engine::BlockingPostForm(url, {{"email", "last@example.org"}});
        slowest = std::max<decltype(slowest)>(slowest, std::chrono::steady_clock::now() - start);
        if (!reply.body.starts_with(replyStart)) return state.SkipWithError("the reply is wrong");
    }
    Report("Services", std::string(what) + " of 100,000 accounts, slowest", slowest.count(), "ms", AtMost(50));
}

BENCHMARK_CAPTURE(Ranking, TopTen, "the top ten", "GetPelmoraRanks.php", "{")->Iterations(20);
BENCHMARK_CAPTURE(Ranking, DailyTopTen, "the day's top ten", "GetCupRanks.php", "{")->Iterations(20);
BENCHMARK_CAPTURE(Ranking, LastPlace, "the last one's own rank", "GetPlayerRank.php", "100000")->Iterations(20);

}  // namespace
}  // namespace pelmora
