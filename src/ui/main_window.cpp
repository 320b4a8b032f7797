/*
 * Puts the controller's model on screen and feeds the player's input back to it. Signals and timer
 * ticks pass through deliver, which makes one controller call, updates the background search,
 * redraws everything from the model and then runs a held menu entry if its answer is ready. Best
 * Move and the review enter through askSolver, which may hold them until the worker has an answer;
 * answers return to foundAhead through the event loop, tagged with a job number so that stale ones
 * are dropped. The widgets keep no game state of their own: the render methods overwrite them each
 * time. Once m_quitting is set, deliver, askSolver and searchAhead do nothing.
 */
#include "ui/main_window.h"

#include "model/accessible_texts.h"
#include "model/layout.h"
#include "model/texts.h"
#include "ui/accessibility.h"
#include "ui/card_glide.h"
#include "ui/card_panel.h"
#include "ui/design_font.h"
#include "ui/game_icon.h"
#include "ui/info_window.h"
#include "ui/key_holder_button.h"
#include "ui/next_button.h"
#include "ui/review_window.h"
#include "ui/scaling.h"
#include "ui/screen_panel.h"
#include "ui/statistics_window.h"
#include "ui/table_surface.h"
#include "ui/text_label.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <tuple>

namespace tilvora::ui {

namespace {

// The keys of "&New Game", "&Exit" and "HowTo&Play", the desktop's usual ones.
constexpr QKeyCombination kNewGameKey = Qt::CTRL | Qt::Key_N;
constexpr QKeyCombination kExitKey = Qt::CTRL | Qt::Key_Q;
constexpr QKeyCombination kHowToKey{Qt::Key_F1};

TextLabel* makeLabel(const layout::LabelLook& look, const QString& name, const QString& text,
                     QWidget* parent)
{
    // The parent owns the label, so nothing here or in the callers deletes it.
    auto* label = new TextLabel(look, parent);
    label->setObjectName(name);
    label->setText(text);
    return label;
}

QPushButton* makeButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    // Only the key holders take the keyboard focus; the core decides what a key does.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Geometry is worked out from the design rectangle each time, not from the widget's present one,
// so repeated changes of scale add up no rounding errors.
void placeScaled(TextLabel* label, const layout::Label& design, double factor)
{
    label->setGeometry(toPixels(design.rect, factor));
    label->setFactor(factor);
}

void placeScaled(QPushButton* button, const layout::Button& design, double factor)
{
    button->setGeometry(toPixels(design.rect, factor));
    const QFont font = designFont(layout::Face::Sans, fontPoints(design.points, factor));
    // This runs on every render, and the comparison spares the button a font change, with its new
    // layout and repaint, when the scale is the same as before.
    if (button->font() != font)
        button->setFont(font);
}

// Enter and Return 13, Esc 27, Space 32, otherwise the character typed; -1 for keys that type
// nothing (Shift, arrows, ...).
int characterCode(const QKeyEvent* event)
{
    // These keys are matched by key value first, so their codes do not depend on the text the
    // platform attaches to them, which can change with the modifiers held.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kKeyEnter;
    case Qt::Key_Escape:
        return kKeyEsc;
    case Qt::Key_Space:
        return kKeySpace;
    default:
        break;
    }
    // Only the first UTF-16 unit counts: "a" gives 97 and "A" gives 65. An empty text gives -1,
    // which forwardKey does not pass on.
    const QString text = event->text();
    return text.isEmpty() ? -1 : text.at(0).unicode();
}

// Show a secondary window and give it the keyboard. The window manager may not map it at once,
// so the activation is asked again once the event loop has run.
void showActive(QWidget* window)
{
    constexpr int kActivateAgainMs = 50;
    window->show();
    window->raise();
    window->activateWindow();
    // The window is also the timer's context object, so Qt drops the call if the window is
    // destroyed within the 50 ms. One that was hidden meanwhile, or is active already, is left
    // alone.
    QTimer::singleShot(kActivateAgainMs, window, [window] {
        if (window->isVisible() && !window->isActiveWindow()) {
            window->raise();
            window->activateWindow();
        }
    });
}

QPoint centreOnScreen(const QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// The entry's caption without its access-key mark, then its key: "HowToPlay (F1)".
QString shortcutTip(const QAction* action)
{
    QString caption = action->text();
    caption.remove(QLatin1Char('&'));
    return caption + QStringLiteral(" (") + action->shortcut().toString(QKeySequence::NativeText)
           + QLatin1Char(')');
}

}  // namespace

// Measures the primary screen without the parts the desktop reserves, such as a task bar. With no
// screen at all heightTwips keeps the default it has in ScreenMetrics.
ScreenMetrics currentScreenMetrics()
{
    ScreenMetrics metrics;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        metrics.heightTwips = screen->availableGeometry().height() * layout::kTwipsPerPixel;
    metrics.twipsPerPixelX = layout::kTwipsPerPixel;
    return metrics;
}

// The controller is handed m_host, so the host must be constructed before it. Building the window
// does not start the game: the last render shows the controller's first state, and start() sets
// things going once the window can be shown.
MainWindow::MainWindow(Storage& storage, Random& random, AppInfo app, Desktop& desktop,
                       ScreenMetrics screen, QWidget* parent)
    : QMainWindow(parent),
      m_host(*this, desktop),
      m_controller(m_host, storage, random, screen, app),
      m_homePage(QString::fromStdString(app.homePage)),
      m_glides(new CardGlides(this))
{
    installAccessibility();
    setObjectName(QStringLiteral("mejautama"));
    setWindowTitle(translated(texts::kMainTitle));
    setWindowIcon(gameIcon());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toColor(layout::kMainBack));
    setPalette(colours);

    buildMenus();
    buildTable();
    buildScreenPanel();

    // A step of a glide moves just the one card. It bypasses deliver, so it neither redraws the
    // table nor drops a held tick or menu entry.
    connect(m_glides, &CardGlides::stepped, this, &MainWindow::placeCard);

    render();
}

// The worker's callback captures this window, so the worker is destroyed by hand here, while the
// members it leads to still exist, instead of being left to their own destruction.
MainWindow::~MainWindow()
{
    m_host.stopTimer();
    // A search under way ends within one position's solving time; an answer already queued
    // dies with the window.
    m_worker.reset();
}

void MainWindow::start()
{
    // Restored from maximized, the window still holds the whole table.
    const double factor = m_controller.screenFactor();
    // The key catcher's left and top edges serve as the table's width and height here, with the
    // menu bar's height added below. Moving the key catcher in the layout therefore also changes
    // the restored size of the window.
    resize(toPixels(layout::kKeyCatcher.left, factor),
           toPixels(layout::kKeyCatcher.top, factor) + menuBar()->sizeHint().height());
    showMaximized();
    // The constructor's render could not give any key holder the focus, because isVisible() is
    // false for children of a hidden window. This one, after showMaximized, can.
    render();
    // Called directly and not through deliver, so the search and the redraw that deliver would
    // have added follow by hand.
    m_controller.start();
    searchAhead();
    render();
}

// ---- Building --------------------------------------------------------------------------

QAction* MainWindow::menuEntry(QMenu* menu, std::string_view caption, MenuCommand command,
                               const char* name)
{
    QAction* action = menu->addAction(translated(caption));
    action->setObjectName(QString::fromLatin1(name));
    // The command is captured by value, since the slot runs long after this method has returned.
    // Entries made here reach the controller at once; those that may need a search first are
    // connected to askSolver instead.
    connect(action, &QAction::triggered, this,
            [this, command] { deliver([this, command] { m_controller.menu(command); }); });
    return action;
}

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();

    m_fileMenu = bar->addMenu(translated(texts::kMenuFile));
    m_fileMenu->menuAction()->setObjectName(QStringLiteral("file"));
    QMenu* playerLevel = m_fileMenu->addMenu(translated(texts::kMenuPlayerLevel));
    m_playerLevel[0] =
        menuEntry(playerLevel, texts::kMenuPlayerLevel1, MenuCommand::PlayerLevel1, "pl1");
    m_playerLevel[1] =
        menuEntry(playerLevel, texts::kMenuPlayerLevel2, MenuCommand::PlayerLevel2, "pl2");
    QMenu* computerLevel = m_fileMenu->addMenu(translated(texts::kMenuComputerLevel));
    m_computerLevel[0] =
        menuEntry(computerLevel, texts::kMenuComputerLevel1, MenuCommand::ComputerLevel1, "cl1");
    m_computerLevel[1] =
        menuEntry(computerLevel, texts::kMenuComputerLevel2, MenuCommand::ComputerLevel2, "cl2");
    m_computerLevel[2] =
        menuEntry(computerLevel, texts::kMenuComputerLevel3, MenuCommand::ComputerLevel3, "cl3");
    // Qt flips a checkable entry's mark by itself when it is chosen. The render that follows sets
    // all five marks from the model again, so a level the core refuses does not stay marked.
    for (QAction* level : {m_playerLevel[0], m_playerLevel[1], m_computerLevel[0],
                           m_computerLevel[1], m_computerLevel[2]})
        level->setCheckable(true);
    m_newGame = menuEntry(m_fileMenu, texts::kMenuNewGame, MenuCommand::NewGame, "rg");
    menuEntry(m_fileMenu, texts::kMenuStatistics, MenuCommand::Statistics, "stat");
    m_exit = menuEntry(m_fileMenu, texts::kMenuExit, MenuCommand::Exit, "exit");

    QMenu* help = bar->addMenu(translated(texts::kMenuHelp));
    help->menuAction()->setObjectName(QStringLiteral("help"));
    menuEntry(help, texts::kMenuAbout, MenuCommand::About, "author");
    menuEntry(help, texts::kMenuTips, MenuCommand::Tips, "tips");
    menuEntry(help, texts::kMenuHomepage, MenuCommand::Homepage, "go");
    m_helpScreen = menuEntry(help, texts::kMenuScreen, MenuCommand::HelpScreen, "helpscr");
    for (const auto& [caption, command, name] :
         {std::tuple(texts::kMenuBestMove, MenuCommand::BestMove, "bestmove"),
          std::tuple(texts::kMenuReview, MenuCommand::Review, "review")}) {
        QAction* entry = help->addAction(translated(caption));
        entry->setObjectName(QString::fromLatin1(name));
        // The init-capture is needed because a structured binding cannot be captured by its plain
        // name before C++20.
        connect(entry, &QAction::triggered, this,
                [this, command = command] { askSolver(command); });
    }
    // The player is on the way to Best Move or the review: the worker sets out first.
    connect(help, &QMenu::aboutToShow, this, [this] {
        if (m_quitting)
            return;
        // The flag outlasts the menu: closing it without a choice leaves the advice search wanted
        // until the next event of the player's clears it in deliver.
        m_adviceAsked = true;
        searchAhead();
    });

    // Two commands on the menu bar itself.
    m_screen = bar->addAction(translated(texts::kMenuScreen));
    m_screen->setObjectName(QStringLiteral("scr"));
    connect(m_screen, &QAction::triggered, this,
            [this] { deliver([this] { m_controller.menu(MenuCommand::Screen); }); });
    m_howTo = bar->addAction(translated(texts::kMenuHowTo));
    m_howTo->setObjectName(QStringLiteral("how"));
    connect(m_howTo, &QAction::triggered, this,
            [this] { deliver([this] { m_controller.menu(MenuCommand::HowTo); }); });

    // Keys for three entries, beside the access keys. Each triggers its entry, so the core
    // refuses it where it refuses the entry; Qt triggers none for a disabled entry or menu, nor
    // while another window is active. The keys are spelled out: QKeySequence::Quit has no
    // binding under some platform themes.
    m_newGame->setShortcut(kNewGameKey);
    m_exit->setShortcut(kExitKey);
    m_howTo->setShortcut(kHowToKey);
    // A menu bar shows no shortcut beside its own entries, nor their tooltips: the window
    // shows this one's, which names the key, when the pointer rests on it.
    m_howTo->setToolTip(shortcutTip(m_howTo));
    bar->installEventFilter(this);
}

// Creates the widgets of the table once; rendering only changes them. Those that scale with the
// table get no geometry here, as renderTable and renderCards place them. The Discard button, the
// key catcher and the tutorial's controls are placed here at factor 1.0 and nowhere else, so they
// keep their size and place at every scale.
void MainWindow::buildTable()
{
    using namespace layout;
    m_surface = new TableSurface(this);
    setCentralWidget(m_surface);

    // The order must match the counts in renderTable: index 0 is the computer's remaining cards, 1
    // the player's, 2 the computer's passes, 3 the player's. Sizing the array by the layout's
    // makes a surplus caption a compile error, but a missing one would silently be empty.
    const std::string_view counterCaptions[std::size(kCounterCaption)] = {
        texts::kRestOfCard, texts::kRestOfCard, texts::kNoOfPass, texts::kNoOfPass};
    for (int i = 0; i < std::ssize(kCounterCaption); ++i) {
        m_counterCaptions[i] =
            makeLabel(kCounterCaption[i].look, QStringLiteral("Label1(%1)").arg(i),
                      translated(counterCaptions[i]), m_surface);
        m_counters[i] =
            makeLabel(kCounter[i].look, QStringLiteral("sisa(%1)").arg(i), QString(), m_surface);
    }
    const std::string_view handCaptions[std::size(kHandCaption)] = {texts::kComputersCards,
                                                                    texts::kYourCards};
    for (int i = 0; i < std::ssize(kHandCaption); ++i) {
        m_handCaptions[i] = makeLabel(kHandCaption[i].look, QStringLiteral("Label7(%1)").arg(i),
                                      translated(handCaptions[i]), m_surface);
    }

    // Each slot keeps its panel for the life of the window. Slot numbers index m_cards,
    // state.cards and model.cards alike, so the three must stay in step.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        auto* card = new CardPanel(slot, m_surface);
        card->hide();
        connect(card, &CardPanel::doubleClicked, this,
                [this](int s) { deliver([this, s] { m_controller.doubleClick(s); }); });
        m_cards[static_cast<std::size_t>(slot)] = card;
    }

    m_banner = makeLabel(kBanner.look, QStringLiteral("tanda"), QString(), m_surface);
    m_banner->hide();
    makeAnnouncer(m_banner);
    // Indexes 0 to 2 are fixed captions. The texts of 3, 4 and 5 only fill the places until
    // renderTable writes the two hand sums and the result line over them.
    const std::string_view endTexts[std::size(kEndLabel)] = {texts::kDeadlock,    texts::kYouHave,
                                                             texts::kComputerHas, texts::kNoCount,
                                                             texts::kNoCount,     texts::kDeadlock};
    for (int i = 0; i < std::ssize(kEndLabel); ++i) {
        m_endLabels[i] = makeLabel(kEndLabel[i].look, QStringLiteral("akhir(%1)").arg(i),
                                   translated(endTexts[i]), m_surface);
        m_endLabels[i]->hide();
    }
    makeAnnouncer(m_endLabels[5]);

    m_right = makeButton(QStringLiteral("kanan"), translated(texts::kRightTop), m_surface);
    m_left = makeButton(QStringLiteral("kiri"), translated(texts::kLeftBottom), m_surface);
    m_cancel = makeButton(QStringLiteral("canc"), translated(texts::kCancel), m_surface);
    for (QPushButton* button : {m_right, m_left, m_cancel})
        button->hide();
    forward(m_right, &QPushButton::clicked, &Controller::clickRight);
    forward(m_left, &QPushButton::clicked, &Controller::clickLeft);
    forward(m_cancel, &QPushButton::clicked, &Controller::clickCancel);

    m_discard = new KeyHolderButton(translated(texts::kDiscard), m_surface);
    m_discard->setObjectName(QStringLiteral("mulai"));
    m_discard->setGeometry(toPixels(kDiscardButton, 1.0));
    m_keyCatcher = new KeyHolderButton(QString(), m_surface);
    m_keyCatcher->setObjectName(QStringLiteral("hilang"));
    m_keyCatcher->setGeometry(toPixels(kKeyCatcher, 1.0));
    // What the two hold the keys for, for a screen reader that lands on them.
    m_discard->setAccessibleDescription(translated(texts::kSpokenHandKeys));
    m_keyCatcher->setAccessibleName(translated(texts::kSpokenGapleChoice));

    m_tutorialHint = makeLabel(kTutorialHint.look, QStringLiteral("lblHow"),
                               translated(texts::kTutorialHint), m_surface);
    m_tutorialHint->setGeometry(toPixels(kTutorialHint.rect, 1.0));
    m_next = new NextButton(translated(texts::kNext), m_surface);
    m_next->setObjectName(QStringLiteral("cmdHow"));
    m_next->setGeometry(toPixels(kNextButton.rect, 1.0));
    m_next->setFont(designFont(Face::Sans, kNextButton.points));
    m_stop = makeButton(QStringLiteral("cmdCL"), translated(texts::kStop), m_surface);
    m_stop->setGeometry(toPixels(kStopButton.rect, 1.0));
    m_stop->setFont(designFont(Face::Sans, kStopButton.points));
    m_tipsPointer = makeLabel(kTipsPointer.look, QStringLiteral("gttip"),
                              translated(texts::kTipsPointer), m_surface);
    m_tipsPointer->setGeometry(toPixels(kTipsPointer.rect, 1.0));
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_tutorialHint, m_next, m_stop, m_tipsPointer})
        control->hide();
    forward(m_next, &NextButton::mouseWentDown, &Controller::mouseDownNext);
    forward(m_next, &QPushButton::clicked, &Controller::clickNext);
    forward(m_stop, &QPushButton::clicked, &Controller::clickStop);

    // Keys typed on the key holders go to the core, never to the buttons themselves.
    for (QWidget* holder : std::initializer_list<QWidget*>{m_discard, m_keyCatcher, m_next})
        holder->installEventFilter(this);
}

// The secondary windows are built when first shown (or asked for): most games never open the
// statistics, and the start shows neither.
InfoWindow* MainWindow::infoWindow()
{
    if (!m_info) {
        m_info = new InfoWindow(this);
        forward(m_info, &InfoWindow::okClicked, &Controller::clickPassOk);
        forward(m_info, &InfoWindow::linkClicked, &Controller::clickLink);
        forward(m_info, &InfoWindow::closedByFrame, &Controller::closeInfo);
        // A caller that asks for the window outside a render gets it already filled from the
        // model, instead of empty until the next redraw.
        m_info->render(m_controller.model().infoWindow, m_homePage);
    }
    return m_info;
}

StatisticsWindow* MainWindow::statisticsWindow()
{
    if (!m_stats) {
        m_stats = new StatisticsWindow(this);
        forward(m_stats, &StatisticsWindow::okClicked, &Controller::clickStatsOk);
        forward(m_stats, &StatisticsWindow::clearClicked, &Controller::clickStatsClear);
        forward(m_stats, &StatisticsWindow::closedByFrame, &Controller::closeStats);
        m_stats->render(m_controller.model().statistics);
    }
    return m_stats;
}

void MainWindow::buildScreenPanel()
{
    m_screenPanel = new ScreenPanel(m_surface);
    // The scroll value has to travel with the event, so this connection is written out; forward
    // takes only controller methods without arguments.
    connect(m_screenPanel, &ScreenPanel::scrolled, this,
            [this](int value) { deliver([this, value] { m_controller.scroll(value); }); });
    forward(m_screenPanel, &ScreenPanel::okClicked, &Controller::clickScreenOk);
}

// ---- Events ----------------------------------------------------------------------------

template <typename Call>
void MainWindow::deliver(Call&& call, bool byPlayer)
{
    // A signal can still arrive while the window is closing; from then on the controller gets no
    // more events from here.
    if (m_quitting)
        return;
    // Any other event drops a held tick: the timer, if it still runs, fires again. The player's
    // drops a held entry too: its answer was for a moment that has passed.
    m_tickHeld = false;
    if (byPlayer) {
        m_adviceAsked = false;
        m_heldCommand.reset();
    }
    // The order matters. The search is chosen from the state the call has just left, the redraw
    // shows that state, and the held entry comes last because it may enter deliver again for a
    // full round of its own.
    call();
    searchAhead();
    render();
    showHeldEntry();
}

// Ties a signal to a controller method without arguments. Arguments of the signal, such as the
// checked flag of QPushButton::clicked, are dropped, and so is the EventResult: what the event did
// shows in the model at the redraw.
template <typename Sender, typename Signal>
void MainWindow::forward(Sender* sender, Signal signal, EventResult (Controller::*event)())
{
    connect(sender, signal, this,
            [this, event] { deliver([this, event] { (m_controller.*event)(); }); });
}

// Keeps the window responsive while the solver works. If the controller would not have to search
// for the command, it gets the command at once. Otherwise the command waits in m_heldCommand and
// the worker is set going; showHeldEntry delivers it when the answer is in. A second choice
// replaces the first, and any other event of the player's drops it.
void MainWindow::askSolver(MenuCommand command)
{
    if (m_quitting)
        return;
    if (!m_controller.searchesNow(command)) {
        deliver([this, command] { m_controller.menu(command); });
        return;
    }
    m_adviceAsked = true;
    m_heldCommand = command;
    searchAhead();
}

// Lets the computer's turn wait for a search that is already solving it, instead of having the
// controller start the same work on the window's thread. The tick is then only noted in
// m_tickHeld, and foundAhead calls this method again when the moves arrive.
void MainWindow::turnTimerFired()
{
    if (m_searching.ponder) {
        const auto due = m_controller.positionToPonder();
        if (due && due->toMove == Side::Computer && pondersInto(*m_searching.ponder, *due)) {
            m_tickHeld = true;
            return;
        }
    }
    // The false marks this as no act of the player's, so a held Best Move or review and the wish
    // for advice survive the tick.
    deliver([this] { m_controller.tick(); }, false);
}

// Compares what the controller could use next with what the worker is doing and restarts the
// worker only if something is lacking. It is called after every delivered event, so it has to be
// cheap and without effect when nothing has changed.
void MainWindow::searchAhead()
{
    if (m_quitting)
        return;
    Search wanted;
    const auto toPonder = m_controller.positionToPonder();
    // m_pondered is the position whose moves the controller has already been given. While
    // pondersInto holds from it to the present position those moves still serve, and no new
    // pondering is asked for.
    if (!toPonder)
        m_pondered.reset();
    else if (!m_pondered || !pondersInto(*m_pondered, *toPonder))
        wanted.ponder = toPonder;
    // Pondering the player's turn solves every answer to it: Best Move's answer then costs next
    // to nothing, so level 3 always has it.
    if ((toPonder && toPonder->toMove == Side::Player) || m_adviceAsked)
        wanted.bestMove = m_controller.positionToAdvise();
    if (m_adviceAsked)
        wanted.review = m_controller.gameToReview();
    // Whatever still runs was for a position or an entry that no longer matters.
    if (wanted.empty()) {
        stopSearching();
        return;
    }
    // Only the wanted parts are compared, so a running search may hold more than is needed. With a
    // position and a best move under way and only the same position wanted, it runs on; if a
    // review is wanted as well, a new search replaces it.
    const bool underWay =
        (!wanted.ponder || (m_searching.ponder && pondersInto(*m_searching.ponder, *wanted.ponder)))
        && (!wanted.bestMove || m_searching.bestMove == wanted.bestMove)
        && (!wanted.review
            || (m_searching.review && sameGame(*m_searching.review, *wanted.review)));
    if (underWay)
        return;
    if (!m_worker) {
        // The worker's answers come back to the window's thread, where the controller lives.
        m_worker = std::make_unique<PonderWorker>([this](std::uint64_t job, Found found) {
            // The callback may run on the worker's thread, so it touches no member there and only
            // queues the answer. The job number travels along, because by the time the event loop
            // gets to it another search may have started.
            QMetaObject::invokeMethod(
                this,
                [this, job, found = std::move(found)]() mutable {
                    foundAhead(job, std::move(found));
                },
                Qt::QueuedConnection);
        });
    }
    // The copy has to come before the move on the next line. An answer that comes in before
    // m_searchJob is set does no harm: it is queued, and foundAhead sees it only after this method
    // has returned.
    m_searching = wanted;
    m_searchJob = m_worker->search(std::move(wanted));
}

void MainWindow::stopSearching()
{
    if (m_worker)
        m_worker->cancel();
    m_searching = Search{};
    // 0 stands for no search, so answers already in the queue no longer match and are ignored.
    // This relies on the worker not using 0 as a job number.
    m_searchJob = 0;
}

// Takes what the worker has found, in whichever parts it comes: moves, best move and review are
// separate optionals. A part is handed to the controller only while m_searching still lists it,
// and is then struck off there, so that m_searching always names what is outstanding.
void MainWindow::foundAhead(std::uint64_t job, Found found)
{
    if (job != m_searchJob || m_quitting)
        return;  // stopped or replaced: found for another position
    if (found.moves && m_searching.ponder) {
        m_controller.takeMovesFoundAhead(std::move(*found.moves));
        m_pondered = m_searching.ponder;
        // This has to be cleared before the held tick is repeated: turnTimerFired holds a tick
        // while m_searching.ponder covers the position, and would otherwise hold it again with no
        // answer left to release it.
        m_searching.ponder.reset();
        if (m_tickHeld) {
            m_tickHeld = false;
            turnTimerFired();
            return;
        }
    }
    if (found.bestMove && m_searching.bestMove) {
        m_controller.takeBestMoveFoundAhead(std::move(*found.bestMove));
        m_searching.bestMove.reset();
    }
    if (found.review && m_searching.review) {
        m_controller.takeReviewFoundAhead(std::move(*found.review));
        m_searching.review.reset();
    }
    showHeldEntry();
}

void MainWindow::showHeldEntry()
{
    if (m_heldCommand && !m_controller.searchesNow(*m_heldCommand)) {
        // A copy is needed because deliver resets m_heldCommand before it makes the call. That
        // reset also ends the recursion, since the showHeldEntry at the end of deliver then finds
        // nothing held.
        const MenuCommand held = *m_heldCommand;
        deliver([this, held] { m_controller.menu(held); });
    }
}

// The screen panel has first claim on a key. Keys that type nothing are not delivered at all, so
// pressing Shift, for instance, does not count as an act of the player's and leaves a held menu
// entry waiting.
void MainWindow::forwardKey(QKeyEvent* event)
{
    if (m_screenPanel->takeKey(event))
        return;
    const int code = characterCode(event);
    if (code >= 0)
        deliver([this, code] { m_controller.keyPress(code); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == menuBar() && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // actionAt gives null where the pointer is on no entry, which leads to hideText like any
        // other entry. The event is consumed either way.
        if (menuBar()->actionAt(help->pos()) == m_howTo)
            QToolTip::showText(help->globalPos(), m_howTo->toolTip(), menuBar(),
                               menuBar()->actionGeometry(m_howTo));
        else
            QToolTip::hideText();
        return true;
    }
    // Key presses stop here, so Tab does not move the focus and Space does not click the button.
    // Qt matches shortcuts before it sends the key press, so Ctrl+N, Ctrl+Q and F1 still reach
    // their entries.
    if (watched == m_discard || watched == m_keyCatcher || watched == m_next) {
        switch (event->type()) {
        case QEvent::KeyPress:
            forwardKey(static_cast<QKeyEvent*>(event));
            return true;
        case QEvent::KeyRelease:  // a QPushButton clicks on the release of Space
            return true;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys while no key holder has the focus: the core says why they do nothing.
    forwardKey(event);
}

// There are two ways to close. From the window's frame, the controller is asked here and, if it
// agrees, closeForQuit runs inside closeMain. From the game itself, closeForQuit comes first and
// calls close(), which arrives here with m_quitting already set and is simply accepted.
void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_quitting) {
        event->accept();
        return;
    }
    // Tells closeForQuit that a close is already in progress, so that it does not call close()
    // again from within this event.
    m_inCloseEvent = true;
    m_controller.closeMain();
    m_inCloseEvent = false;
    if (m_quitting) {
        event->accept();
    } else {
        event->ignore();  // refused while a message box is open
        render();
    }
}

void MainWindow::closeForQuit()
{
    // Set before anything else, so that an event raised by the steps below finds deliver,
    // askSolver and searchAhead already shut.
    m_quitting = true;
    stopSearching();
    m_heldCommand.reset();
    m_glides->stop();
    if (m_info)
        m_info->hide();
    if (m_stats)
        m_stats->hide();
    if (m_review)
        m_review->hide();
    if (!m_inCloseEvent)
        close();
}

// ---- The glide -------------------------------------------------------------------------

void MainWindow::glideCard(int slot, const std::vector<TwipPoint>& path)
{
    if (path.empty())
        return;
    // The glide is given the card's place in the model along with the path. The card is then
    // placed at once, without waiting for the first step.
    m_glides->start(slot, path, m_controller.model().cards[static_cast<std::size_t>(slot)].place);
    placeCard(slot);
}

bool MainWindow::isGliding() const
{
    return m_glides->isGliding();
}

bool MainWindow::isGliding(int slot) const
{
    return m_glides->isGliding(slot);
}

// The place is asked of m_glides for every card, gliding or not. A full redraw in the middle of a
// glide therefore leaves the card on its path instead of putting it at its place in the model.
void MainWindow::placeCard(int slot)
{
    const CardView& view = m_controller.model().cards[static_cast<std::size_t>(slot)];
    const TwipPoint place = m_glides->placeOf(slot, view);
    m_cards[static_cast<std::size_t>(slot)]->move(
        toPixels(place, m_controller.model().scaleFactor));
}

// ---- The pointer -----------------------------------------------------------------------

QPoint MainWindow::numberOnScreen(TwipPoint cardPlace, bool topNumber) const
{
    // The number's rectangle is relative to the card, so it is shifted by the card's place, both
    // in pixels at the present scale. The result is in screen coordinates, as a pointer position
    // has to be.
    const double factor = m_controller.model().scaleFactor;
    const QRect number = toPixels(topNumber ? layout::kTopNumber : layout::kBottomNumber, factor)
                             .translated(toPixels(cardPlace, factor));
    return m_surface->mapToGlobal(number.center());
}

QPoint MainWindow::pointerTarget(const PointerAim& aim)
{
    // The core's route, from its design places to the screen: from the NEXT button or where the
    // last glide left the pointer (the number of a card as it lay in the hand), to a number of
    // the card in the hand; or away into the screen's corner.
    if (aim.kind == PointerAim::Kind::Away) {
        // bottomRight is the last pixel inside the screen: (1919, 1079) on one of 1920 by 1080 at
        // the origin. With no screen the answer is (0, 0).
        const QScreen* screen = this->screen();
        return screen ? screen->geometry().bottomRight() : QPoint();
    }
    const QPoint to = numberOnScreen(
        m_controller.model().cards[static_cast<std::size_t>(aim.slot)].place, aim.topNumber);
    if (aim.kind == PointerAim::Kind::OnCard)
        return to;

    // The NEXT button is also the fallback when fromSlot is not a valid slot.
    QPoint from = centreOnScreen(m_next);
    if (!aim.fromNextButton && aim.fromSlot >= 0 && aim.fromSlot < kSlotCount)
        from = numberOnScreen(layout::handPlace(aim.fromSlot), aim.fromTopNumber);
    // The pointer moves in a straight line, and the clamp keeps it between the two ends. From
    // (100, 200) to (300, 100) at progress 0.25 the offset is (50, -25), which gives (150, 175).
    const double progress = std::clamp(aim.progress, 0.0, 1.0);
    return from + (QPointF(to - from) * progress).toPoint();
}

// ---- Rendering -------------------------------------------------------------------------

void MainWindow::render()
{
    // Each step sets its whole part from the model, so render can be repeated at any time.
    // renderFocus has to come after renderTable, because only a key holder that is visible and
    // enabled by then is given the focus.
    renderMenus();
    renderTable();
    renderCards();
    renderStacking();
    renderSecondaryWindows();
    renderFocus();
    renderAccessibility();
}

void MainWindow::renderMenus()
{
    const WindowModel& model = m_controller.model();
    m_fileMenu->menuAction()->setEnabled(model.menus.file);
    m_screen->setEnabled(model.menus.scr);
    m_helpScreen->setEnabled(model.menus.helpscr);
    m_howTo->setEnabled(model.menus.how);
    // setChecked does not emit triggered, the signal the entries are connected to, so setting the
    // marks sends no command back to the controller.
    m_playerLevel[0]->setChecked(model.playerLevel == PlayerLevel::Level1);
    m_playerLevel[1]->setChecked(model.playerLevel == PlayerLevel::Level2);
    m_computerLevel[0]->setChecked(model.computerLevel == ComputerLevel::Level1);
    m_computerLevel[1]->setChecked(model.computerLevel == ComputerLevel::Level2);
    m_computerLevel[2]->setChecked(model.computerLevel == ComputerLevel::Level3);
    menuBar()->setEnabled(model.mainEnabled);
}

void MainWindow::renderTable()
{
    using namespace layout;
    const GameState& state = m_controller.state();
    const WindowModel& model = m_controller.model();
    const double f = model.scaleFactor;

    // Disabling the surface disables everything on it, the key holders included. renderFocus then
    // finds its target disabled and takes the focus away.
    m_surface->setEnabled(model.mainEnabled);
    m_surface->setScene({f, model.connectors, model.gapleChoice.open});

    const int counts[std::size(kCounter)] = {state.cardsLeft.computer, state.cardsLeft.player,
                                             state.passCount.computer, state.passCount.player};
    for (int i = 0; i < std::ssize(kCounter); ++i) {
        placeScaled(m_counterCaptions[i], kCounterCaption[i], f);
        placeScaled(m_counters[i], kCounter[i], f);
        m_counters[i]->setText(QString::number(counts[i]));
    }
    for (int i = 0; i < std::ssize(kHandCaption); ++i)
        placeScaled(m_handCaptions[i], kHandCaption[i], f);

    placeScaled(m_banner, kBanner, f);
    m_banner->setText(QString::fromStdString(state.statusText));
    m_banner->setVisible(model.bannerShown);

    const EndLabelsView& end = model.endLabels;
    for (int i = 0; i < std::ssize(kEndLabel); ++i)
        placeScaled(m_endLabels[i], kEndLabel[i], f);
    // The sums run player first, then computer, the reverse of the counters above.
    // renderAccessibility names labels 3 and 4 in this same order.
    m_endLabels[3]->setText(QString::number(state.handSum.player));
    m_endLabels[4]->setText(QString::number(state.handSum.computer));
    m_endLabels[5]->setText(QString::fromStdString(end.result));
    // The deadlock caption has a condition of its own; the other five appear and vanish together.
    m_endLabels[0]->setVisible(end.deadlockShown);
    for (int i = 1; i < std::ssize(kEndLabel); ++i)
        m_endLabels[i]->setVisible(end.shown);

    const GapleChoiceView& choice = model.gapleChoice;
    placeScaled(m_right, kRightButton, f);
    placeScaled(m_left, kLeftButton, f);
    placeScaled(m_cancel, kCancelButton, f);
    m_right->setText(QString::fromStdString(choice.rightCaption));
    m_left->setText(QString::fromStdString(choice.leftCaption));
    for (QPushButton* button : {m_right, m_left, m_cancel})
        button->setVisible(choice.open);

    m_discard->setVisible(model.discardShown);
    // Only while it holds the keys: shown at other times Qt would hand it the focus once the
    // Discard button goes, and a screen reader would speak of a Gaple choice that is not there.
    m_keyCatcher->setVisible(choice.open || model.focus == Focus::Hilang);

    const bool tutorial = state.tutorial.tutorialOn;
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_tutorialHint, m_next, m_stop, m_tipsPointer})
        control->setVisible(tutorial);

    m_screenPanel->render(model);
}

void MainWindow::renderCards()
{
    const GameState& state = m_controller.state();
    const WindowModel& model = m_controller.model();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        // The card is drawn and moved before its visibility is set, so one that appears does so
        // with its new face and in its new place.
        m_cards[i]->render(state.cards[i], model.cards[i], model.scaleFactor);
        placeCard(slot);
        m_cards[i]->setVisible(model.cards[i].shown);
    }
}

// Lists the widgets from back to front and raises them in that order, which leaves the last one on
// top. The banner goes either behind everything or just above the cards, but stays below the end
// labels in both cases. A new widget on the table needs a place in this list, or the raised ones
// will cover it.
void MainWindow::renderStacking()
{
    const WindowModel& model = m_controller.model();
    std::vector<QWidget*> order;
    if (!model.bannerInFront)
        order.push_back(m_banner);
    for (QWidget* label : m_counterCaptions)
        order.push_back(label);
    for (QWidget* label : m_counters)
        order.push_back(label);
    for (QWidget* label : m_handCaptions)
        order.push_back(label);
    for (int slot : model.stacking)
        order.push_back(m_cards[static_cast<std::size_t>(slot)]);
    if (model.bannerInFront)
        order.push_back(m_banner);
    for (QWidget* label : m_endLabels)
        order.push_back(label);
    order.push_back(m_tutorialHint);
    order.push_back(m_tipsPointer);
    for (QWidget* part : m_screenPanel->parts())
        order.push_back(part);
    for (QWidget* part : std::initializer_list<QWidget*>{m_right, m_left, m_cancel, m_next, m_stop,
                                                         m_discard, m_keyCatcher})
        order.push_back(part);

    // Most redraws change nothing here, and raising some dozens of widgets each time would be
    // wasted work. The check compares with the last order set here, so a raise() made elsewhere
    // would go unnoticed.
    if (order == m_stackOrder)
        return;
    for (QWidget* widget : order)
        widget->raise();
    m_stackOrder = std::move(order);
}

QPoint MainWindow::infoWindowPosition() const
{
    const WindowModel& model = m_controller.model();
    const InfoWindowView& info = model.infoWindow;
    if (info.mode == InfoMode::Pass) {
        // Beside the card at end 0: a place on the table, scaled like the table.
        return m_surface->mapToGlobal(toPixels(info.place, model.scaleFactor));
    }
    // In the other modes the place counts from the corner of the screen this window is on and is
    // not scaled. On a second screen starting at (1920, 0), a place of (200, 100) pixels becomes
    // (2120, 100).
    const QScreen* screen = this->screen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    return origin + toPixels(info.place, 1.0);
}

// A secondary window is built the first time the model shows it. After that it is rendered on
// every pass, shown or not, so that it also gets hidden when the model says so. Position and
// activation are left alone while it stays open, or each redraw would pull it back and take the
// keyboard.
void MainWindow::renderSecondaryWindows()
{
    const WindowModel& model = m_controller.model();

    const InfoWindowView& info = model.infoWindow;
    if (info.shown || m_info) {
        InfoWindow* window = infoWindow();
        window->render(info, m_homePage);
        if (info.shown) {
            // Read before the window is moved and shown, since showActive makes it visible.
            const bool opening = !window->isVisible();
            // The window moves only when the model's placement differs from the last one used, so
            // one the player has dragged aside stays there through ordinary redraws.
            if (info.placement != m_infoPlacement)
                window->move(infoWindowPosition());
            m_infoPlacement = info.placement;
            if (opening)
                showActive(window);
        } else {
            window->hide();
        }
    }

    const ReviewView& review = model.review;
    if (review.shown || m_review) {
        if (!m_review) {
            m_review = new ReviewWindow(this);
            forward(m_review, &ReviewWindow::closedByFrame, &Controller::closeReview);
        }
        m_review->render(review);
        if (review.shown && !m_review->isVisible()) {
            // Centres the window on this one, at each opening only. With this window's centre at
            // (960, 540) and a review window whose own centre is (200, 150), its corner goes to
            // (760, 390).
            m_review->move(geometry().center() - m_review->rect().center());
            showActive(m_review);
        } else if (!review.shown) {
            m_review->hide();
        }
    }

    const StatisticsView& statistics = model.statistics;
    if (statistics.shown || m_stats) {
        StatisticsWindow* window = statisticsWindow();
        window->render(statistics);
        if (statistics.shown && !window->isVisible()) {
            window->move(geometry().center() - window->rect().center());
            showActive(window);
        } else if (!statistics.shown) {
            window->hide();
        }
    }
}

// Gives the keyboard to the widget the model names, or to none. When no key holder has the focus,
// keys typed in this window arrive at keyPressEvent and go the same way to the controller.
void MainWindow::renderFocus()
{
    QWidget* target = nullptr;
    switch (m_controller.model().focus) {
    case Focus::Mulai:
        target = m_discard;
        break;
    case Focus::Hilang:
        target = m_keyCatcher;
        break;
    case Focus::CmdHow:
        target = m_next;
        break;
    case Focus::None:
        break;
    }
    if (target && target->isVisible() && target->isEnabled()) {
        // Setting the focus only on a change avoids needless focus events, which a screen reader
        // might speak, at every redraw.
        if (focusWidget() != target)
            target->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* holder = focusWidget();
               holder == m_discard || holder == m_keyCatcher || holder == m_next) {
        // Only a key holder loses the focus here; when some other widget has it, it keeps it.
        holder->clearFocus();
    }
}

// Names and descriptions are set on every redraw, but speech is raised only on a change:
// m_announced and m_announcedSelection remember what was last spoken. The same announcement twice
// in a row is therefore spoken once.
void MainWindow::renderAccessibility()
{
    const GameState& state = m_controller.state();
    const WindowModel& model = m_controller.model();

    setSpokenName(m_surface, text(access::tableName(state)));
    for (int i = 0; i < std::ssize(m_counters); ++i)
        setSpokenName(m_counters[i], text(access::counterName(state, i)));
    setSpokenName(m_endLabels[3], text(access::handSumName(state, Side::Player)));
    setSpokenName(m_endLabels[4], text(access::handSumName(state, Side::Computer)));
    setSpokenDescription(m_keyCatcher, text(access::gapleKeys(state)));
    const int selected = access::selectedSlot(state, model);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        m_cards[static_cast<std::size_t>(slot)]->setSpoken(
            text(access::cardName(state, model, slot)), access::cardKind(state, slot),
            slot == selected);
    }

    // The banner speaks for what happened; once the game is over the result line does, as the
    // banner is gone.
    const QString announcement = text(access::announcement(state, model));
    if (announcement != m_announced) {
        m_announced = announcement;
        TextLabel* speaker = model.endLabels.shown ? m_endLabels[5] : m_banner;
        TextLabel* quiet = speaker == m_banner ? m_endLabels[5] : m_banner;
        setSpokenName(quiet, QString());  // its own text again
        announce(speaker, announcement);
    }
    // A negative slot means that no card is selected. That is remembered but not spoken, so going
    // from slot 3 to none and back to slot 3 announces the card again.
    if (selected != m_announcedSelection) {
        m_announcedSelection = selected;
        if (selected >= 0) {
            // The keyboard focus stays where renderFocus put it; this event only tells a screen
            // reader to treat the selected card as the focused one.
            QAccessibleEvent focus(m_cards[static_cast<std::size_t>(selected)], QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }
}

}  // namespace tilvora::ui
