#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/net/http.h"
#include "figures.h"
#include "support/local_services.h"

namespace pelmora {
namespace {

/// Accounts who have all won today, a quarter of them guests who never played, and one more guest that ranks below
/// them all, behind the longest tie of the board.
struct CrowdedServices : test::LocalServices {
    /// Adds accounts until there are `accounts` before the last one.
    void Grow(int accounts) {
        engine::DatabaseSettings patient = DatabaseSettings();
        patient.statementSeconds = kFillSeconds;
        engine::Connection sql(patient);
        sql.Execute("DELETE FROM base WHERE m_Name = 'last'");
        sql.Execute(fmt::format(
            "INSERT INTO base (m_Name, m_Email, m_PlayerLevel, m_WinCount) "
            "SELECT CONCAT('player', seq), CONCAT('player', seq, '@example.org'), IF(seq % 4 = 0, 0, 1 + CRC32(seq) % "
            "50), IF(seq % 4 = 0, 0, CRC32(-seq) % 2000) FROM seq_{}_to_{}",
            m_Accounts + 1, accounts));
        sql.Execute(fmt::format(
            "INSERT INTO dailywins SELECT CURRENT_DATE, m_ID, 1 + m_WinCount % 30 FROM base WHERE m_ID > {}",
            m_LastId));
        m_LastId = sql.Execute("INSERT INTO base (m_Name, m_Email) VALUES ('last', 'last@example.org')").insertedId;
        m_Accounts = accounts;
    }

    static constexpr int kFillSeconds = 900;
    int m_Accounts = 0;
    int m_LastId = 0;
};

/// 1000000 as "1,000,000".
std::string WithThousands(int number) {
    std::string text = std::to_string(number);
    for (std::size_t comma = text.size(); comma > 3; comma -= 3) text.insert(comma - 3, ",");
    return text;
}

/// The whole request as a phone sees it, on a board of `accounts` and the last one.
void Ranking(benchmark::State& state, const char* what, const char* script, int accounts) {
    static CrowdedServices services;
    if (services.m_Accounts != accounts) services.Grow(accounts);
    const std::string url = services.WebRootUrl() + script;
    const std::string lastPlace = std::to_string(accounts);
    std::chrono::duration<double, std::milli> slowest{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const engine::HttpReply reply = engine::BlockingPostForm(url, {{"email", "last@example.org"}});
        slowest = std::max<decltype(slowest)>(slowest, std::chrono::steady_clock::now() - start);
        if (!reply.body.starts_with(script == std::string_view("GetPlayerRank.php") ? lastPlace : "{")) {
            return state.SkipWithError("the reply is wrong");
        }
    }
    Report("Services", fmt::format("{} of {} accounts, slowest", what, WithThousands(accounts)), slowest.count(), "ms",
           AtMost(50));
}

constexpr int kCrowd = 100'000, kMillion = 1'000'000;

BENCHMARK_CAPTURE(Ranking, TopTen, "the top ten", "GetPelmoraRanks.php", kCrowd)->Iterations(20);
BENCHMARK_CAPTURE(Ranking, DailyTopTen, "the day's top ten", "GetCupRanks.php", kCrowd)->Iterations(20);
BENCHMARK_CAPTURE(Ranking, LastPlace, "the last one's own rank", "GetPlayerRank.php", kCrowd)->Iterations(20);
BENCHMARK_CAPTURE(Ranking, LastPlaceOfAMillion, "the last one's own rank", "GetPlayerRank.php", kMillion)
    ->Iterations(20);

}  // namespace
}  // namespace pelmora
