/*
 * Holds the scenes' names as constants for whatever code includes them.
 */
#pragma once

namespace pelmora {

inline constexpr const char* kStartUpScene = "StartUp";
inline constexpr const char* kMenuScene = "MainMenu";
inline constexpr const char* kMatchScene = "Soccer_Scene_1";

}  // namespace pelmora
