/*
 * Builds the window for trying dialogs, whose main button asks a question through BtnShowMSG1,
 * while Btn_No, given to the window itself, removes the screen.
 */
#include "leftovers/probes.h"
#include "ui/kit/frames.h"

namespace pelmora {

void BuildTestUI_A(Object& root) {
    auto& ui = root.Add<TestUI_A>();
    const Widget window =
        Window(Screen(root), "dialog-test.title", Style::Compete, {760, kAuto}, ON_TAP(ui, Btn_No)).body;
    const Widget picture = window.Stack();
    picture.Rays(420);
    picture.Icon("icons/chat", 210).Float();
    window.Sentence("dialog-test.hint", 34);
    window.Button(ON_TAP(ui, BtnShowMSG1), Style::Main, "dialog-test.ask").Shortcut(Key::Enter);
}

}  // namespace pelmora
