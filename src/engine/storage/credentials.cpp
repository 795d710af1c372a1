/*
 * Holds named secrets in a map and rewrites the whole map, as sealed CBOR, whenever one changes.
 * The constructor loads the file through Read; if that fails, the file and its key are moved away
 * and the next Write starts with a new key.
 */
#include "engine/storage/credentials.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/storage/files.h"
#include "engine/storage/secrets.h"

namespace engine {
namespace {

constexpr std::size_t kKeyBytes = 32;

}  // namespace

Credentials::Credentials(const std::string& dataFolder)
    : m_Path(dataFolder + "/credentials.bin"), m_KeyPath(dataFolder + "/credentials.key") {
    if (std::filesystem::exists(m_Path) && !Read()) {
        SetAside(m_Path, "it does not match its key");
        if (std::filesystem::exists(m_KeyPath)) SetAside(m_KeyPath, "it does not match its file");
    }
}

std::string Credentials::Get(const std::string& name) const {
    const auto found = m_Secrets.find(name);
    return found == m_Secrets.end() ? std::string() : found->second;
}

void Credentials::Set(const std::string& name, const std::string& secret) {
    // An unchanged secret costs no write, unless the last write failed and the file is behind the
    // map.
    if (!m_Unwritten && Get(name) == secret) return;
    m_Secrets[name] = secret;
    m_Unwritten = !Write();
}

bool Credentials::Read() {
    const auto key = ReadFile(m_KeyPath);
    const auto sealed = ReadFile(m_Path);
    const auto contents = key && sealed ? Unseal(*sealed, *key) : std::nullopt;
    if (!contents) return false;
    nlohmann::json::from_cbor(*contents).get_to(m_Secrets);
    m_Key = *key;
    return true;
}

bool Credentials::Write() {
    if (m_Key.empty()) {
        const std::string key = RandomSecret(kKeyBytes);
        // The key reaches the disk before anything is sealed with it. If this fails, m_Key stays
        // empty and the next call makes another.
        if (!ReplaceFile(m_KeyPath, key)) return false;
        m_Key = key;
    }
    std::string contents;
    nlohmann::json::to_cbor(m_Secrets, contents);
    return ReplaceFile(m_Path, Seal(contents, m_Key));
}

}  // namespace engine
