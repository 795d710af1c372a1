/*
 * Reads the table of baked sounds from JSON on first use and answers questions about a clip from
 * it. A clip holds just a pointer into that table, so copies share one entry and two clips are
 * equal when they point at the same one. With a null pointer the accessors give empty text, zero
 * or false.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>

#include "engine/core/data_file.h"
#include "engine/core/log.h"

namespace engine {

struct AudioClip::Entry {
    std::string name, kind, file;
    float seconds = 0;
    bool seamless = false;
};

// The static is filled on the first call and not changed afterwards, so its entries never move.
// Clips keep their addresses, and SoundCard keeps views of their names.
const std::vector<AudioClip::Entry>& AudioClip::Index() {
    static const std::vector<Entry> index = [] {
        std::vector<Entry> entries;
        for (const DataNode& sound : DataNode::LoadAsset("sounds/index.json").Items()) {
            entries.push_back({sound["name"].Text(), sound["kind"].Text(), sound["file"].Text(),
                               sound["seconds"].Float(), sound["seamless"].Bool()});
        }
        return entries;
    }();
    return index;
}

AudioClip::AudioClip(std::string_view name) {
    // The search goes from front to back, so of two entries with the same name the first is found.
    const auto found = std::ranges::find(Index(), name, &Entry::name);
    if (found == Index().end()) {
        LogError("there is no sound named \"{}\"", name);
        return;
    }
    m_Entry = &*found;
}

std::vector<AudioClip> AudioClip::OfKind(std::string_view kind) {
    std::vector<AudioClip> clips;
    for (const Entry& entry : Index()) {
        if (entry.kind == kind) clips.push_back(AudioClip(entry));
    }
    return clips;
}

std::vector<AudioClip> AudioClip::Effects() {
    return OfKind("effects");
}

std::vector<AudioClip> AudioClip::Tunes() {
    return OfKind("tunes");
}

std::string_view AudioClip::Name() const {
    return m_Entry ? m_Entry->name : std::string_view();
}

std::string AudioClip::Path() const {
    return m_Entry ? AssetPath(m_Entry->file) : std::string();
}

float AudioClip::Seconds() const {
    return m_Entry ? m_Entry->seconds : 0;
}

bool AudioClip::Seamless() const {
    return m_Entry && m_Entry->seamless;
}

}  // namespace engine
