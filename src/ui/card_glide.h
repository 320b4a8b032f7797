#pragma once

// The card glide: a laid card shown on its way along the core's path to the place that the
// model already holds, one step of the path each tick.

#include "model/types.h"
#include "model/window_model.h"

#include <QObject>
#include <QTimer>

#include <map>
#include <vector>

namespace tilvora::ui {

class CardGlides final : public QObject {
    Q_OBJECT

public:
    explicit CardGlides(QObject* parent = nullptr);

    // Show `slot` gliding along `path` (design twips, first point its old place) to `final`.
    void start(int slot, const std::vector<TwipPoint>& path, TwipPoint final);
    // Where the card shows now: on its way while the model still holds the glide's end and
    // shows the card, else at the model's place (anything else ends the glide).
    TwipPoint placeOf(int slot, const CardView& view);
    void stop();

    bool isGliding() const { return !m_glides.empty(); }
    bool isGliding(int slot) const { return m_glides.contains(slot); }

signals:
    // The card has moved one step, or arrived.
    void stepped(int slot);

private:
    struct Glide {
        std::vector<TwipPoint> path;
        TwipPoint final;
        std::size_t step = 0;
    };

    void advance();

    std::map<int, Glide> m_glides;
    QTimer m_timer;
};

}  // namespace tilvora::ui
