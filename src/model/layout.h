#pragma once

// The one table of the design: every position and size of the windows in twips (1440 per
// inch, 15 per pixel at 96 dpi, measured from the top-left corner of a window's client area),
// every colour and font, the places of the cards on the table, the timer intervals and the
// screen range. The rules and the renderers read it; no value is written anywhere else, so
// each layout is redone from the design at the factor in force.

#include "model/types.h"

#include <cstdint>

namespace tilvora::layout {

// ---- Units and the screen ------------------------------------------------------------------

inline constexpr int kTwipsPerPixel = 15;  // at 96 dpi

// The screen option's setting, the scroll bar's range; 99 shows the design size.
inline constexpr int kScreenSettingMin = 70;
inline constexpr int kScreenSettingMax = 99;

// The screen factor F = setting / 99 * 0.96 * screen height in twips / 11520.
inline constexpr double kScreenFactorScale = 0.96;
inline constexpr double kDesignScreenHeightTwips = 11520;

// ---- Timer intervals, in ms -----------------------------------------------------------------

inline constexpr int kTurnInterval = 1000;       // jam: the computer's answer
inline constexpr int kPassAgainInterval = 2000;  // jam after the pass notice's OK
inline constexpr int kPointerStepInterval = 60;  // jam while the tutorial's pointer glides
inline constexpr int kGlideStepInterval = 30;    // one step of a card's glide on the desktop

// ---- Cards on the table --------------------------------------------------------------------

// A card panel and the places of its two numbers inside it.
inline constexpr int kCardWidth = 495;
inline constexpr int kCardHeight = 1095;
inline constexpr int kTopNumberOffset = 240;
inline constexpr int kBottomNumberOffset = 720;

// The two hands: the player's row along the bottom, the computer's along the top.
inline constexpr int kHandLeft = 3360;
inline constexpr int kHandPitch = 600;
inline constexpr int kPlayerRowTop = 9400;
inline constexpr int kComputerRowTop = 240;

// The line of cards: columns -2..+2 and positions 0 (bottom) to 13 (top) within a column.
inline constexpr int kCentreColumnLeft = 6840;
inline constexpr int kColumnPitch = 960;
inline constexpr int kBottomPositionTop = 7920;
inline constexpr int kPositionPitch = 480;

// The opening 0-0 card lies in column 0 at position 6.
inline constexpr int kOpeningColumn = 0;
inline constexpr int kOpeningPosition = 6;

// The two corner connectors hubung(0), hubung(1), parked in their box off the table between
// games.
inline constexpr TwipPoint kConnectorParking[2] = {{14040, 1800}, {14040, 2280}};

// One stretch of an arm of the line, from its first card to its last (n counts the arm's
// cards, the opening card not counted): the column it runs in, which way, the position of its
// first card, and the connector that marks the corner where it starts.
struct ArmStretch {
    int firstCard;
    int lastCard;
    int column;
    bool upward;  // an upward stretch stacks in front, a downward one behind
    int firstPosition;
    int connector = -1;  // none
    TwipPoint connectorPlace{};
};

// End 0 goes up the centre column above the opening card, down column +1, up column +2; end 1
// down the centre column below it, up column -1, down column -2.
// A table, one row a line.
// clang-format off
inline constexpr ArmStretch kArms[2][3] = {
    {{.firstCard = 1, .lastCard = 7, .column = 0, .upward = true, .firstPosition = 7},
     {.firstCard = 8, .lastCard = 21, .column = 1, .upward = false, .firstPosition = 13,
      .connector = 0, .connectorPlace = {7320, 2280}},
     {.firstCard = 22, .lastCard = 35, .column = 2, .upward = true, .firstPosition = 0,
      .connector = 1, .connectorPlace = {8280, 8160}}},
    {{.firstCard = 1, .lastCard = 6, .column = 0, .upward = false, .firstPosition = 5},
     {.firstCard = 7, .lastCard = 20, .column = -1, .upward = true, .firstPosition = 0,
      .connector = 1, .connectorPlace = {6360, 8160}},
     {.firstCard = 21, .lastCard = 34, .column = -2, .upward = false, .firstPosition = 13,
      .connector = 0, .connectorPlace = {5400, 2280}}},
};
// clang-format on

// A glide shorter than this horizontal distance is skipped: its step could not advance.
inline constexpr int kMinimumGlideDistance = 5;

constexpr TwipPoint handPlace(int slot)
{
    return slot <= kPlayerSlots.last
               ? TwipPoint{kHandLeft + kHandPitch * slot, kPlayerRowTop}
               : TwipPoint{kHandLeft + kHandPitch * (slot - kComputerSlots.first), kComputerRowTop};
}

constexpr TwipPoint tablePlace(int column, int position)
{
    return {kCentreColumnLeft + kColumnPitch * column,
            kBottomPositionTop - kPositionPitch * position};
}

// ---- The information window's places -----------------------------------------------------

// From the screen's top-left corner: the About box's first place, and the tips window's.
inline constexpr TwipPoint kInfoWindowHome{45, 330};
inline constexpr TwipPoint kTipsWindowPlace{0, 0};
// The pass notice, in design twips of the main window: right of the end-0 card.
inline constexpr int kPassNoticeGap = 30;
inline constexpr int kPassNoticeTop = 1000;

// ---- The tutorial's pointer, in pointer units (pixels of a screen with 15 twips a pixel) ---

// Where "NEXT >" lies when the maximized window shows the design layout.
inline constexpr double kNextButtonPointerX = 112;
inline constexpr double kNextButtonPointerY = 230;
// From window twips to pointer units; 50 twips aim just inside the card's edge.
inline constexpr double kPointerUnitsPerTwipX = 150.0 / 2230.0;
inline constexpr double kPointerUnitsPerTwipY = 150.0 / 2050.0;
inline constexpr double kPointerInsideEdge = 50;
inline constexpr double kPointerOffScreen = 5000;  // pushes the pointer into the screen's corner

// ---- Looks ------------------------------------------------------------------------------

using Rgb = std::uint32_t;  // 0xRRGGBB

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

struct Segment {
    int x1;
    int y1;
    int x2;
    int y2;
};

enum class Face { Sans, Serif };

struct LabelLook {
    Rgb text = 0x000000;
    Rgb back = 0xC0FFC0;
    bool opaque = true;  // false: no background of its own
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool border = false;
    bool centred = false;
    Face face = Face::Sans;
    bool singleLine = false;  // blanks that place words: never wrapped
};

struct Label {
    Rect rect;
    LabelLook look;
};

struct Line {
    Segment segment;
    Rgb colour;
    int width;  // pixels at the design scale
};

struct Button {
    Rect rect;
    double points = 8.25;
};

// ---- Colours ------------------------------------------------------------------------------

inline constexpr Rgb kPaleGreen = 0xC0FFC0;
inline constexpr Rgb kLightGreen = 0x80FF80;
inline constexpr Rgb kDarkGreen = 0x008000;
inline constexpr Rgb kDarkBlue = 0x0000C0;
inline constexpr Rgb kBlue = 0x0000FF;
inline constexpr Rgb kRed = 0xFF0000;
inline constexpr Rgb kPeach = 0xFFE0C0;
inline constexpr Rgb kPink = 0xFF80FF;
inline constexpr Rgb kTeal = 0x00C0C0;
inline constexpr Rgb kLavender = 0xC0C0FF;
inline constexpr Rgb kBlack = 0x000000;
inline constexpr Rgb kDark = 0x404040;     // thin dark lines
inline constexpr Rgb kMarkRed = 0xFF0000;  // a selected or marked card number

// ---- The main window (mejautama) ------------------------------------------------------------

inline constexpr Rgb kMainBack = kPaleGreen;

// The table border Line2(0..3): top, bottom, left, right.
inline constexpr Line kTableBorder[4] = {
    {{360, 1560, 14760, 1560}, kDarkGreen, 10},
    {{360, 9240, 14760, 9240}, kDarkGreen, 10},
    {{360, 1560, 360, 9240}, kDarkGreen, 10},
    {{14760, 1560, 14760, 9240}, kDarkGreen, 10},
};

// kjumlah, the centre square: an outline only.
inline constexpr Rect kCentreSquare{6240, 4680, 1695, 1695};
inline constexpr Rgb kCentreSquareColour = kDarkBlue;
inline constexpr int kCentreSquareWidth = 5;

// The slanting lines linec(0), linec(1), Line3(0), Line3(1).
inline constexpr Line kSlantLinec[2] = {
    {{6240, 4680, 360, 1560}, kDarkBlue, 5},
    {{6240, 6360, 360, 3240}, kDarkBlue, 5},
};
inline constexpr Line kSlantLine3[2] = {
    {{7920, 6360, 14760, 9240}, kDarkBlue, 5},
    {{7920, 4680, 14760, 7680}, kDarkBlue, 5},
};

// The counter captions Label1(0..3): the computer's and the player's "Rest of Card", then the
// computer's and the player's "No. of Pass".
inline constexpr LabelLook kRestCaptionLook{
    .back = kTeal, .points = 12, .bold = true, .border = true, .centred = true};
inline constexpr LabelLook kPassCaptionLook{
    .back = kPink, .points = 12, .bold = true, .border = true, .centred = true};
inline constexpr Label kCounterCaption[4] = {
    {{12960, 600, 1815, 375}, kRestCaptionLook},
    {{13080, 9840, 1695, 375}, kRestCaptionLook},
    {{360, 600, 1695, 375}, kPassCaptionLook},
    {{360, 9840, 1695, 375}, kPassCaptionLook},
};

// The counters sisa(0..3): cards left of the computer and the player, passes of the computer
// and the player.
inline constexpr LabelLook kRestCounterLook{.back = kTeal, .points = 13.5, .centred = true};
inline constexpr LabelLook kPassCounterLook{.back = kPink, .points = 13.5, .centred = true};
inline constexpr Label kCounter[4] = {
    {{14040, 990, 735, 495}, kRestCounterLook},
    {{14040, 9310, 735, 495}, kRestCounterLook},
    {{360, 990, 735, 495}, kPassCounterLook},
    {{360, 9310, 735, 495}, kPassCounterLook},
};

// Label7(0), Label7(1): the cloth's own colour, so drawn without a background of their own; the
// table border and the counter caption they overlap stay in sight.
inline constexpr LabelLook kHandCaptionLook{
    .opaque = false, .points = 9.75, .bold = true, .centred = true};
inline constexpr Label kHandCaption[2] = {
    {{12600, 960, 1455, 735}, kHandCaptionLook},
    {{12600, 9480, 1455, 495}, kHandCaptionLook},
};

// kotak(1), the connectors' parking box: a filled rounded rectangle.
inline constexpr Rect kParkingBox{13800, 1560, 975, 1335};
inline constexpr Rgb kParkingBoxColour = kLavender;
inline constexpr int kParkingBoxCorner = 150;  // corner radius

// hubung(0), hubung(1): filled rectangles; their places come from the model.
inline constexpr int kConnectorWidth = 495;
inline constexpr int kConnectorHeight = 375;
inline constexpr Rgb kConnectorColour = kBlue;

// The card panel k(i) and its children, relative to the panel.
inline constexpr Rgb kCardBack = kPaleGreen;
inline constexpr Rgb kCardFrame = kDark;
inline constexpr LabelLook kNumberLook{.bold = true, .centred = true};
inline constexpr Rect kTopNumber{120, kTopNumberOffset, 255, 255};        // a(i)
inline constexpr Rect kBottomNumber{120, kBottomNumberOffset, 255, 255};  // b(i)
inline constexpr Line kDivider{{0, 600, 480, 600}, kDark, 1};             // ln(i)

// The cover of a face-down card, drawn in front of its numbers.
inline constexpr Rect kCoverBack{0, 90, 488, 1000};  // luar1, filled, outline the same
inline constexpr Rgb kCoverBackColour = 0xC0C000;
inline constexpr Rect kCoverDisc{120, 480, 375, 375};  // luar2, filled oval
inline constexpr Rgb kCoverDiscColour = 0x008000;
inline constexpr Rect kCoverUprightPetal{240, 720, 135, 255};  // luar4
inline constexpr Rect kCoverFlatPetal{0, 600, 255, 135};       // luar5
inline constexpr Rgb kCoverPetalColour = 0xFF8080;
inline constexpr Rect kCoverHeart{240, 600, 135, 135};  // luar6, filled circle
inline constexpr Rgb kCoverHeartColour = 0xFFFF00;
inline constexpr Line kCoverStem{{120, 1080, 240, 720}, 0xC04000, 4};  // luar3

// tanda, the prompt banner.
inline constexpr Label kBanner{{840, 5640, 4815, 495},
                               {.text = kRed, .back = kPeach, .points = 18, .centred = true}};

// akhir(0..5): "DEADLOCK!", "You Have:", "Computer Has:", the two hand sums, the result line.
inline constexpr LabelLook kEndBoxLook{
    .text = kRed, .back = kPeach, .points = 13.5, .bold = true, .border = true, .centred = true};
inline constexpr LabelLook kEndTextLook{.text = kRed, .back = kPeach, .points = 13.5, .bold = true};
inline constexpr Label kEndLabel[6] = {
    {{840, 5640, 2415, 495}, kEndBoxLook},  {{960, 6240, 2295, 375}, kEndTextLook},
    {{960, 6600, 2295, 375}, kEndTextLook}, {{3360, 6120, 735, 495}, kEndBoxLook},
    {{3360, 6600, 735, 495}, kEndBoxLook},  {{840, 7080, 2415, 495}, kEndBoxLook},
};

// The Gaple choice: kanan, kiri, canc and the red arrow panah1..3.
inline constexpr Button kRightButton{{11880, 5280, 1092, 492}};
inline constexpr Button kLeftButton{{11880, 6240, 1092, 492}};
inline constexpr Button kCancelButton{{12600, 5880, 975, 255}};
inline constexpr Line kArrow[3] = {
    {{3480, 6000, 11760, 6000}, kRed, 3},
    {{12120, 5640, 11760, 6000}, kRed, 3},
    {{12120, 6360, 11760, 6000}, kRed, 3},
};

// mulai, the zero-size Discard button, and hilang, the key catcher outside the layout.
inline constexpr Rect kDiscardButton{0, 0, 0, 0};
inline constexpr Rect kKeyCatcher{15120, 10920, 75, 135};

// The tutorial's controls (never scaled).
inline constexpr Label kTutorialHint{
    {600, 2280, 2535, 975}, {.text = 0xC00000, .back = 0xFF8080, .bold = true, .centred = true}};
inline constexpr Button kNextButton{{1200, 2880, 975, 375}};
inline constexpr Button kStopButton{{2280, 2880, 495, 375}};
inline constexpr Label kTipsPointer{{600, 3240, 2535, 375}, {.back = 0xFFC080, .centred = true}};

// The screen option panel (never scaled).
inline constexpr Label kScreenTitle{
    {600, 1800, 2055, 975},
    {.text = kDarkGreen, .back = kLightGreen, .bold = true, .centred = true}};
inline constexpr Rect kScreenScrollBar{840, 2040, 1575, 255};
inline constexpr Label kScreenMinMax{{720, 2280, 1695, 375},
                                     {.back = kLightGreen, .italic = true, .singleLine = true}};
inline constexpr Button kScreenOk{{1320, 2640, 615, 255}};
inline constexpr Rect kScreenPicture{600, 2760, 2055, 1935};  // gambarscr
inline constexpr Rgb kScreenPictureColour = kLightGreen;
inline constexpr Rect kMonitorCase{720, 3000, 1815, 1335};    // mnt2
inline constexpr Rect kMonitorScreen{840, 3120, 1575, 1095};  // mnt1
inline constexpr Rect kMonitorWindow{840, 3120, 855, 615};    // mnt6, dash-dot-dot outline
// A table, one row a line.
// clang-format off
inline constexpr Segment kMonitorLines[8] = {
    {1440, 4320, 1200, 4560},  // mnt3..mnt5: the foot
    {1200, 4560, 2040, 4560},
    {1800, 4320, 2040, 4560},
    {1680, 3720, 2400, 4200},  // mnt7: the arrow's shaft
    {1680, 3720, 2040, 3840},  // mnt8, mnt9: its head at the small window
    {1680, 3720, 1800, 3960},
    {2040, 4080, 2400, 4200},  // mnt10, mnt11: its head at the far corner
    {2400, 4200, 2280, 3960},
};
// clang-format on
inline constexpr Rgb kMonitorColour = kDark;

// ---- The information window (infoWindow) --------------------------------------------------

inline constexpr int kInfoClientWidth = 6255;
inline constexpr int kInfoClientHeight = 3540;
inline constexpr Rgb kInfoBack = kLightGreen;
inline constexpr Label kInfoHeading{{120, 120, 6255, 615},
                                    {.back = kLightGreen,
                                     .points = 11.25,
                                     .bold = true,
                                     .italic = true,
                                     .face = Face::Serif}};  // mainh
inline constexpr Label kInfoLink{{120, 720, 5895, 375},
                                 {.text = kBlue, .back = kLightGreen, .points = 9.75}};
inline constexpr Label kInfoBody{{120, 1200, 6015, 2175}, {.text = kBlue, .back = kLightGreen}};
inline constexpr Button kInfoOk{{2760, 2520, 972, 492}};  // ctrcom

// The review of the last game: the information window's heading and body looks, one line a
// move under the heading, scrolled when they do not fit.
inline constexpr int kReviewClientWidth = 9000;
inline constexpr int kReviewClientHeight = 6000;
inline constexpr Label kReviewHeading{{120, 120, 8760, 615}, kInfoHeading.look};
inline constexpr Rect kReviewLines{120, 840, 8760, 5040};

// The emblem, drawn from simple elements.
inline constexpr Rect kEmblemCard[2] = {{2040, 1800, 495, 735}, {3480, 1800, 495, 735}};
inline constexpr LabelLook kEmblemZeroLook{
    .text = kBlue, .back = kLightGreen, .points = 9.75, .centred = true, .face = Face::Serif};
inline constexpr Label kEmblemZero[2] = {{{2040, 1800, 495, 255}, kEmblemZeroLook},
                                         {{2160, 2280, 255, 255}, kEmblemZeroLook}};
inline constexpr Label kEmblemGaple{
    {3480, 2280, 495, 255},
    {.text = kBlue, .back = 0x00FFFF, .points = 9, .centred = true, .face = Face::Serif}};
inline constexpr Rect kEmblemCircle{2880, 1320, 255, 255};
inline constexpr Rgb kEmblemCircleColour = 0x8080FF;
inline constexpr Line kEmblemBar{{1680, 2160, 4440, 2160}, 0x8080FF, 5};
// The fan from below the circle; the classic inactive title colour.
inline constexpr Rgb kEmblemFanColour = 0x808080;
inline constexpr Line kEmblemFan[4] = {
    {{3000, 1440, 1680, 2160}, kEmblemFanColour, 3},
    {{3000, 1440, 2760, 2160}, kEmblemFanColour, 3},
    {{3000, 1440, 3240, 2160}, kEmblemFanColour, 3},
    {{3000, 1440, 4440, 2160}, kEmblemFanColour, 3},
};

// ---- The statistics window (kalahmenang) --------------------------------------------------

inline constexpr int kStatsClientWidth = 4005;
inline constexpr int kStatsClientHeight = 2580;
inline constexpr LabelLook kStatsCaptionLook{.back = 0, .opaque = false};
inline constexpr LabelLook kStatsValueLook{.back = 0, .opaque = false, .centred = true};
inline constexpr Label kStatsWonCaption{{840, 600, 855, 495}, kStatsCaptionLook};  // Label2
inline constexpr Label kStatsWins{{1200, 600, 735, 375}, kStatsValueLook};
inline constexpr LabelLook kStatsShareLook{.back = 0, .opaque = false};
inline constexpr Label kStatsWinShare{{2640, 600, 375, 375}, kStatsShareLook};      // pwins
inline constexpr Label kStatsLostCaption{{840, 960, 975, 495}, kStatsCaptionLook};  // Label3
inline constexpr Label kStatsLosses{{1200, 960, 735, 495}, kStatsValueLook};        // loses
inline constexpr Label kStatsLossShare{{2640, 960, 375, 375}, kStatsShareLook};     // ploses
inline constexpr Button kStatsOk{{720, 1560, 1095, 495}};                           // tutuprec
inline constexpr Button kStatsClear{{2040, 1560, 1095, 495}};                       // hapusrec

}  // namespace tilvora::layout
