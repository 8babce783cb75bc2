#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/colour.h"
#include "core/port.h"
#include "core/print_font.h"
#include "core/stage_scale.h"

namespace hirei {

// What an element of the stage is; each front-end makes its own kind of
// widget or page element for it.
enum class ElementKind {
    // Controls, each the one of its Control.
    PushButton,
    OptionButton,
    CheckBox,
    ClockBox,
    SpeedBox,
    // A list to pick from, with no text to type.
    ListBox,
    // The page's own button for full screen, which the lesson never reads;
    // the desktop window has its F11 key and its window manager.
    FullScreenButton,
    // Decorations: they take no input.
    Label,
    Picture,
    Shape,
    Dot,
    // A see-through area that only names what is drawn there.
    Area,
};

// A text's em height in stage pixels, and its weight.
struct Font {
    int pixels = 0;
    bool bold = false;
};

// Em heights of the layout's point sizes at 96 dots per inch.
inline constexpr int k9pt = 12;
inline constexpr int k12pt = 16;
inline constexpr int k15_75pt = 21;
inline constexpr int k20_25pt = 27;

// Text the lesson prints on the board.
inline constexpr Font kPrintFont{kPrintPixels, true};

inline constexpr const char* kWindowTitle = "62 比例と反比例 (by t.Varno)";

// One element of the stage: a row of the layout.
struct Element {
    // The object name in the window and the id on the page, such as
    // "ResetButton" or "PointALabel".
    const char* name = "";
    ElementKind kind = ElementKind::Label;
    StageRect place;
    // The caption shown, or nullptr.
    const char* text = nullptr;
    Font font;
    // Which of the lesson's controls the row is; none for any other row.
    std::optional<Control> control;
    // For an option button or a check box: whether it starts ticked.
    bool checked = false;
    // For a picture: the stem of its files, such as "sky" for sky.jpg.
    const char* picture = nullptr;
    // For a shape: its fill and its 1-pixel border.
    Rgb fill;
    Rgb border;
    // What screen readers announce, where the element has no text of its own
    // to be announced by, and what they add on request.
    const char* accessible_name = nullptr;
    const char* description = nullptr;
    // For an option button: the options of one group, of which one is
    // selected, such as "direction".
    const char* group = nullptr;
    // The lesson the element belongs to, shown only while it is chosen; none
    // for an element of both.
    std::optional<Subject> subject;
    // For a label over a picture: drawn without the white box labels stand
    // on, its letters edged in white so that they read over the picture.
    bool outlined = false;
    // For a control: where a finger's tap takes it, its place grown on the
    // page to at least kTouchTarget pixels each way without reaching into
    // another control's; empty for a control whose place is already as large.
    StageRect touch;

    constexpr bool IsControl() const { return control.has_value(); }
};

// Every element of the stage, the bottom of the stack first; the controls
// come last, in tab order: through the top band from left to right, then
// through the panels from left to right, down each column of a panel.
std::span<const Element> StageElements();

const Element& ElementOf(Control control);
const Element& ElementOf(Picture picture);
// The label that names the direction, whose text the lesson changes.
const Element& DirectionLabel();
// The label that shows the predictions' tally.
const Element& PredictionTally();

// The direction options' captions; the direction label shows the selected one.
const char* DirectionCaption(Direction direction);

// The speed box's list, in order, and the item shown at start: " 2".
std::span<const char* const> SpeedItems();
inline constexpr int kInitialSpeedItem = 1;
// The speed box takes at most this many characters, typed or pasted: room
// for any speed a lesson writes ("-0.125", "1.5e-2"), while the speed text,
// read every frame, never grows long enough to slow a run. The box is wide
// enough to show six of them whole, as every list item is.
inline constexpr int kLongestSpeedText = 24;

// The lesson chosen at start, and whether an element shows while a lesson
// is chosen.
inline constexpr Subject kInitialSubject = Subject::Proportion;
inline bool ShownIn(const Element& e, Subject subject) { return !e.subject || *e.subject == subject; }

// The speed list of the 反比例 lesson and the item shown when it is chosen:
// " 1".
std::span<const char* const> InverseSpeedItems();
inline constexpr int kInitialInverseSpeedItem = 0;
// The distance box's list, Ａ to Ｂ in km, and the item shown at start: "12".
std::span<const char* const> DistanceItems();
inline constexpr int kInitialDistanceItem = 1;

// The track pixel Ｂ's marks stand at in the layout, and the place of one of
// them, or of any other element, once Ｂ stands at track pixel x.
inline constexpr int kLayoutPointBX = 900;
bool IsPointBMark(const Element& e);
StageRect PointBPlace(const Element& e, int x);

// The graph pane beside the stage: its object name in the window and id on
// the page, and the name screen readers announce, the caption of the box
// that shows it.
inline constexpr const char* kGraphPaneId = "GraphPane";
const char* GraphPaneName();

// The page's full-screen button, for devices without an F11 key: a row of
// its own kind, after the stage's rows. In tab order it comes before the
// control it stands left of: 終了.
const Element& FullScreenButton();
inline constexpr Control kAfterFullScreenButton = Control::ExitButton;

// The page's arrangement for a narrow screen, such as a phone held upright:
// the scene and the board across the screen's width, and under them the
// controls with their captions in rows of targets a finger can take, as
// they stand on the stage from left to right and top to bottom. A row's
// elements by name, in order, and the panel whose colours it takes, or
// nullptr; every control and the full-screen button stand in one row.
struct DeckRow {
    const char* panel;
    std::span<const char* const> names;
};
std::span<const DeckRow> DeckRows();

// The least width and height, in stage pixels, of a control's touch area
// (Element::touch): 24 CSS pixels, the least a finger's target takes, at
// the stage's scale beside the graph pane on a tablet (1024 pixels for
// 1400 of stage and pane).
inline constexpr int kTouchTarget = 34;
// Where a tap takes a control: its touch area, or its place.
StageRect TouchPlace(const Element& e);

// The pictures' files are drawn at 1, 2 and 4 times their size: shown at a
// scale (screen or device pixels per stage pixel), a picture takes the
// smallest that is not enlarged, and the file name of a stem at those times,
// such as "sky@2x.jpg".
int PictureTimes(double scale);
std::string PictureFile(const char* stem, int times);

// The dot's circle within its box: 10 pixels across, on whole stage pixels,
// half a pixel right of the middle of the box's odd width.
StageRect DotCircle(const Element& dot);

}  // namespace hirei
