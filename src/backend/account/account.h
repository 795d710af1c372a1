#pragma once

#include <string>

#include "data/prelude.h"
#include "engine/scene/task.h"

// How a phone and its account come together. Each task goes on when the scene changes, and fails with a
// std::runtime_error at the first step that does; whatever it leaves undone, the next start takes up.
namespace pelmora::account {

/// Reads the device id into PlayerData and saves it. False when the platform gives none.
bool StoreDeviceId();

/// Whether the database has an account of this device that is not this phone's own unfinished sign-up.
Task<bool> HasEarlierAccount();
Task<> LogInByDevice();
Task<> SignUpGuest();
/// For a phone without an account: the device's earlier one if there is any, else a new guest's.
Task<> Obtain();

/// Whether an address is one that a guest sign-up made up, which the player never gave.
bool IsGuestEmail(const std::string& email);

/// Gives the phone's account a new e-mail and password. A phone that has none yet obtains one first.
Task<> Register(std::string email, std::string password);

/// Replaces the phone's state by the account's. The credentials must have been checked.
Task<> Download(std::string email, std::string password);
/// Writes the phone's state over the account's; after an unfinished download, downloads again instead.
Task<> Upload();

}  // namespace pelmora::account
