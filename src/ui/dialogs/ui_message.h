#pragma once

#include <vector>

#include "data/prelude.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/callback.h"

namespace pelmora {

/// What the three dialogs share: a text, a picture and one of several panels of buttons.
/// The caller sets the callbacks it cares about; a button without one just closes the dialog.
class UIMessage : public Component {
public:
    Callback<> f_Clicked_No, f_Clicked_OK, f_Clicked_Exit;
    Handle<Label> m_MessageText;
    Handle<Image> m_MessageImage;
    int m_MessageType = 0;
    std::vector<Handle<Object>> m_ButtonPanels;

    virtual void BtnClick(std::string_view btnType);
    void CloseMessage();

    /// Shows one of the template's hidden pictures, such as "MessageImageFade_2".
    void ShowPicture(std::string_view childName, Picture picture);
    /// Shows a player's face in the frame it has everywhere else.
    void ShowPortrait(Picture face);

protected:
    /// Null for a keyword that this dialog does not answer to.
    virtual const Callback<>* CallbackFor(std::string_view keyword) const;

private:
    void OnFirstFrame() override;
};

/// The dialogs that can ask yes or no.
class UIQuestion : public UIMessage {
public:
    Callback<> f_Clicked_Yes, f_Clicked_Cancel;

protected:
    const Callback<>* CallbackFor(std::string_view keyword) const override;
};

class UIMessage_A final : public UIQuestion {
public:
    enum Panel { kYesNo, kNotice, kOkCancel, kRate, kOk, kPurchase };

    void AutoCloseMessage(float time) { After(time, &UIMessage_A::CloseMessage); }
};

class UIMessage_B final : public UIMessage {
public:
    enum Panel { kWatchVideo, kNotice, kOkNo, kUpdateGame, kWatchVideoOk, kOk, kWatchVideoNo };

    Callback<> f_Clicked_WatchVideoToUnlock, f_Clicked_UpdateGame;

    void BtnClick(std::string_view btnType) override;

private:
    const Callback<>* CallbackFor(std::string_view keyword) const override;
};

class UIMessage_C final : public UIQuestion {
public:
    enum Panel { kYesNo, kConfirm, kWatchVideoNo, kOkCancel };

    Callback<> f_Clicked_WatchVideoToUnlock;

private:
    const Callback<>* CallbackFor(std::string_view keyword) const override;
};

}  // namespace pelmora
