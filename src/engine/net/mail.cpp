/*
 * Sends one plain-text mail over SMTP through a Transfer. The addresses and subject are checked
 * first, then the envelope, headers and encoded body are attached to the handle, and Run's error
 * text is the result.
 */
#include "engine/net/mail.h"

#include <initializer_list>
#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/net/transfer.h"

namespace engine {
namespace {

constexpr int kTimeLimitMilliseconds = 20'000;

using TextList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// libcurl copies each string, so the list does not depend on the temporary texts.
TextList ListOf(std::initializer_list<std::string> texts) {
    curl_slist* list = nullptr;
    for (const std::string& text : texts) list = curl_slist_append(list, text.c_str());
    return {list, curl_slist_free_all};
}

}  // namespace

std::string BlockingSendMail(const MailAccount& account, const Mail& mail, std::stop_token stop) {
    // These texts go into header lines, where a line break would begin another header.
    if ((account.user + mail.recipient + mail.subject).find_first_of("\r\n") != std::string::npos) {
        return "an address or the subject holds a line break";
    }
    // libcurl keeps only pointers to both lists, so they are declared before the transfer and
    // outlive its handle.
    const TextList recipients = ListOf({mail.recipient});
    const TextList headers = ListOf({"From: " + account.user, "To: " + mail.recipient, "Subject: " + mail.subject});

    Transfer transfer(fmt::format("smtp://{}:{}", account.host, account.port), "smtp", kTimeLimitMilliseconds);
    CURL* handle = transfer.Handle();
    const std::unique_ptr<curl_mime, decltype(&curl_mime_free)> content(curl_mime_init(handle), curl_mime_free);
    curl_mimepart* text = curl_mime_addpart(content.get());
    curl_mime_data(text, mail.body.data(), mail.body.size());
    curl_mime_type(text, "text/plain; charset=utf-8");
    curl_mime_encoder(text, "quoted-printable");

    // Makes TLS mandatory: without it the transfer fails before the user and password are sent.
    curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!account.trustedCertificates.empty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, account.trustedCertificates.c_str());
    }
    curl_easy_setopt(handle, CURLOPT_USERNAME, account.user.c_str());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, account.password.c_str());
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, account.user.c_str());
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle, CURLOPT_MIMEPOST, content.get());
    return transfer.Run(stop);
}

}  // namespace engine
