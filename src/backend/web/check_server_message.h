#pragma once

#include "backend/web/web_script_client.h"
#include "engine/render/picture.h"

namespace pelmora {

/// Fetches the message of the day when the menu loads, and then its picture.
class CheckServerMessage final : public WebScriptClient {
public:
    static inline Handle<CheckServerMessage> m_Main;

    void DoCheckMatchData();

    bool m_GotData = false;
    std::string m_MessageText;
    std::string m_MessageType;
    std::string m_ImgUrl;
    bool m_GotImage = false;
    Picture m_MessageSprite;

private:
    void OnCreate() override;
    void ReadMessage(const std::string& reply);
    Routine Co_DownloadImage();
};

}  // namespace pelmora
