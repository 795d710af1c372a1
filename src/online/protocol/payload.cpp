/*
 * Cuts a payload at each "x" from left to right and turns the pieces into numbers. Any failure
 * clears m_Sound, and nothing sets it again, so one IsSound after the last read covers all fields.
 */
#include "online/protocol/payload.h"

#include <cmath>

#include "data/prelude.h"
#include "engine/core/parse.h"
#include "online/protocol/frame_refusals.h"

namespace pelmora {

std::string_view Payload::Word() {
    // An empty field differs from a missing one: "3x" holds "3" and then an empty word, while "3"
    // alone has no second field, and asking for it spoils the payload.
    if (!m_Rest) m_Sound = false;
    const std::string_view rest = m_Rest.value_or("");
    const std::size_t separator = rest.find('x');
    m_Rest = separator == rest.npos ? std::nullopt : std::optional(rest.substr(separator + 1));
    return rest.substr(0, separator);
}

int Payload::Int() {
    return Checked(ParseInt(Word()));
}

int Payload::Int(int least, int most) {
    const int number = Int();
    // With a range of 0 to 1, a 7 reads as 0 and spoils the payload; it is not clamped to 1.
    return Checked(number >= least && number <= most ? std::optional(number) : std::nullopt);
}

float Payload::Float() {
    const std::string_view word = Word();
    const char* const end = word.data() + word.size();
    float number = 0;
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // The number must fill the whole word, so "1.5a" is refused although from_chars can read its
    // start.
    return Checked(error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt);
}

bool Payload::IsSound() const {
    if (!m_Sound) RefuseFrame("a frame with a field that is missing, unreadable or out of range");
    return m_Sound;
}

}  // namespace pelmora
