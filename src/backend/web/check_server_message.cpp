/*
 * Requests the server's message on creation, then downloads its picture if the reply names one.
 * The two steps have separate flags, so the text can be used while the picture is still loading or
 * after it has failed.
 */
#include "backend/web/check_server_message.h"

#include "engine/net/web.h"

namespace pelmora {

void CheckServerMessage::OnCreate() {
    m_Main = this;
    DoCheckMatchData();
}

void CheckServerMessage::DoCheckMatchData() {
    StopRoutines();
    // Clears the results of an earlier run; the old texts stay until a new reply replaces them, so
    // check m_GotData first.
    m_GotData = m_GotImage = false;
    m_MessageSprite = nullptr;
    Run(Post("PelmoraCodes/GetMessage.php", std::bind_front(&CheckServerMessage::ReadMessage, this)));
}

void CheckServerMessage::ReadMessage(const std::string& reply) {
    Log("message : {}", Excerpt(reply));
    const std::vector<std::string> fields = SplitReply(reply, ',', 3);
    m_MessageText = fields[0];
    m_MessageType = fields[1];
    m_ImgUrl = fields[2];
    m_GotData = true;
    if (!m_ImgUrl.empty()) Run(Co_DownloadImage());
}

Routine CheckServerMessage::Co_DownloadImage() {
    const HttpReply reply = co_await Get(m_ImgUrl);
    // A view into reply.body, which must outlive the decoding.
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(reply.body.data()), reply.body.size());
    std::optional<Bitmap> bitmap = reply.Succeeded() ? Bitmap::FromPng(bytes) : std::nullopt;
    if (!bitmap) {
        Log("{}: {}", m_ImgUrl, reply.Succeeded() ? "not a picture" : reply.error);
        co_return;
    }
    m_MessageSprite = MakePicture(std::move(*bitmap));
    m_GotImage = true;
}

}  // namespace pelmora
