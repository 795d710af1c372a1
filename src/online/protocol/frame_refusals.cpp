/*
 * Logs a refusal when its exact wording is new to the set, so a reason should not carry numbers
 * that change.
 */
#include "online/protocol/frame_refusals.h"

#include "data/prelude.h"

namespace pelmora {

void FrameRefusals::Refuse(std::string_view why) {
    if (m_Told.emplace(why).second) LogError("Ignored: {}; the like from this connection go without a word", why);
}

void RefuseFrame(std::string_view why) {
    Shared<FrameRefusals>().Refuse(why);
}

}  // namespace pelmora
