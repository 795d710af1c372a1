/*
 * Holds the working code of small components that hide an object on a press, fit an element to the
 * screen's shape, or swap one shown object for another.
 */
#include "ui/widgets/small_widgets.h"

#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace pelmora {

void DestroyOnClick::OnFrame() {
    for (const Pointer& pointer : Shared<Input>().Pointers()) {
        // A finger counts by merely being down, but the mouse only in the frame when its press
        // begins.
        if (pointer.id != kMousePointer || pointer.began) SetActive(false);
    }
}

Vec2 CanvasSizeFix::ReferenceSize() {
    // A 1920 by 1080 screen gives 1920 / 1080 * 900 = 1600 units of width.
    return {ScreenSize().x / ScreenSize().y * Canvas::kReferenceSize.y, Canvas::kReferenceSize.y};
}

void CanvasSizeFix::Fit() {
    if (auto* element = Owner().Get<Element>()) element->layout.size = ReferenceSize();
}

void AnimObjectControl::CreateObject(const Template& obj) {
    if (m_CurrentObj) m_CurrentObj->Destroy();
    m_CurrentObj = Instantiate(obj, "shown", Owner());
}

}  // namespace pelmora
