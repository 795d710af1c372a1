#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/kit/widget.h"

// What the login screen and the profile share.
namespace pelmora {

inline constexpr int kPlayerCardPicture = 3;

bool ValidateEmail(std::string_view text);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
/// No input is blank, and the one at that position holds an e-mail address.
bool IsFilledIn(std::span<const Handle<InputField>> inputs, int emailPosition);

// An input behind its icon, in which Enter does `submit`.
Handle<InputField> AddEmailInput(Widget form, std::string name, const Action& submit);
Handle<InputField> AddPasswordInput(Widget form, std::string name, const Action& submit);
Handle<InputField> AddNameInput(Widget form, std::string name, const Action& submit);

}  // namespace pelmora
