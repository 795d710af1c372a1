/*
 * Sends one analytics event per call and flushes the buffer at once, so the event does not wait
 * for a later send.
 */
#include "ads/app_metrica_loging_events.h"

#include "engine/device/analytics.h"

namespace pelmora {

void AppMetricaLogingEvents::SendPlayedGame(bool online, bool ai) const {
    auto& analytics = Shared<Analytics>();
    analytics.ReportEvent("Played Online or Offline",
                          {{"Played Game", std::string(online ? "online" : "offline")}, {"Multiplayer AI", ai}});
    analytics.SendEventsBuffer();
}

}  // namespace pelmora
