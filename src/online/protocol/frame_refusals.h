#pragma once

#include <set>
#include <string>
#include <string_view>

namespace pelmora {

/// Tells of the first frame refused for each reason, so that a flood of them is one line and not thousands.
class FrameRefusals {
public:
    void Refuse(std::string_view why);
    /// A new connection is told of afresh.
    void Forget() { m_Told.clear(); }

private:
    std::set<std::string, std::less<>> m_Told;
};

/// Through the game's one record of them.
void RefuseFrame(std::string_view why);

}  // namespace pelmora
