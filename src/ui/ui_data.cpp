/*
 * Loads the dialogs' text ids and pictures and two easing curves from JSON assets, and looks
 * messages up by number. A number gives an id, OfferTextId fits the id to the device, and Localize
 * finds its text at the time of the call, so a language switch needs no reload.
 */
#include "ui/ui_data.h"

#include "engine/core/data_file.h"
#include "ui/localization/offers.h"
#include "ui/localization/texts.h"

namespace pelmora {
namespace {

constexpr std::string_view kMessagesFile = "ui/messages.json";
/// The screens ask for numbers below these.
constexpr int kLeastTexts = 86, kLeastPictures = 50;

}  // namespace

UITextContents::UITextContents() {
    const DataNode texts = DataNode::LoadAsset(kMessagesFile)["texts"];
    // The file holds a count here and not a list: 86 makes the ids "message.0" to "message.85".
    const int count = texts.Int();
    if (count < kLeastTexts) texts.Fail(fmt::format("expected at least {}", kLeastTexts));
    for (int number = 0; number < count; ++number) m_Messages.push_back(fmt::format("message.{}", number));
}

UIGraphicContents::UIGraphicContents() {
    const DataNode pictures = DataNode::LoadAsset(kMessagesFile)["pictures"];
    // An empty name still takes a place, as a null picture, so that the numbers after it do not
    // shift.
    for (const auto& name : pictures.Items()) m_Graphics.push_back(name.Text().empty() ? nullptr : ReadPicture(name));
    if (std::ssize(m_Graphics) < kLeastPictures) pictures.Fail(fmt::format("expected at least {}", kLeastPictures));
}

UIData::UIData() {
    const auto curves = DataNode::LoadAsset("ui/curves.json");
    m_AnimInCurve_1 = curves["m_AnimInCurve_1"].Easing();
    m_AnimInCurve_2 = curves["m_AnimInCurve_2"].Easing();
}

const std::string& MessageText(int number) {
    // at() throws for a number outside the list, a negative one included.
    return Localize(OfferTextId(Shared<UITextContents>().m_Messages.at(number)));
}

Picture MessagePicture(int number) {
    return Shared<UIGraphicContents>().m_Graphics.at(number);
}

}  // namespace pelmora
