/*
 * Splits a URL-encoded request body into named fields and decodes both names and values. The
 * constructor does all the parsing, so an encoding error surfaces there, while Text and Number
 * only look up what it stored and refuse what a script cannot use.
 */
#include "web/form.h"

#include <algorithm>
#include <charconv>

#include "engine/core/parse.h"

namespace pelmora::server {
namespace {

// Each escape is consumed whole and its byte is not looked at again, so "a%2Bb+c" gives "a+b c". A
// cut-off escape such as "%4" leaves fewer than two digits and is refused.
std::string Decode(std::string_view encoded) {
    std::string text;
    for (std::size_t at = 0; at < encoded.size(); ++at) {
        if (encoded[at] != '%') {
            text += encoded[at] == '+' ? ' ' : encoded[at];
            continue;
        }
        const std::string_view digits = encoded.substr(at + 1, 2);
        unsigned char byte = 0;
        if (digits.size() != 2 ||
            std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr != digits.data() + 2) {
            throw Refusal(Status::BadRequest, "the form is not URL-encoded");
        }
        text += static_cast<char>(byte);
        at += digits.size();
    }
    return text;
}

}  // namespace

Form::Form(std::string_view encoded) {
    while (!encoded.empty()) {
        const std::string_view field = encoded.substr(0, encoded.find('&'));
        const std::size_t equals = field.find('=');
        // Splitting comes before decoding, so an encoded "&" or "=" stays part of its value. A
        // field without "=" is dropped, and a repeated name keeps its last value.
        if (equals != field.npos) m_Fields[Decode(field.substr(0, equals))] = Decode(field.substr(equals + 1));
        // The last field has no "&" after it, hence the limit.
        encoded.remove_prefix(std::min(field.size() + 1, encoded.size()));
    }
}

const std::string& Form::Text(const std::string& name) const {
    const auto field = m_Fields.find(name);
    if (field == m_Fields.end()) throw Refusal(Status::BadRequest, "the field " + name + " is missing");
    return field->second;
}

int Form::Number(const std::string& name) const {
    const std::optional<int> number = engine::ParseInt(Text(name));
    if (!number || *number < 0) throw Refusal(Status::BadRequest, "the field " + name + " is not a whole number");
    return *number;
}

}  // namespace pelmora::server
