/*
 * Packs small textures into shared square pages, tracked as a grid of cells with one bit each, set
 * while free. PlaceOf marks a texture as used in the current list and finds it room if it has
 * none. NextList advances the count by which ages are measured, so it must run once for each draw
 * list.
 */
#include "engine/render/picture_pages.h"

#include <algorithm>

namespace engine {
namespace {

/// Ages, in draw lists, at which a picture gives up its place to another: the oldest go first.
constexpr std::array<std::uint64_t, 4> kEvictionAges{1800, 300, 30, 2};
/// A further page is held only for pictures drawn within this many lists.
constexpr std::uint64_t kFurtherPageAge = 30;

// Rounds up: 16 pixels take one cell of 16, 17 take two.
int CellsFor(int pixels, int cell) {
    return (pixels + cell - 1) / cell;
}

}  // namespace

// On a smaller page the columns past its side start as taken: a side of 1024 leaves the low 64 of
// 128 bits free.
PicturePages::Page::Page(int side) : freeCells(side / kCell, ~Row() >> (kMainSide - side) / kCell) {
    texture->width = texture->height = side;
    texture->mipmapped = true;
}

bool PicturePages::Page::Admit(Texture& guest) {
    const int columns = CellsFor(guest.width, kCell), rows = CellsFor(guest.height, kCell);
    for (int top = 0; top + rows <= std::ssize(freeCells); ++top) {
        Row starts = freeCells[top];
        for (int row = 1; row < rows && starts.any(); ++row) starts &= freeCells[top + row];
        // Each step keeps a cell only if its right neighbour was kept too, so after columns - 1
        // steps the bits left each start a long enough run. Zeros shifted in stop runs at the
        // edge.
        for (int column = 1; column < columns && starts.any(); ++column) starts &= starts >> 1;
        if (starts.none()) continue;

        int left = 0;
        while (!starts[left]) ++left;
        guest.place = {texture.get(), glm::ivec2(left, top) * kCell};
        Flip(guest);
        guests.push_back(guest.shared_from_this());
        texture->arrivals.push_back(&guest);
        return true;
    }
    return false;
}

void PicturePages::Page::Evict(std::uint64_t before) {
    std::erase_if(guests, [&](const std::shared_ptr<Texture>& guest) {
        if (guest->lastListed >= before) return false;
        // Flip reads the place, so it comes before the place is cleared.
        Flip(*guest);
        guest->place = {};
        std::erase(texture->arrivals, guest.get());
        return true;
    });
}

// Toggles the guest's cells, so the same call takes them and gives them back.
void PicturePages::Page::Flip(const Texture& guest) {
    const glm::ivec2 first = guest.place.corner / kCell;
    const Row cells = ~Row() >> (Row().size() - CellsFor(guest.width, kCell)) << first.x;
    for (int row = 0; row < CellsFor(guest.height, kCell); ++row) freeCells[first.y + row] ^= cells;
}

const Texture::Place& PicturePages::PlaceOf(Texture& texture) {
    texture.lastListed = m_List;
    if (!texture.place.page) FindRoom(texture);
    return texture.place;
}

void PicturePages::FindRoom(Texture& texture) {
    if (m_Pages.empty()) m_Pages.emplace_back(kMainSide);
    for (Page& page : m_Pages) {
        if (page.Admit(texture)) return;
        for (const std::uint64_t age : kEvictionAges) {
            // The minimum keeps the unsigned subtraction from wrapping in the first lists. At list
            // 100 the last age, 2, still spares guests drawn in lists 98 to 100.
            page.Evict(m_List - std::min(m_List, age));
            if (page.Admit(texture)) return;
        }
    }
    m_Pages.emplace_back(kLongestSide).Admit(texture);
}

void PicturePages::NextList() {
    ++m_List;
    m_Pages.remove_if([this](Page& page) {
        // The first page stays even when empty.
        if (&page == &m_Pages.front()) return false;
        page.Evict(m_List - std::min(m_List, kFurtherPageAge));
        return page.guests.empty();
    });
}

}  // namespace engine
