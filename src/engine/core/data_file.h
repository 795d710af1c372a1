#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/curve.h"
#include "engine/core/math.h"

namespace engine {

/// A file that cannot be used. The message names the file and the field.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The path of a baked asset, such as AssetPath("catalogue/kits.json").
std::string AssetPath(std::string_view relative);

/// A value in a JSON file that knows where it came from. Every read is checked and throws a DataError.
class DataNode {
public:
    static DataNode Load(const std::string& path);
    static DataNode LoadAsset(std::string_view relative) { return Load(AssetPath(relative)); }
    static DataNode Parse(std::string_view text, std::string source);

    bool Has(std::string_view field) const;
    DataNode operator[](std::string_view field) const;
    std::vector<DataNode> Items() const;
    std::vector<DataNode> Items(std::size_t expectedCount) const;
    std::vector<std::pair<std::string, DataNode>> Fields() const;

    bool IsText() const;
    bool Bool() const;
    int Int() const;
    float Float() const;
    std::string Text() const;
    Vec2 Vector() const;   ///< [x, y]
    Color Colour() const;  ///< "#rrggbb" or "#rrggbbaa"
    Curve Easing() const;  ///< [[time, value, slope], ...]

    bool BoolOr(std::string_view field, bool fallback) const { return Has(field) ? (*this)[field].Bool() : fallback; }
    int IntOr(std::string_view field, int fallback) const { return Has(field) ? (*this)[field].Int() : fallback; }
    float FloatOr(std::string_view field, float fallback) const;
    std::string TextOr(std::string_view field, std::string_view fallback) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    DataNode(std::shared_ptr<const Document> document, const nlohmann::json& value);
    DataNode Child(const nlohmann::json& value) const { return {m_Document, value}; }
    /// The way from the top of the file, sought only when something is wrong with the value.
    std::string Where() const;

    std::shared_ptr<const Document> m_Document;
    const nlohmann::json* m_Value;
};

}  // namespace engine
