/*
 * Asks the server for a version on creation and compares it with the installed one.
 */
#include "backend/web/check_version.h"

#include "engine/device/device.h"

namespace pelmora {

void CheckVersion::OnCreate() {
    m_Main = this;
    DoCheckVersion();
}

void CheckVersion::DoCheckVersion() {
    StopRoutines();
    m_GotVersion = m_CurrectVersion = m_Answered = false;
    Run(Co_CheckVersion());
}

Routine CheckVersion::Co_CheckVersion() {
    Routine request = Post("CheckVersion_Pelmora.php", [this](const std::string& version) {
        const std::string installed = Shared<Device>().AppVersion();
        Log("version : {}", version);
        Log("installedVersion version : {}", installed);
        m_Answered = true;
        // Compares the exact text, so "1.2" and "1.2.0" count as different.
        m_CurrectVersion = version == installed;
    });
    co_await request;
    // Set after the request has ended, whereas m_Answered is set only when a reply reached the
    // handler.
    m_GotVersion = true;
}

}  // namespace pelmora
