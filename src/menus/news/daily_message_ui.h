#pragma once

#include <string>

#include "data/data_storage.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace pelmora {

/// The operator's message of the day. Its type decides where accepting it leads.
class DailyMessageUI final : public Component {
public:
    std::string m_MessageType;
    Handle<Image> m_MessageImage;
    Handle<Label> m_MessageText;
    /// Stands in while the message has no picture of its own.
    Handle<Image> m_TypeImage;
    Handle<Object> m_AcceptButton;

    void BtnAccept();
    void BtnCancel();

private:
    void OnFirstFrame() override { ShowMessage(); }
    void OnFrame() override { ShowMessage(); }
    void ShowMessage();

    DataStorage& m_DataStorage = Shared<DataStorage>();
};

void BuildDailyMessageUI(Object& root);

}  // namespace pelmora
