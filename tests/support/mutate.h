/*
 * Makes fuzzing input by picking one of the samples and applying random edits, each of which cuts,
 * overwrites, splices in awkward text or inserts another sample.
 */
#pragma once

#include <random>
#include <string>
#include <vector>

namespace pelmora::test {

/// For fuzzing: one of the samples, as it is half of the time and otherwise damaged in a few places.
inline std::string Mutated(const std::vector<std::string>& samples, std::mt19937& random) {
    // The braces around the zero character make a text of one zero byte, where a plain literal
    // would end at it and be empty.
    static const std::vector<std::string> kTroublemakers = {"*",          "%",      "x",    ".",    "-",   "\"",
                                                            "\\",         ",",      "null", "[[[[", "{}",  "-1",
                                                            "2147483648", "1E+999", "NaN",  "\xff", {'\0'}};
    // Divides by the size of the list, so there must be at least one sample.
    const auto any = [&](const std::vector<std::string>& texts) { return texts[random() % texts.size()]; };

    std::string text = any(samples);
    while (random() % 2) {
        // May equal the size, which resize, replace and insert all accept as the end of the text.
        const std::size_t at = random() % (text.size() + 1);
        const std::size_t length = random() % 4;
        switch (random() % 4) {
            case 0: text.resize(at); break;
            // Lengths 1 and 3 become one random byte, 2 deletes two bytes and 0 changes nothing.
            case 1: text.replace(at, length, length % 2, static_cast<char>(random())); break;
            case 2: text.replace(at, length, any(kTroublemakers)); break;
            default: text.insert(at, any(samples));
        }
    }
    return text;
}

}  // namespace pelmora::test
