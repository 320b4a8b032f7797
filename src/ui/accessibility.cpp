/*
 * Gives Qt's accessibility layer an interface for the game's own widgets. Once the factory is
 * installed, Qt hands it an object and gets back a card, label or dialog interface, or null for a
 * class not handled here. The card and label interfaces keep no state of their own: they read the
 * widget at each query, so a name, kind or property set on it shows in the next answer. An
 * announcement is a name set on the widget, followed by two events.
 */
#include "ui/accessibility.h"

#include "ui/card_panel.h"
#include "ui/info_window.h"
#include "ui/link_label.h"
#include "ui/review_window.h"
#include "ui/statistics_window.h"
#include "ui/text_label.h"

#include <QAccessibleWidget>

namespace tilvora::ui {

namespace {

constexpr char kAnnouncer[] = "tilvoraAnnouncer";

class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(TextLabel* label, QAccessible::Role role)
        : QAccessibleWidget(label, role)
    {
        // Objects connected to the link's click are reported as controlled by it.
        if (role == QAccessible::Link)
            addControllingSignal(QStringLiteral("clicked()"));
    }

    QAccessible::Role role() const override
    {
        // Read at each query, so makeAnnouncer also works on a label whose interface already
        // exists. A label without the property gives an invalid variant, which counts as false.
        return widget()->property(kAnnouncer).toBool() ? QAccessible::Notification
                                                       : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text kind) const override
    {
        // A name set on the widget wins; only without one is the label's shown text spoken.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const TextLabel*>(widget())->shownText().trimmed();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        return role() == QAccessible::Link ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& action) override
    {
        // The cast holds because the factory gives the Link role to a LinkLabel alone.
        if (action == pressAction() && role() == QAccessible::Link)
            emit static_cast<LinkLabel*>(widget())->clicked();
    }
};

class CardAccessible : public QAccessibleWidget {
public:
    explicit CardAccessible(CardPanel* card) : QAccessibleWidget(card, QAccessible::Graphic) {}

    QAccessible::Role role() const override
    {
        return card()->inPlayersHand() ? QAccessible::Button : QAccessible::Graphic;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // The panel's focus policy is NoFocus, so Qt's own state would not call a card of the hand
        // focusable.
        if (card()->inPlayersHand()) {
            state.focusable = true;
            state.selectable = true;
        }
        if (card()->isSelected()) {
            // The hand's keyboard focus: the key holder takes the keys, the card shows it.
            state.selected = true;
            state.focused = true;
        }
        return state;
    }

    // The numbers are the card's name, and a covered card's are nobody's business.
    int childCount() const override { return 0; }
    // These agree with the count of 0; with no child at a point, a hit on a number label resolves
    // to the card itself.
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override
    {
        return card()->inPlayersHand() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& action) override
    {
        // A press takes the same path as a double-click with the mouse, the signal carrying the
        // slot.
        if (action == pressAction() && card()->inPlayersHand())
            emit card()->doubleClicked(card()->slot());
    }

private:
    CardPanel* card() const { return static_cast<CardPanel*>(widget()); }
};

QAccessibleInterface* gameWidgetAccessible(const QString&, QObject* object)
{
    if (auto* card = qobject_cast<CardPanel*>(object))
        return new CardAccessible(card);
    // Must come before the TextLabel test: a LinkLabel is a TextLabel too and would end up as
    // static text.
    if (auto* link = qobject_cast<LinkLabel*>(object))
        return new LabelAccessible(link, QAccessible::Link);
    if (auto* label = qobject_cast<TextLabel*>(object))
        return new LabelAccessible(label, QAccessible::StaticText);
    if (qobject_cast<InfoWindow*>(object) || qobject_cast<StatisticsWindow*>(object)
        || qobject_cast<ReviewWindow*>(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    // Null sends Qt on to its other factories and its own interfaces.
    return nullptr;
}

}  // namespace

void setSpokenName(QWidget* widget, const QString& name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void setSpokenDescription(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

void makeAnnouncer(QWidget* label)
{
    label->setProperty(kAnnouncer, true);
}

void announce(QWidget* announcer, const QString& words)
{
    // Repeated words leave the name as it is, yet both events below still go out. Empty words only
    // clear the name.
    setSpokenName(announcer, words);
    if (words.isEmpty())
        return;
    QAccessibleEvent alert(announcer, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    // Qt 6.4 passes no alert on to AT-SPI, and it has no announcement of its own; a screen
    // reader there speaks a notification when it shows, so the announcer shows again.
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void installAccessibility()
{
    // The initialiser runs on the first call only.
    static const bool installed = [] {
        QAccessible::installFactory(gameWidgetAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace tilvora::ui
