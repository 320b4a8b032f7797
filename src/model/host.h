#pragma once

// What the core cannot do itself it asks of its host: each front end implements this port,
// and tests implement it with a recording fake.

#include "model/types.h"

#include <string>
#include <vector>

namespace tilvora {

// What the tutorial's pointer is aimed at, so that a host with real widgets can place the
// pointer from their real screen positions instead of the fixed design frame.
struct PointerAim {
    enum class Kind {
        Glide,   // on the way from `from` to the card, `progress` (0..1] of the way
        Away,    // pushed off the card into the screen's bottom-right corner
        OnCard,  // back on the card
    };
    Kind kind = Kind::Glide;
    double progress = 1.0;
    // Else from where the previous glide left the pointer: on the number of `fromSlot` as it
    // lay in the hand then (that card has been laid since).
    bool fromNextButton = true;
    int fromSlot = -1;
    bool fromTopNumber = true;
    int slot = 0;           // the demonstrated card
    bool topNumber = true;  // aimed at its top number, else at its bottom number
};

class Host {
public:
    virtual ~Host() = default;

    // A modal message with one OK button showing `text`; returns when it has been answered.
    // `message` says which message it is, for a host that must tell them apart.
    virtual void showMessage(MessageId message, const std::string& text) = 0;

    // The turn timer jam: the host calls Controller::tick() every interval while it runs.
    virtual void startTimer(int intervalMs) = 0;
    virtual void stopTimer() = 0;

    // Place the mouse pointer at screen pixel (x, y), computed with the fixed frame of the
    // maximized design layout; `aim` tells what the position stands for.
    virtual void setPointer(int x, int y, const PointerAim& aim) = 0;

    // Open an http or https address in the user's browser.
    virtual void openUrl(const std::string& url) = 0;

    // End the program.
    virtual void quit() = 0;

    // A hint that a card glides along `path` (design twips, first point its old place) to
    // the place the model already holds, so that the desktop game can animate it.
    virtual void cardGlides(int slot, const std::vector<TwipPoint>& path)
    {
        (void)slot;
        (void)path;
    }
    // False for a host that draws nothing: the core then spends nothing on glides.
    virtual bool showsGlides() const { return true; }
};

}  // namespace tilvora
