#pragma once

#include <optional>
#include <string_view>

namespace pelmora {

/// Reads the "x"-separated fields of a payload in turn. A field that is missing, is no number or is out of range
/// reads as 0 and spoils the whole, so read them all and then ask IsSound.
class Payload {
public:
    explicit Payload(std::string_view text) : m_Rest(text) {}

    std::string_view Word();
    int Int();
    int Int(int least, int most);
    /// Never infinite, never NaN.
    float Float();

    /// Tells of a payload that is not.
    bool IsSound() const;

private:
    template <class Number>
    Number Checked(std::optional<Number> number) {
        if (!number) m_Sound = false;
        return number.value_or(0);
    }

    std::optional<std::string_view> m_Rest;
    bool m_Sound = true;
};

}  // namespace pelmora
