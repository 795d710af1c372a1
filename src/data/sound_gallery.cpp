/*
 * Keys the scene's sound clips by name and plays them through one audio source. Callers use the
 * static PlaySound, which reaches the gallery through the handle set in OnCreate, so the gallery
 * created last is the one that plays.
 */
#include "data/sound_gallery.h"

#include "data/data_storage.h"

namespace pelmora {

void SoundGallery::OnCreate() {
    MainSoundGallery = this;
    SoundList.clear();
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        std::string name(sounds[i].Name());
        // A second "kick" at position 5 is keyed "kick5". If that is taken too, emplace keeps the
        // clip already there.
        if (SoundList.contains(name)) name += std::to_string(i);
        SoundList.emplace(std::move(name), sounds[i]);
    }
}

void SoundGallery::PlaySound(std::string_view sound) {
    // Only this overload restores full volume; the one with a pitch leaves the volume alone.
    if (MainSoundGallery) MainSoundGallery->m_Source.SetVolume(1);
    PlaySound(sound, 1);
}

void SoundGallery::PlaySound(std::string_view sound, float pitch) {
    // Counted before the checks, so muted and unknown sounds count too.
    ++m_PlayCount;
    if (!MainSoundGallery) return;
    SoundGallery& gallery = *MainSoundGallery;
    gallery.m_Source.SetPitch(pitch);
    const auto found = gallery.SoundList.find(sound);
    // The setting is asked here as well, because the start-up scene has no music player to apply it.
    if (found == gallery.SoundList.end() || Shared<DataStorage>().MuteMusic) return;
    gallery.m_Source.PlayOneShot(found->second);
}

SoundGallery& AddSoundGallery(Object& scene) {
    Object& object = scene.AddChild("SoundGallery");
    return object.Add<SoundGallery>(object.Add<AudioSource>(), AudioClip::Effects());
}

}  // namespace pelmora
