/*
 * Builds the message window from a poster, a sheet of text and a row of two buttons, and stores in
 * DailyMessageUI the handles that ShowMessage fills.
 */
#include "engine/render/particle_emitter.h"
#include "menus/news/daily_message_ui.h"
#include "ui/kit/frames.h"
#include "ui/localization/texts.h"

namespace pelmora {

void BuildDailyMessageUI(Object& root) {
    auto& ui = root.Add<DailyMessageUI>();
    const Widget window = Window(Screen(root), "news.title", Style::Compete, {980, kAuto}, ON_TAP(ui, BtnCancel)).body;

    const Widget poster = window.Panel(Surface::Well).Size(kFill, 330).Padding(10);
    // The rays are 1300 across and the poster is only 330 high, so without clipping they would
    // spill over the window.
    poster.As<Element>().clips = true;
    poster.Rays(1300, theme::kBlue.WithAlpha(0.8f));
    AddParticles(poster.Owner(), "glitter");
    ui.m_TypeImage = poster.Icon("messages/coach", 260).Float();
    ui.m_MessageImage = poster.Image("").Fill();

    const Widget sheet = window.Panel(Surface::Paper).Size(kFill, 160).Padding(32, 12, 32, 18);
    ui.m_MessageText = sheet.Sentence("", 34).Tint(theme::kInk);
    ui.m_MessageText->SetText(Localize("news.none"));

    const Widget buttons = window.Row(24);
    // Hidden until ShowMessage finds a destination for the message's type.
    ui.m_AcceptButton = buttons.Button(ON_TAP(ui, BtnAccept), Style::Main, "news.go").MinSize(340, 0).Shown(false);
    buttons.Button(ON_TAP(ui, BtnCancel), Style::Dark, "news.close");
}

}  // namespace pelmora
