#include "engine/render/picture.h"

#include <map>

#include "engine/core/data_file.h"
#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// Every baked picture, as the baker lists them.
struct Atlas {
    std::map<std::string, Picture, std::less<>> pictures;

    Atlas() {
        for (const auto& page : DataNode::LoadAsset("atlas.json").Items()) {
            const auto texture = std::make_shared<Texture>();
            const Vec2 size = page["size"].Vector();
            texture->width = static_cast<int>(size.x);
            texture->height = static_cast<int>(size.y);
            texture->file = AssetPath(page["file"].Text());
            texture->opaque = page["opaque"].Bool();
            texture->transient = page["transient"].Bool();
            for (const auto& [name, entry] : page["pictures"].Fields()) {
                const Insets pixels = Four(entry["pixels"]), bounds = Four(entry["bounds"]);
                const Vec2 corner(pixels.left, pixels.top);
                pictures[name] = std::make_shared<PictureData>(
                    PictureData{name,
                                texture,
                                {corner / size, (corner + Vec2(pixels.right, pixels.bottom)) / size},
                                {{bounds.left, bounds.top}, {bounds.right, bounds.bottom}},
                                entry.Has("border") ? Four(entry["border"]) : Insets{}});
            }
        }
    }

    static Insets Four(const DataNode& list) {
        const auto numbers = list.Items(4);
        return {numbers[0].Float(), numbers[1].Float(), numbers[2].Float(), numbers[3].Float()};
    }

    Picture Find(std::string_view name) const {
        const auto found = pictures.find(name);
        return found == pictures.end() ? nullptr : found->second;
    }
};

}  // namespace

Picture FindPicture(std::string_view name) {
    Picture picture = Shared<Atlas>().Find(name);
    if (!picture) LogError("Picture not found: {}", name);
    return picture;
}

Picture ReadPicture(const DataNode& name) {
    Picture picture = Shared<Atlas>().Find(name.Text());
    if (!picture) name.Fail("there is no picture named " + name.Text());
    return picture;
}

Picture SolidPicture() {
    return FindPicture("ui/white");
}

Picture MakePicture(Bitmap bitmap, float pixelsPerUnit) {
    const auto texture = std::make_shared<Texture>();
    texture->width = bitmap.width;
    texture->height = bitmap.height;
    const Rect bounds = Rect::Around(Vec2(0), Vec2(bitmap.width, bitmap.height) / pixelsPerUnit);
    texture->patches.push_back({0, 0, std::move(bitmap)});
    return std::make_shared<PictureData>(PictureData{"", texture, {Vec2(0), Vec2(1)}, bounds, {}});
}

}  // namespace engine
