/*
 * Feeds bad JSON to DataNode and expects a DataError that names the file and the path to the field
 * at fault, such as .kits[0].price.
 */
#include "engine/core/data_file.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataFile, ABadValueNamesItsFileAndField) {
    const auto file =
        DataNode::Parse(R"({"kits": [{"price": "free", "tint": "#12345", "big": 4000000000}]})", "a.json");
    const auto kit = file["kits"].Items()[0];

    EXPECT_THAT([&] { kit["price"].Int(); }, ThrowsMessage<DataError>(HasSubstr("a.json: .kits[0].price: expected")));
    EXPECT_THAT([&] { kit["title"]; }, ThrowsMessage<DataError>(HasSubstr(".kits[0]: the field \"title\" is missing")));
    EXPECT_THROW(kit["tint"].Colour(), DataError);
    // 4000000000 is a whole number but above 2147483647, so it must be refused rather than
    // wrapped.
    EXPECT_THROW(kit["big"].Int(), DataError);
    EXPECT_THAT([] { DataNode::Parse("{", "b.json"); }, ThrowsMessage<DataError>(HasSubstr("b.json: not valid JSON")));
}

}  // namespace
}  // namespace engine
