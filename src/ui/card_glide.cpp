/*
 * Moves any number of cards with one shared timer: each tick advances every glide and signals its
 * slot, and placeOf then gives the point to draw, dropping a glide that the model has overtaken.
 */
#include "ui/card_glide.h"

#include "model/layout.h"

namespace tilvora::ui {

CardGlides::CardGlides(QObject* parent) : QObject(parent)
{
    m_timer.setInterval(layout::kGlideStepInterval);
    connect(&m_timer, &QTimer::timeout, this, &CardGlides::advance);
}

void CardGlides::start(int slot, const std::vector<TwipPoint>& path, TwipPoint final)
{
    if (path.empty())
        return;
    m_glides[slot] = Glide{path, final, 0};
    m_timer.start();
}

TwipPoint CardGlides::placeOf(int slot, const CardView& view)
{
    if (auto it = m_glides.find(slot); it != m_glides.end()) {
        if (it->second.final == view.place && view.shown)
            return it->second.path[it->second.step];
        m_glides.erase(it);
    }
    return view.place;
}

void CardGlides::stop()
{
    m_timer.stop();
}

void CardGlides::advance()
{
    for (auto it = m_glides.begin(); it != m_glides.end();) {
        Glide& glide = it->second;
        const int slot = it->first;
        // A path of three points shows points 0, 1 and 2; the third tick erases the glide before
        // signalling, so placeOf then answers with the model's place.
        if (++glide.step >= glide.path.size())
            it = m_glides.erase(it);
        else
            ++it;
        emit stepped(slot);
    }
    if (m_glides.empty())
        m_timer.stop();
}

}  // namespace tilvora::ui
