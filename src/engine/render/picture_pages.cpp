#include "engine/render/picture_pages.h"

#include <algorithm>

#include "engine/scene/clock.h"

namespace engine {
namespace {

/// Ages, in draw lists, at which a picture gives up its place to another: the oldest go first. What the last frame
/// showed keeps its place, as the frame may yet draw it after the picture that wants the room.
constexpr std::array<std::uint64_t, 4> kEvictionAges{1800, 300, 30, 2};
/// A further page is held only for pictures drawn within this many lists, and the pictures on it go back to the first
/// page as soon as those that have not been drawn for as long make room there: a further page opened by a scene's
/// first frame, while the last scene's pictures still held their places, would otherwise be kept for as long as the
/// pictures put on it are shown, for the whole of a match. It is held within this while in real time too, so that a
/// slow frame rate does not keep one for longer.
constexpr std::uint64_t kFurtherPageAge = 30;
constexpr double kFurtherPageSeconds = 0.5;

int CellsFor(int pixels, int cell) {
    return (pixels + cell - 1) / cell;
}

}  // namespace

PicturePages::Page::Page(int side) : freeCells(side / kCell, ~Row() >> (kMainSide - side) / kCell) {
    texture->width = texture->height = side;
    texture->mipmapped = true;
}

std::optional<glm::ivec2> PicturePages::Page::RoomFor(const Texture& guest) const {
    const int columns = CellsFor(guest.width, kCell), rows = CellsFor(guest.height, kCell);
    for (int top = 0; top + rows <= std::ssize(freeCells); ++top) {
        Row starts = freeCells[top];
        for (int row = 1; row < rows && starts.any(); ++row) starts &= freeCells[top + row];
        for (int column = 1; column < columns && starts.any(); ++column) starts &= starts >> 1;
        if (starts.none()) continue;

        int left = 0;
        while (!starts[left]) ++left;
        return glm::ivec2(left, top) * kCell;
    }
    return std::nullopt;
}

bool PicturePages::Page::Admit(Texture& guest) {
    const std::optional<glm::ivec2> corner = RoomFor(guest);
    if (!corner) return false;
    guest.place = {texture.get(), *corner};
    Flip(guest);
    guests.push_back(guest.shared_from_this());
    texture->arrivals.push_back(&guest);
    return true;
}

void PicturePages::Page::Evict(std::uint64_t before) {
    std::erase_if(guests, [&](const std::shared_ptr<Texture>& guest) {
        if (guest->lastListed >= before) return false;
        Leave(*guest);
        return true;
    });
}

void PicturePages::Page::Leave(Texture& guest) {
    Flip(guest);
    guest.place = {};
    std::erase(texture->arrivals, &guest);
}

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
            page.Evict(m_List - std::min(m_List, age));
            if (page.Admit(texture)) return;
        }
    }
    m_Pages.emplace_back(kLongestSide).Admit(texture);
}

void PicturePages::NextList() {
    ++m_List;
    const double now = Shared<Clock>().realTime;
    m_ListTimes.push_back(now);
    if (m_ListTimes.size() > kFurtherPageAge) m_ListTimes.pop_front();
    if (m_Pages.size() < 2) return;
    const auto recent = static_cast<std::uint64_t>(
        std::ranges::count_if(m_ListTimes, [now](double time) { return now - time <= kFurtherPageSeconds; }));
    const std::uint64_t idle = m_List - std::min(m_List, recent);
    Page& first = m_Pages.front();
    first.Evict(idle);
    m_Pages.remove_if([&](Page& page) {
        if (&page == &first) return false;
        page.Evict(idle);
        std::erase_if(page.guests, [&](const std::shared_ptr<Texture>& guest) {
            if (!first.RoomFor(*guest)) return false;
            page.Leave(*guest);
            first.Admit(*guest);
            return true;
        });
        return page.guests.empty();
    });
}

}  // namespace engine
