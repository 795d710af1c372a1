#pragma once

#include <bitset>
#include <list>

#include "engine/render/texture.h"

namespace engine {

/// Gathers the small pictures that are on show onto one page, so that they share draw calls and the rest of the art
/// takes no memory. When the page is full, those that have not been drawn for longest make room; only if what is on
/// show does not fit is there a further page for a while. Reached as Shared<PicturePages>().
class PicturePages {
public:
    /// In pixels. A larger picture is a texture of its own.
    static constexpr int kLargestArea = 512 * 512, kLongestSide = 1024;

    /// Where the texture lies for the draw list that is being filled.
    const Texture::Place& PlaceOf(Texture& texture);
    /// A new draw list begins.
    void NextList();

private:
    static constexpr int kCell = 16, kMainSide = 2048;
    using Row = std::bitset<kMainSide / kCell>;

    struct Page {
        explicit Page(int side);
        bool Admit(Texture& guest);
        /// Sends away the guests that were last drawn before that list.
        void Evict(std::uint64_t before);
        void Flip(const Texture& guest);

        std::shared_ptr<Texture> texture = std::make_shared<Texture>();
        std::vector<Row> freeCells;
        std::vector<std::shared_ptr<Texture>> guests;
    };

    void FindRoom(Texture& texture);

    std::list<Page> m_Pages;
    std::uint64_t m_List = 0;
};

}  // namespace engine
