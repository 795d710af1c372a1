#pragma once

#include <iterator>

// The check for a number that comes from outside: a save, a database row, a web reply or a peer.
namespace pelmora {

template <class List>
constexpr bool InList(int number, const List& list) {
    return number >= 0 && number < std::ssize(list);
}

template <class Numbers, class List>
constexpr bool AllInList(const Numbers& numbers, const List& list) {
    for (const int number : numbers) {
        if (!InList(number, list)) return false;
    }
    return true;
}

template <class List>
constexpr int InListOr(int number, const List& list, int fallback = 0) {
    return InList(number, list) ? number : fallback;
}

}  // namespace pelmora
