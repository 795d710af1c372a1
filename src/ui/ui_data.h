#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/prelude.h"
#include "engine/core/curve.h"
#include "engine/render/picture.h"
#include "engine/scene/templates.h"

namespace pelmora {

/// The dialogs' texts by number.
struct UITextContents {
    /// Text ids.
    std::vector<std::string> m_Messages;

    UITextContents();
};

/// The dialogs' pictures by number.
struct UIGraphicContents {
    std::vector<Picture> m_Graphics;
    std::map<std::string, Picture> d_Graphics;

    UIGraphicContents();
};

struct UIData {
    /// Every screen, dialog and pop-up, by the name it is opened with.
    Templates m_UIPrefabs;
    /// Elements that screens instantiate themselves.
    std::vector<Template> m_UIElementsPrefabs;
    std::map<std::string, Template> m_UIPrefabList;
    UIGraphicContents& m_UIGraphicContents = Shared<UIGraphicContents>();
    UITextContents& m_UITextContentsContents = Shared<UITextContents>();
    /// The easing of moving in and of growing in.
    Curve m_AnimInCurve_1, m_AnimInCurve_2;
    bool m_UseOverrideTab = false;
    int m_OverrideTabNum = 0;

    UIData();
};

/// The numbered message in the current language.
const std::string& MessageText(int number);
Picture MessagePicture(int number);

}  // namespace pelmora
