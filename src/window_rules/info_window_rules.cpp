#include "window_rules/info_window_rules.h"

#include "model/layout.h"

namespace tilvora {

InfoWindowRules::InfoWindowRules(GameState& state, WindowModel& model, Effects& effects,
                                 const AppInfo& app)
    : Subsystem(state, model, effects), m_app(app)
{
}

void InfoWindowRules::ShowTips()
{
    InfoWindowView& window = m_model.infoWindow;
    window.place = layout::kTipsWindowPlace;
    window.placeAgain();  // in the corner every time, even where it already is
    window.showTips(InfoMode::Tips, m_state.tipText);
}

void InfoWindowRules::ShowAbout()
{
    InfoWindowView& window = m_model.infoWindow;
    // The About box stays where the window is, or was last, unless it starts afresh.
    if (!window.shown && window.fresh)
        window.placeAgain();
    window.fresh = false;
    window.shown = true;
    window.mode = InfoMode::About;
    window.bodyShown = false;
    window.heading = creditLine(m_app);
    window.title = texts::tr(texts::kAboutTitle);
    window.okShown = false;
}

void InfoWindowRules::closeInfo()
{
    // The next use starts from the design state, at the design place.
    InfoWindowView& window = m_model.infoWindow;
    const int placement = window.placement;
    window = InfoWindowView{};
    window.placement = placement;
}

void InfoWindowRules::OpenHomePage()
{
    if (isWebAddress(m_app.homePage))
        m_effects.openUrl(m_app.homePage);
}

}  // namespace tilvora
