/*
 * Runs Connection against a database that the fixture can kill, pause, stop and start again
 * through m_Services. The connection under test is built from that service's settings, while Sql()
 * reaches the same tables by another way to count rows or end a session. The tests go from
 * ordinary values through rollback and time limits to the wording of errors, and every failure is
 * expected to arrive as a DatabaseError.
 */
#include <future>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include "support/local_services.h"
#include "support/sockets.h"

namespace engine {
namespace {

class DatabaseTest : public testing::Test {
protected:
    WriteResult AddAccount(const std::string& name, const std::string& email) {
        // The values are listed in the opposite order to their placeholders, so they must be
        // matched by name and not by position.
        return m_Database.Execute("INSERT INTO base (m_Name, m_Email) VALUES (@name, @email)",
                                  {{"@email", email}, {"@name", name}});
    }
    int AccountCount() { return m_Services.Sql().Scalar("SELECT COUNT(*) FROM base"); }

    // Must stay above m_Database, whose initialiser reads the settings from it. Members are
    // destroyed in reverse, so the connection also goes before the services.
    pelmora::test::LocalServices m_Services;
    Connection m_Database{m_Services.DatabaseSettings()};
};

TEST_F(DatabaseTest, ValuesTravelAsParametersAndAreReadChecked) {
    // The quote, the @email, the question mark and the four-byte characters would each spoil a
    // statement that had the value pasted into its text.
    const std::string name = "'); DROP TABLE base; -- @email ? علی ⚽😀";
    EXPECT_EQ(AddAccount(name, "a@b").insertedId, 10001);
    // The column already holds 0, so the 1 shows that matched rows are counted, not changed ones.
    // One value also serves both uses of @n.
    EXPECT_EQ(m_Database.Execute("UPDATE base SET m_Gem = @n WHERE m_Gem = @n", {{"@n", 0}}).matchedRows, 1);
    EXPECT_EQ(m_Database.Execute("UPDATE base SET m_Gem = 1 WHERE m_Email = 'A@b'").matchedRows, 0);

    const auto rows = m_Database.Query(
        "SELECT *, '7' AS digits, 1.0 AS fraction, 2147483648 AS big, -5 AS negative, REPEAT('x', 70000) AS large "
        "FROM base");
    const DatabaseRow& row = rows.at(0);
    EXPECT_EQ(row.Text("m_Name"), name);
    EXPECT_EQ(row.Text("m_ID"), "10001");
    EXPECT_EQ(row.Text("large"), std::string(70000, 'x'));
    EXPECT_EQ(row.Int("m_Coin"), 250);
    EXPECT_EQ(row.Int("negative"), -5);
    EXPECT_EQ(row.NonNullText("m_Players"), "");
    EXPECT_EQ(row.Text("m_Password"), "");
    EXPECT_THROW(row.NonNullText("m_Password"), DatabaseError);
    // In turn a null, a text, a fraction, a number one above the largest int, and a column that
    // the result lacks.
    for (const char* column : {"m_Password", "digits", "fraction", "big", "absent"}) {
        EXPECT_THROW(row.Int(column), DatabaseError) << column;
    }
    EXPECT_THROW(m_Database.Query("SELECT @unbound"), DatabaseError);

    try {
        AddAccount("twin", "a@b");
        ADD_FAILURE() << "an e-mail was stored twice";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.IsDuplicateKey());
    }
    EXPECT_NO_THROW(AddAccount("not a twin", "a@b "));
}

TEST_F(DatabaseTest, TransactionIsAllOrNothingEvenWhenTheServerRestartsInIt) {
    const auto duplicate = [&] {
        AddAccount("one", "same");
        AddAccount("two", "same");
    };
    EXPECT_THROW(m_Database.Transaction(duplicate), DatabaseError);

    // The callback swallows the failure of "during", so the transaction itself must notice that
    // its session was lost. Otherwise "after" would be stored on a new session without "before".
    const auto interrupted = [&] {
        AddAccount("before", "before");
        m_Services.Database().Kill();
        EXPECT_THROW(AddAccount("during", "during"), DatabaseError);
        m_Services.Database().Start();
        AddAccount("after", "after");
    };
    EXPECT_THROW(m_Database.Transaction(interrupted), DatabaseError);
    EXPECT_EQ(AccountCount(), 0);

    m_Database.Transaction([&] { AddAccount("kept", "kept"); });
    EXPECT_EQ(AccountCount(), 1);
}

TEST_F(DatabaseTest, SilentServerEndsInTheTimeLimitOrInAnAbort) {
    DatabaseSettings hasty = m_Services.DatabaseSettings(), patient = hasty;
    hasty.connectSeconds = hasty.statementSeconds = 1;
    patient.connectSeconds = patient.statementSeconds = 3600;
    Connection timedOpen(hasty), timedClosed(hasty), abortedOpen(patient), abortedClosed(patient);
    timedOpen.Open();
    abortedOpen.Open();
    // Paused only after two connections were opened, so those wait inside a statement and the
    // closed two wait while connecting. The patient pair has an hour's limit, so within the test
    // only Abort can end its waits.
    m_Services.Database().Pause();

    const auto ask = [](Connection& database) {
        return std::async(std::launch::async, [&database] { return database.Scalar("SELECT 1"); });
    };
    auto inStatement = ask(abortedOpen), inConnect = ask(abortedClosed);
    EXPECT_THROW(ask(timedOpen).get(), DatabaseError);
    EXPECT_THROW(ask(timedClosed).get(), DatabaseError);
    abortedOpen.Abort();
    abortedClosed.Abort();
    EXPECT_THROW(inStatement.get(), DatabaseError);
    EXPECT_THROW(inConnect.get(), DatabaseError);

    m_Services.Database().Resume();
    EXPECT_EQ(timedOpen.Scalar("SELECT 1"), 1);
    // An abort is final even with the server back, whereas the connection that timed out has just
    // answered again.
    EXPECT_THROW(abortedOpen.Open(), DatabaseError);
}

TEST_F(DatabaseTest, ForeignErrorTextsAreCutAndALostServerIsToldInTheGamesWords) {
    using testing::HasSubstr;
    // A database that greets with an error of 60 kB.
    pelmora::test::ReservedPort port;
    const int listener = port.Listen();
    std::thread hostile([listener] {
        const std::string text(60'000, 'x');
        // The first three bytes hold the length, low byte first. The text and the three bytes
        // before it make 60003, or 0xEA63, sent as 0x63, 0xEA, 0.
        std::string packet{static_cast<char>(text.size() + 3), static_cast<char>((text.size() + 3) >> 8), 0, 0};
        packet += "\xff\x28\x04" + text;
        pelmora::test::RawSocket(pelmora::test::RawSocket::Connected{accept(listener, nullptr, nullptr)}).Write(packet);
    });
    DatabaseSettings settings = m_Services.DatabaseSettings();
    settings.port = port.Number();
    try {
        Connection(settings).Open();
        ADD_FAILURE() << "a refusal was taken for a connection";
    } catch (const DatabaseError& error) {
        EXPECT_LT(std::string_view(error.what()).size(), 400u);
        EXPECT_THAT(error.what(), HasSubstr("bytes in all)"));
    }
    hostile.join();

    const auto failure = [&] {
        try {
            m_Database.Scalar("SELECT 1");
        } catch (const DatabaseError& error) {
            return std::string(error.what());
        }
        return std::string("an answer");
    };
    const int session = m_Database.Scalar("SELECT CONNECTION_ID()");
    m_Services.Sql().Execute(fmt::format("KILL {}", session));
    EXPECT_THAT(failure(), HasSubstr("the database closed the connection"));
    // Closing makes the next statement connect afresh, so it meets the stopped server and not the
    // killed session, which has a message of its own.
    m_Database.Close();
    m_Services.Database().Stop();
    EXPECT_THAT(failure(), HasSubstr("the database cannot be reached"));
    m_Services.Database().Start();
}

}  // namespace
}  // namespace engine
