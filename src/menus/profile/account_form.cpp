/*
 * Builds the input rows of the account forms and checks what was typed into them. A row is an icon
 * followed by an input whose Enter runs the action passed in.
 */
#include "menus/profile/account_form.h"

#include <algorithm>
#include <regex>

#include "data/game_types.h"
#include "engine/text/unicode.h"

namespace pelmora {
namespace {

constexpr std::size_t kLongestPassword = 64;

Widget AddInputRow(Widget form, std::string_view icon) {
    const Widget row = form.Row(16).Width(kFill);
    row.Icon(icon, 72);
    return row;
}

Handle<InputField> Submitting(Widget input, const Action& submit) {
    input.As<InputField>().onSubmit = submit.call;
    return input;
}

}  // namespace

bool ValidateEmail(std::string_view text) {
    static const std::regex pattern(R"([a-zA-Z0-9._%+-]+@[a-zA-Z0-9.-]+\.[a-zA-Z]{2,})");
    return std::regex_match(text.begin(), text.end(), pattern);
}

bool IsBlank(std::string_view text) {
    // With the no-break space and the zero-width non-joiner, which a Persian keyboard has beside the space.
    return DecodeUtf8(text).find_first_not_of(U" \t\r\n\u00a0\u200c") == std::u32string::npos;
}

bool IsFilledIn(std::span<const Handle<InputField>> inputs, int emailPosition) {
    // emailPosition must be an index into the inputs, for it is not checked here.
    return std::ranges::none_of(inputs, [](const auto& input) { return IsBlank(input->Text()); }) &&
           ValidateEmail(inputs[emailPosition]->Text());
}

Handle<InputField> AddEmailInput(Widget form, std::string name, const Action& submit) {
    const Widget row = AddInputRow(form, "icons/mail");
    return Submitting(row.Input(std::move(name), "account.email", InputField::Kind::Text, kLongestEmail), submit);
}

Handle<InputField> AddPasswordInput(Widget form, std::string name, const Action& submit) {
    const Widget row = AddInputRow(form, "icons/key");
    return Submitting(row.Input(std::move(name), "account.password", InputField::Kind::Password, kLongestPassword),
                      submit);
}

Handle<InputField> AddNameInput(Widget form, std::string name, const Action& submit) {
    const Widget row = AddInputRow(form, "icons/user");
    return Submitting(row.Input(std::move(name), "profile.name", InputField::Kind::Text, kLongestPlayerName), submit);
}

}  // namespace pelmora
