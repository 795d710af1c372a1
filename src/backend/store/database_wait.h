#pragma once

#include "engine/scene/task.h"
#include "ui/kit/widget.h"

namespace pelmora {

/// A screen's waiting panel for the player store. After a failure it stays until its stop button is pressed, but says
/// so in place of the turning ball.
class DatabaseWait final : public Component {
public:
    /// Hidden, over whatever `parent` holds so far.
    static DatabaseWait& AddTo(Widget parent, const Action& stop);

    void Show();
    void ShowFailure();
    void Hide() { SetActive(false); }
    bool IsShown() const { return Owner().IsActive(); }
    /// What the stop button does: hides the panel and gives up whatever the store is doing.
    void Stop();

    /// Whether the work succeeded; the panel shows it if not.
    template <class Result>
    Task<bool> Watch(Task<Result> work) {
        const bool succeeded = co_await Succeeds(work);
        if (!succeeded) ShowFailure();
        co_return succeeded;
    }

private:
    Handle<Object> m_Waiting, m_Failed;
};

}  // namespace pelmora
