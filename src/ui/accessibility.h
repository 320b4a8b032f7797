#pragma once

// What a screen reader finds in the game's windows. Qt names its own buttons, menus and
// windows; the game's drawn elements get their roles here: a label is static text (a link for
// the home page's, a notification for the announcers), a card of the hand a button, any other
// card a picture with no children (a covered card keeps its numbers to itself), the secondary
// windows dialogs. Their names are
// the core's words (model/accessible_texts.h), set by whoever renders them.

class QString;
class QWidget;

namespace tilvora::ui {

// Makes Qt ask this module for the game's widgets; once is enough, later calls do nothing.
void installAccessibility();

// The widget's accessible name or description, set only when it changes: Qt tells a screen
// reader of every call, changed or not.
void setSpokenName(QWidget* widget, const QString& name);
void setSpokenDescription(QWidget* widget, const QString& description);

// Makes a label a speaker of announcements, which a screen reader presents as a notification.
void makeAnnouncer(QWidget* label);

// Has the announcer say words: its name becomes them, and a screen reader is told at once.
void announce(QWidget* announcer, const QString& words);

}  // namespace tilvora::ui
