/*
 * Builds the monitor's screen: a counter that reads "..." until the first count arrives, and a
 * client that connects on its first frame.
 */
#include "online/monitor/log_client_control.h"
#include "ui/kit/frames.h"

namespace pelmora {

void BuildLogUI(Object& root) {
    auto& ui = root.Add<LogUI>();
    const Widget count = Counter(Screen(root).Unmirrored(), "icons/globe", 480).Says("...");
    count.Parent().At(Anchor::Top).Margin(theme::kEdge);
    ui.m_Texts = {count};

    auto& client = root.Add<LogClientControl>();
    client.m_LogUI = ui;
    client.m_AutoConnect = true;
}

}  // namespace pelmora
