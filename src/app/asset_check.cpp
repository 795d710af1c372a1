#include "app/asset_check.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "data/contents.h"
#include "data/timer_catalogue.h"
#include "engine/animation/animation_set.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/data_file.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/templates.h"
#include "engine/text/localization.h"
#include "match/scenery/crowd.h"
#include "match/scenery/pitch_geometry.h"
#include "ui/localization/language_switcher.h"

namespace pelmora {
namespace {

/// The files under the assets folder, named from there. One walk of the folder is far quicker at the start than a
/// question to the file system for each of them.
std::unordered_set<std::string> PresentFiles() {
    const std::string root = AssetPath("");
    std::unordered_set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files.insert(entry.path().native().substr(root.size()));
    }
    return files;
}

/// Everything that the baker wrote is there, and every effect and animation among it is sound.
void CheckBakedFiles() {
    const std::unordered_set<std::string> present = PresentFiles();
    for (const DataNode& entry : DataNode::LoadAsset("files.json").Items()) {
        const std::filesystem::path file = entry.Text();
        const std::string path = AssetPath(file.native());
        if (!present.contains(file.native())) throw DataError(path + ": the file is missing");
        if (file.extension() != ".json") continue;
        if (file.parent_path() == "effects") ParticleEffect::Read(DataNode::Load(path));
        if (file.parent_path() == "animation") AnimationSet::Named(file.stem().native());
    }
}

void CheckTemplateName(std::string_view list, const TemplateName& name) {
    if (Shared<Templates>().Find(name)) return;
    throw DataError(fmt::format("{}/{}.json: there is no template named \"{}\"", AssetPath("catalogue"), list, name));
}

void CheckCatalogue() {
    const Contents& contents = Shared<Contents>();
    for (const auto& kit : contents.m_Kits) CheckTemplateName("kits", kit.m_BodyBasePrafab);
    for (const auto& kit : contents.m_GKKits) CheckTemplateName("keeper_kits", kit.m_BodyBasePrafab);
    for (const auto& weather : contents.m_Weathers) CheckTemplateName("weathers", weather.m_Prefab);
    CheckTemplateName("general", contents.m_IcePrefab1);
    CheckTemplateName("general", contents.m_IceBreakPrefab1);
    for (const auto& stadium : contents.m_Stadiums) const Crowd seated(stadium.m_ItemID);
    Shared<PitchGeometry>();
    Shared<TimerCatalogue>();
}

/// A text that is missing shows as such, but one with a blank too many could not be shown at all.
void CheckLanguages() {
    const auto languages = LanguageSwitcher::GameLanguages();
    const Localization::Table& first = Shared<Localization>().TableOf(languages.front().code);
    for (const LanguageData& language : languages) {
        for (const auto& [id, text] : Shared<Localization>().TableOf(language.code)) {
            const auto model = first.find(id);
            const auto blanks = std::ranges::count(model == first.end() ? text : model->second, '{');
            if (std::ranges::count(text, '{') == blanks && std::ranges::count(text, '}') == blanks) continue;
            throw DataError(fmt::format("{}: the {} text \"{}\" must hold {} of {{}}", AssetPath("Languages"),
                                        language.code, id, blanks));
        }
    }
    Font::Fallback();
    Font::Symbols();
}

}  // namespace

void CheckAssets() {
    CheckBakedFiles();
    CheckCatalogue();
    CheckLanguages();
    AudioClip::Effects();
}

}  // namespace pelmora
