/*
 * Opens, orders and closes the screens of a scene. The static calls that do so work through
 * m_Main, which OnCreate sets, so a UISystem must exist before they are used. Open instantiates a
 * template and records it in m_UIStack, and its callers then set the canvas order: screens count
 * up from 1 and stay below 100, dialogs count up from 100, and pop-ups get 150. RemoveUI takes a
 * screen off the stack before destroying it. Late in each frame, one veil among the active ones is
 * left visible.
 */
#include "ui/ui_system.h"

#include "engine/canvas/canvas.h"
#include "ui/dialogs/ui_message.h"
#include "ui/widgets/small_widgets.h"

namespace pelmora {
namespace {

constexpr float kPopUpSeconds = 3;
constexpr const char* kPopUpTag = "PopUp";

bool IsOpen(const Handle<Object>& screen) {
    return screen && !screen->IsDestroyed();
}

}  // namespace

void UISystem::OnCreate() {
    m_Main = this;
    auto& graphics = m_UIData.m_UIGraphicContents;
    // The contents are shared and may already be filled by an earlier UISystem, so the map is
    // built afresh.
    graphics.d_Graphics.clear();
    for (const Picture& picture : graphics.m_Graphics) {
        // Null slots have no name to file under. When pictures share a name, try_emplace keeps the
        // first.
        if (picture) graphics.d_Graphics.try_emplace(picture->name, picture);
    }
}

void UISystem::OnFirstFrame() {
    m_GeneralCanvasSize = CanvasSizeFix::ReferenceSize();
    if (!m_InitUI.empty()) ShowUI(m_InitUI);
}

void UISystem::OnLateFrame() {
    ShowTopmostVeil();
}

void UISystem::AddVeil(Element& veil) {
    if (m_Main) m_Main->m_Veils.emplace_back(veil);
}

// Later veils lie over earlier ones of the same order.
void UISystem::ShowTopmostVeil() {
    // Handles of destroyed veils test false and must go first, since the loops below use the rest
    // without a check.
    std::erase_if(m_Veils, [](const Handle<Element>& veil) { return !veil; });
    const Element* topmost = nullptr;
    int topOrder = 0;
    for (const auto& veil : m_Veils) {
        if (!veil->Owner().IsActiveInScene()) continue;
        const Canvas* canvas = veil->Owner().FindAbove<Canvas>();
        const int order = canvas ? canvas->order : 0;
        // Only a strictly lower order loses, so with orders 3, 5 and 5 the third veil is chosen.
        if (topmost && order < topOrder) continue;
        topmost = veil.Get();
        topOrder = order;
    }
    // An inactive veil gets full alpha back, so it is not left invisible from an earlier time
    // under another one.
    for (const auto& veil : m_Veils) veil->alpha = !veil->Owner().IsActiveInScene() || veil == topmost ? 1.f : 0.f;
}

Object* UISystem::Open(std::string_view name) {
    const Template* build = FindUIByName(name);
    if (!build) return nullptr;
    Object& screen = Instantiate(*build, std::string(name), Owner());
    m_LastUI = screen;
    m_UIStack.emplace_back(screen);
    return &screen;
}

Object* UISystem::ShowUI(std::string_view uiName) {
    // Done before opening, so that the new screen gets the next number: with three numbered
    // screens open they become 1 to 3 and the new one gets 4.
    if (m_Main->m_LayerOrder >= kFirstMessageOrder) m_Main->RenumberScreens();
    Object* screen = m_Main->Open(uiName);
    if (!screen) LogError("UI not found : {}", uiName);
    if (auto* canvas = screen ? screen->Find<Canvas>() : nullptr) canvas->order = m_Main->m_LayerOrder++;
    return screen;
}

Object* UISystem::ShowOnly(std::string_view uiName) {
    // An unknown name closes nothing, so the player keeps the present screens and ShowUI logs the
    // failure.
    if (FindUIByName(uiName)) {
        // Walks a copy, because RemoveUI erases from m_UIStack during the loop.
        for (const auto& screen : std::vector(m_Main->m_UIStack)) {
            if (IsOpen(screen) && screen->tag != kPopUpTag) RemoveUI(*screen);
        }
    }
    return ShowUI(uiName);
}

void UISystem::BringToFront(Object& screen) {
    auto* canvas = screen.Find<Canvas>();
    // The erase also tells whether the screen is on the stack. One that is not, or that has no
    // canvas, is left as it is.
    if (!canvas || std::erase(m_Main->m_UIStack, &screen) == 0) return;
    // Kept in opening order, so that a renumbering leaves it on top.
    m_Main->m_UIStack.emplace_back(screen);
    if (m_Main->m_LayerOrder >= kFirstMessageOrder) return m_Main->RenumberScreens();
    // Orders from 100 up belong to dialogs and pop-ups, and 0 lies outside the numbering, so such
    // a canvas keeps its order.
    if (canvas->order > 0 && canvas->order < kFirstMessageOrder) canvas->order = m_Main->m_LayerOrder++;
}

// Orders are never given back, so after a long stay in one scene a screen would come to cover the dialogs.
void UISystem::RenumberScreens() {
    // Follows the stack, so the screens opened later stay on top: orders 4, 57 and 99 become 1, 2
    // and 3, and the next screen gets 4.
    m_LayerOrder = 1;
    for (const auto& screen : m_UIStack) {
        auto* canvas = IsOpen(screen) ? screen->Find<Canvas>() : nullptr;
        if (canvas && canvas->order > 0 && canvas->order < kFirstMessageOrder) canvas->order = m_LayerOrder++;
    }
}

const Template* UISystem::FindUIByName(std::string_view uiName) {
    return Shared<UIData>().m_UIPrefabs.Find(uiName);
}

Object* UISystem::FindOpenUIByName(std::string_view uiName) {
    // When several open screens share the name, the one opened first is found.
    for (const auto& screen : m_Main->m_UIStack) {
        if (IsOpen(screen) && screen->name == uiName) return screen.Get();
    }
    return nullptr;
}

// Closes every open screen of that name. The loop ends because the other overload takes each one
// it finds off the stack.
void UISystem::RemoveUI(std::string_view uiName) {
    while (Object* screen = FindOpenUIByName(uiName)) RemoveUI(*screen);
}

void UISystem::RemoveUI(Object& screen) {
    // A screen that is not on the stack was closed before or never opened here, so a second call
    // does nothing.
    if (std::erase(m_Main->m_UIStack, &screen) == 0) return;
    if (m_Main->m_LastUI == &screen) m_Main->m_LastUI = nullptr;
    screen.Destroy();
}

// Dialog is the component that the template must carry on its root object. If it is absent, the
// new screen is closed again, so that no unfilled dialog stays open. Null means this or an unknown
// name, and unlike ShowUI it writes no log line.
template <class Dialog>
Dialog* UISystem::OpenDialog(std::string_view name, int type, std::string_view text, Picture icon) {
    Object* screen = m_Main->Open(name);
    if (!screen) return nullptr;
    auto* dialog = screen->Get<Dialog>();
    if (!dialog) {
        RemoveUI(*screen);
        return nullptr;
    }
    dialog->m_MessageText->SetText(text);
    dialog->m_MessageImage->picture = std::move(icon);
    dialog->m_MessageType = type;
    // Dialogs have their own counter, so a later dialog covers an earlier one and opening one uses
    // up no screen number.
    screen->Find<Canvas>()->order = m_Main->m_MessageLayerOrder++;
    return dialog;
}

UIMessage_A* UISystem::ShowMessage(std::string_view msgName, int msgType, std::string_view msgText, Picture msgIcon) {
    return OpenDialog<UIMessage_A>(msgName, msgType, msgText, std::move(msgIcon));
}

UIMessage_B* UISystem::ShowMessage_B(std::string_view msgName, int msgType, std::string_view msgText, Picture msgIcon) {
    return OpenDialog<UIMessage_B>(msgName, msgType, msgText, std::move(msgIcon));
}

UIMessage_C* UISystem::ShowMessage_C(std::string_view msgName, int msgType, std::string_view msgText, Picture msgIcon) {
    return OpenDialog<UIMessage_C>(msgName, msgType, msgText, std::move(msgIcon));
}

// The name must belong to a template with a canvas, since the result is used without a check.
Object& UISystem::OpenPopUp(std::string_view name) {
    const Handle<Object> popUp = ShowUI(name);
    popUp->tag = kPopUpTag;
    // Replaces the order that ShowUI has just given, so that the pop-up lies above the screens.
    popUp->Find<Canvas>()->order = kPopUpOrder;
    // Captures the handle and not a plain pointer, because the pop-up may be closed in another way
    // within the three seconds, and the handle then tests false.
    m_Main->After(kPopUpSeconds, [popUp] {
        if (popUp) RemoveUI(*popUp);
    });
    return *popUp;
}

void UISystem::ShowAmount(std::string_view name, int amount) {
    FindText(OpenPopUp(name), "text-amount")->SetNumber(amount);
}

void UISystem::ShowReward(std::string_view rewardType, int count1, int /*count2*/, std::string_view title,
                          Picture sprite) {
    // The names differ, so at most one branch runs, and an unknown type shows nothing.
    if (rewardType == "coin") ShowCoinReward(count1);
    if (rewardType == "gem") ShowGemReward(count1);
    if (rewardType == "turn") ShowAmount("TurnRewardUI", count1);
    if (rewardType == "wheel") ShowAmount("WheelRewardMsg", count1);
    if (rewardType == "upgrade") ShowUpgradeReward(std::move(sprite), title);
}

void UISystem::ShowCoinReward(int count) {
    ShowAmount("CoinRewardUI", count);
}

void UISystem::ShowGemReward(int count) {
    ShowAmount("GemRewardUI", count);
}

void UISystem::ShowCoinGemReward(int coincount, int gemcount) {
    const Object& popUp = OpenPopUp("CoinGemRewardUI");
    FindText(popUp, "coin-text-amount")->SetNumber(coincount);
    FindText(popUp, "gem-text-amount")->SetNumber(gemcount);
}

void UISystem::ShowUpgradeReward(Picture img, std::string_view title) {
    const Object& popUp = OpenPopUp("UpgradeRewardUI");
    FindText(popUp, "text-title")->SetText(title);
    FindImage(popUp, "img-icon")->picture = std::move(img);
}

}  // namespace pelmora
