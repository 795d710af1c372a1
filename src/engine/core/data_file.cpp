/*
 * Reads JSON through nodes that check what they are asked for. Load hands a file's text to Parse,
 * which puts the parsed tree and its source name into one shared document. A node is a pointer
 * into that tree plus a share in its ownership, so a single node kept by a caller keeps the whole
 * document alive. A typed reader that meets the wrong kind of value ends in Fail, and only then is
 * the value's path worked out, by a search from the root.
 */
#include "engine/core/data_file.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {

std::string AssetPath(std::string_view relative) {
    // Worked out on the first call from the running program: with /opt/game/bin/run it is
    // /opt/game/assets.
    static const auto root = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return root / relative;
}

struct DataNode::Document {
    nlohmann::json root;
    std::string source;
};

namespace {

/// Appends to `way` the steps from `from` down to `sought`, if it lies there.
bool FindWay(const nlohmann::json& from, const nlohmann::json* sought, std::string& way) {
    // Compared by address, not by value, so that among equal values the right one is found.
    if (&from == sought) return true;
    const std::size_t length = way.size();
    if (from.is_array()) {
        for (std::size_t i = 0; i < from.size(); ++i) {
            way += fmt::format("[{}]", i);
            if (FindWay(from[i], sought, way)) return true;
            // Takes back the step that led nowhere before the next one is tried.
            way.resize(length);
        }
    } else if (from.is_object()) {
        for (const auto& [name, value] : from.items()) {
            way += "." + name;
            if (FindWay(value, sought, way)) return true;
            way.resize(length);
        }
    }
    return false;
}

}  // namespace

DataNode::DataNode(std::shared_ptr<const Document> document, const nlohmann::json& value)
    : m_Document(std::move(document)), m_Value(&value) {}

DataNode DataNode::Load(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw DataError(path + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.view(), path);
}

DataNode DataNode::Parse(std::string_view text, std::string source) {
    try {
        // The braces evaluate from left to right, so a failing parse throws before `source` is
        // moved from, and the handler can still name it.
        const auto document =
            std::make_shared<const Document>(Document{nlohmann::json::parse(text), std::move(source)});
        return {document, document->root};
    } catch (const nlohmann::json::exception& error) {
        throw DataError(fmt::format("{}: not valid JSON ({})", source, error.what()));
    }
}

std::string DataNode::Where() const {
    std::string way = m_Document->source + ": ";
    FindWay(m_Document->root, m_Value, way);
    return way;
}

void DataNode::Fail(std::string_view problem) const {
    const std::string where = Where();
    // At the root the way is empty and Where ends in a blank, as in "kits.json: expected a list";
    // deeper down a colon is added, as in "kits.json: .items[2]: expected a number".
    throw DataError(fmt::format("{}{}{}", where, where.ends_with(' ') ? "" : ": ", problem));
}

bool DataNode::Has(std::string_view field) const {
    return m_Value->contains(field);
}

DataNode DataNode::operator[](std::string_view field) const {
    // On a value that is not an object find gives end(), so that too is reported as a missing
    // field.
    const auto found = m_Value->find(field);
    if (found == m_Value->end()) Fail(fmt::format("the field \"{}\" is missing", field));
    return Child(*found);
}

std::vector<DataNode> DataNode::Items() const {
    if (!m_Value->is_array()) Fail("expected a list");
    std::vector<DataNode> items;
    items.reserve(m_Value->size());
    for (const auto& item : *m_Value) items.push_back(Child(item));
    return items;
}

std::vector<DataNode> DataNode::Items(std::size_t expectedCount) const {
    auto items = Items();
    if (items.size() != expectedCount) Fail(fmt::format("expected {} entries", expectedCount));
    return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Fields() const {
    if (!m_Value->is_object()) Fail("expected an object");
    std::vector<std::pair<std::string, DataNode>> fields;
    for (const auto& [name, value] : m_Value->items()) fields.emplace_back(name, Child(value));
    return fields;
}

bool DataNode::IsText() const {
    return m_Value->is_string();
}

bool DataNode::Bool() const {
    if (!m_Value->is_boolean()) Fail("expected true or false");
    return m_Value->get<bool>();
}

int DataNode::Int() const {
    // get<int> narrows silently, so the result is compared with the original: 4294967297 would
    // become 1 and is refused. 2.0 is refused as well, because it was parsed as a floating-point
    // number.
    if (!m_Value->is_number_integer() || *m_Value != m_Value->get<int>()) Fail("expected a whole number");
    return m_Value->get<int>();
}

float DataNode::Float() const {
    if (!m_Value->is_number()) Fail("expected a number");
    return m_Value->get<float>();
}

std::string DataNode::Text() const {
    if (!m_Value->is_string()) Fail("expected a text");
    return m_Value->get<std::string>();
}

Vec2 DataNode::Vector() const {
    const auto items = Items(2);
    return {items[0].Float(), items[1].Float()};
}

Color DataNode::Colour() const {
    const std::string text = Text();
    const char* end = text.data() + text.size();
    std::uint32_t value = 0;
    const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#';
    // from_chars stops at the first character that is not a hex digit, so only a stop at the very
    // end proves the whole text valid.
    if (!shaped || std::from_chars(text.data() + 1, end, value, 16).ptr != end) Fail("expected a colour like #17213f");
    // With eight digits the lowest byte is the alpha: #17213f80 gives the colour 17213f and 128 /
    // 255, about 0.5.
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 255) / 255.f);
}

Curve DataNode::Easing() const {
    Curve curve;
    for (const auto& key : Items()) {
        const auto numbers = key.Items(3);
        // Curve searches its keys by time and relies on this order; two keys at the same time are
        // refused too.
        if (!curve.keys.empty() && numbers[0].Float() <= curve.keys.back().time) key.Fail("times must rise");
        curve.keys.push_back({numbers[0].Float(), numbers[1].Float(), numbers[2].Float()});
    }
    return curve;
}

float DataNode::FloatOr(std::string_view field, float fallback) const {
    // The fallback serves only an absent field; one that is present with the wrong kind of value,
    // null included, still fails.
    return Has(field) ? (*this)[field].Float() : fallback;
}

std::string DataNode::TextOr(std::string_view field, std::string_view fallback) const {
    return Has(field) ? (*this)[field].Text() : std::string(fallback);
}

}  // namespace engine
