#pragma once

// The pages of the store that this build is for. In a build for no store they open nothing.
namespace pelmora::store {

void OpenGamePage();
void OpenRatingPage();
void OpenMakerPage();

/// Shares the store's invitation to the game; an empty text in a build for no store.
void ShareGame();

}  // namespace pelmora::store
