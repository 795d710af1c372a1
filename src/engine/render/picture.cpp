/*
 * Supplies pictures, either baked ones looked up by name or new ones made from a bitmap. The baked
 * list is read whole when BakedPictures is constructed, which gives each entry a texture that
 * names its files without decoding them. FindPicture and ReadPicture share that lookup and differ
 * in how they treat an unknown name.
 */
#include "engine/render/picture.h"

#include <map>

#include "engine/core/data_file.h"
#include "engine/core/log.h"
#include "engine/core/shared.h"
#include "engine/render/picture_pages.h"

namespace engine {
namespace {

/// Every baked picture, as the baker lists them.
struct BakedPictures {
    std::map<std::string, Picture, std::less<>> pictures;

    BakedPictures() {
        for (const auto& [name, entry] : DataNode::LoadAsset("pictures.json").Fields()) {
            // The last two numbers of "pixels" are a width and a height, not edges: 64, 0, 128, 32
            // in a texture of 256 by 256 gives a uv from (0.25, 0) to (0.75, 0.125).
            const Insets pixels = Four(entry["pixels"]), bounds = Four(entry["bounds"]);
            const Vec2 size = entry["size"].Vector(), corner(pixels.left, pixels.top);
            pictures[name] = std::make_shared<PictureData>(
                PictureData{name,
                            ReadTexture(entry),
                            {corner / size, (corner + Vec2(pixels.right, pixels.bottom)) / size},
                            {{bounds.left, bounds.top}, {bounds.right, bounds.bottom}},
                            entry.Has("border") ? Four(entry["border"]) : Insets{},
                            entry.Has("hollow"),
                            entry.Has("taper") ? entry["taper"].Vector() : Vec2(1)});
        }
    }

    // The flags go by whether a field is there; its value is not read.
    static std::shared_ptr<Texture> ReadTexture(const DataNode& entry) {
        const auto texture = std::make_shared<Texture>();
        const glm::ivec2 size(entry["size"].Vector());
        texture->width = size.x;
        texture->height = size.y;
        for (const DataNode& file : entry["files"].Items()) texture->files.push_back(AssetPath(file.Text()));
        texture->opaque = entry.Has("opaque");
        texture->rgb565 = entry.Has("rgb565");
        texture->plain = entry.Has("plain");
        texture->transient = entry.Has("transient");
        texture->mipmapped = !texture->opaque;
        // Both limits count: 1024 by 256 just fits the area, 1024 by 512 is too large, and 2048 by
        // 16 is too long. PicturePages needs the second limit, as its further pages are only
        // kLongestSide wide.
        texture->sharesPage =
            size.x * size.y <= PicturePages::kLargestArea && std::max(size.x, size.y) <= PicturePages::kLongestSide;
        return texture;
    }

    static Insets Four(const DataNode& list) {
        const auto numbers = list.Items(4);
        return {numbers[0].Float(), numbers[1].Float(), numbers[2].Float(), numbers[3].Float()};
    }

    // Gives null for an unknown name and leaves the response to the caller.
    Picture Find(std::string_view name) const {
        const auto found = pictures.find(name);
        return found == pictures.end() ? nullptr : found->second;
    }
};

}  // namespace

Picture FindPicture(std::string_view name) {
    Picture picture = Shared<BakedPictures>().Find(name);
    if (!picture) LogError("Picture not found: {}", name);
    return picture;
}

Picture ReadPicture(const DataNode& name) {
    Picture picture = Shared<BakedPictures>().Find(name.Text());
    if (!picture) name.Fail("there is no picture named " + name.Text());
    return picture;
}

Picture SolidPicture() {
    return FindPicture("ui/white");
}

// A bitmap of 200 by 100 at 2 pixels a unit makes a picture of 100 by 50 units.
Picture MakePicture(Bitmap bitmap, float pixelsPerUnit) {
    const auto texture = std::make_shared<Texture>();
    texture->width = bitmap.width;
    texture->height = bitmap.height;
    const Rect bounds = Rect::Around(Vec2(0), Vec2(bitmap.width, bitmap.height) / pixelsPerUnit);
    // The bitmap is moved from here, so its size has to be read before.
    texture->patches.push_back({0, 0, std::move(bitmap)});
    return std::make_shared<PictureData>(PictureData{"", texture, {Vec2(0), Vec2(1)}, bounds, {}, false});
}

}  // namespace engine
