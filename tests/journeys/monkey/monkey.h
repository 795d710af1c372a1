#pragma once

#include <memory>
#include <set>

#include "driver/driver.h"
#include "journeys/monkey/hands.h"
#include "journeys/monkey/rival.h"

namespace pelmora::test {

/// Plays the whole game at random against the real services, while the world changes round it. A seed gives the same
/// run for as long as the services' replies fall into the same frames.
class Monkey {
public:
    Monkey(int seed, bool phone);

    /// Throws a Finding, which ends in the seed and the latest actions.
    void Run(int actions);
    /// How far it got, and which screens it never saw.
    std::string Report() const;

private:
    struct Action {
        const char* name;
        /// How often it is chosen on a screen, and while a match is being played.
        int weight, weightInPlay;
        void (*act)(Monkey&);
    };
    static const std::vector<Action> kActions;

    void Act();
    void Check();
    /// With nothing new going wrong, some row of taps must lead back to the hub.
    void FindWayOut();

    void Tap();
    void Wait();
    void Restart();
    void Resize();
    void MoveClock();
    void ChangeFortune();
    void ShortenMatch();
    void MoveAdOn();
    void ToggleNetwork();
    void DisturbServices();
    void RestoreServices();

    bool OneIn(int chances) { return m_Random.Int(0, chances) == 0; }

    Random m_Random;
    Trail m_Trail;
    LocalServices m_Services{"{}"};
    Rival m_Rival{m_Services, m_Random, m_Trail};
    Service* m_Paused = nullptr;
    TemporaryFolder m_Folder;
    Driver::Options m_Options;
    std::unique_ptr<Driver> m_Driver;
    Hands m_Hands;
    std::set<std::string> m_Seen;
    int m_Done = 0, m_LastAtHub = 0, m_Runs = 0;
};

}  // namespace pelmora::test
