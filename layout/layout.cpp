#include "layout/layout.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/track.h"

namespace hirei {
namespace {

constexpr const char* kEastCaption = "東へ";
constexpr const char* kWestCaption = "西へ";
constexpr const char* kDirectionLabelName = "DirectionLabel";
constexpr const char* kPredictionTallyName = "PredictionTally";
constexpr const char* kEastTrainName = "EastTrain";
constexpr const char* kWestTrainName = "WestTrain";
constexpr const char* kPointBLabelName = "PointBLabel";
constexpr const char* kPointBDotName = "PointBDot";
constexpr const char* kDirectionGroup = "direction";
constexpr const char* kSubjectGroup = "subject";

// The trailing underscore keeps this function apart from the enum Control. The text may be
// nullptr, as for the clock and speed boxes, which have no caption.
constexpr Element Control_(const char* name, ElementKind kind, Control control, const char* text, StageRect place,
                           int pixels) {
    Element e;
    e.name = name;
    e.kind = kind;
    e.control = control;
    e.text = text;
    e.place = place;
    e.font = {pixels, false};
    return e;
}

constexpr Element PushButton(const char* name, Control control, const char* text, StageRect place) {
    return Control_(name, ElementKind::PushButton, control, text, place, k9pt);
}

// The graph's captions are as tall as the table's digits, as its values are.
constexpr int kGraphCaption = 24;

// An option button: the lessons' options in the graph's panel take its
// captions' size, the directions the layout's 9 pt.
constexpr Element OptionButton(const char* name, Control control, const char* text, StageRect place) {
    const bool lesson = control == Control::ProportionOption || control == Control::InverseOption;
    return Control_(name, ElementKind::OptionButton, control, text, place, lesson ? kGraphCaption : k9pt);
}

constexpr Element InGroup(Element e, const char* group) {
    e.group = group;
    return e;
}

constexpr Element Only(Subject subject, Element e) {
    e.subject = subject;
    return e;
}

// Takes its text size from the caller, unlike the other two button builders, because the boxes
// differ: ValuesBox is set in k9pt, the others in k12pt.
constexpr Element CheckBox(const char* name, Control control, const char* text, StageRect place, int pixels) {
    return Control_(name, ElementKind::CheckBox, control, text, place, pixels);
}

// Leaves control at its default, ResetButton, which means nothing for a label; test IsControl()
// before reading that field.
constexpr Element Label(const char* name, const char* text, StageRect place, Font font) {
    Element e;
    e.name = name;
    e.kind = ElementKind::Label;
    e.text = text;
    e.place = place;
    e.font = font;
    return e;
}

// Fill comes before border, and both have the same type, so the compiler will not notice if they
// are swapped.
constexpr Element Shape(const char* name, StageRect place, Rgb fill, Rgb border) {
    Element e;
    e.name = name;
    e.kind = ElementKind::Shape;
    e.place = place;
    e.fill = fill;
    e.border = border;
    return e;
}

// Works on a copy and returns it, so it can wrap any other builder inside the table. Only the
// pointers are stored, so the texts must outlive the element, as string literals do.
constexpr Element Named(Element e, const char* accessible_name, const char* description) {
    e.accessible_name = accessible_name;
    e.description = description;
    return e;
}

constexpr Element Touch(Element e, StageRect touch) {
    e.touch = touch;
    return e;
}

constexpr Element Outlined(Element e) {
    e.outlined = true;
    return e;
}

// The table wraps only EastOption in this. The direction label starts with the east caption to
// match, so change the two together.
constexpr Element Checked(Element e) {
    e.checked = true;
    return e;
}

constexpr Element Decoration(const char* name, ElementKind kind, StageRect place, const char* accessible_name,
                             const char* description) {
    Element e;
    e.name = name;
    e.kind = kind;
    e.place = place;
    return Named(e, accessible_name, description);
}

// Takes the file stem, not a file name: PictureFile adds the size mark and the extension.
constexpr Element Picture_(const char* name, const char* stem, StageRect place, const char* accessible_name,
                           const char* description) {
    Element e = Decoration(name, ElementKind::Picture, place, accessible_name, description);
    e.picture = stem;
    return e;
}

constexpr Font kLargeLabel{k20_25pt, false};
constexpr Font kCaption{k12pt, true};
constexpr Font kLargeCaption{k15_75pt, true};

constexpr auto kElements = std::to_array<Element>({
    // The board is drawn on the stage itself; this area only names it. The
    // pen reaches one row beyond the board's rows.
    Decoration("Board", ElementKind::Area, {0, kBoardTop - 1, kStageWidth, kBoardBottom - kBoardTop + 3}, "数直線と表",
               "1分ごとに数直線の目もりと道のり、表の x と y がかかれる"),
    Picture_("Sky", "sky", {0, 0, 423, 71}, "空", "太陽と雲のある空の絵"),
    Picture_("Town", "town", {592, 8, 380, 118}, "町", "建物と木が並ぶ町の絵"),
    Picture_(kEastTrainName, "train_east", TrainPlace(616), "東へ走る電車", "右向きの電車。前照灯が右側にある"),
    Picture_(kWestTrainName, "train_west", TrainPlace(768), "西へ走る電車", "左向きの電車。前照灯が左側にある"),
    // The 3-pixel track centred on row 192.
    Named(Shape("Track", {0, 191, 1000, 3}, {128, 0, 0}, {128, 0, 0}), "線路", "東西にのびる線路"),
    Label("EastEndLabel", "東", {976, 104, 27, 27}, kLargeLabel),
    Label("WestEndLabel", "西", {0, 104, 27, 27}, kLargeLabel),
    Label("PointALabel", "Ａ", {490, 104, 19, 27}, kLargeLabel),
    Decoration("PointADot", ElementKind::Dot, {490, 188, 17, 10}, "地点Ａ", "線路の上の地点Ａを示す黒い点"),
    // Ｂ's marks stand as Ａ's do, 400 pixels east; the lesson moves them
    // west of Ａ for a negative distance. Its letter stands over the town's
    // picture, edged rather than boxed.
    Only(Subject::Inverse, Outlined(Label(kPointBLabelName, "Ｂ", {890, 104, 19, 27}, kLargeLabel))),
    Only(Subject::Inverse,
         Decoration(kPointBDotName, ElementKind::Dot, {890, 188, 17, 10}, "地点Ｂ", "線路の上の地点Ｂを示す黒い点")),
    Label("ClockCaption", "地点Ａを通過してから", {432, 8, 154, 16}, kCaption),
    Label("MinutesCaption", "分後", {544, 48, 34, 16}, kCaption),
    Label("SpeedCaption", "分速", {176, 80, 52, 21}, kLargeCaption),
    Label("KmCaption", "ｋｍ", {320, 83, 27, 16}, kCaption),
    Label(kDirectionLabelName, kEastCaption, {120, 80, 44, 21}, kLargeCaption),
    Only(Subject::Inverse, Label("DistanceCaption", "ＡＢ間", {360, 80, 64, 21}, kLargeCaption)),
    Only(Subject::Inverse, Label("DistanceKmCaption", "ｋｍ", {488, 83, 27, 16}, kCaption)),
    // The predictions' tally, right of 確かめる; shown only while 予想 is
    // ticked, with the text the lesson gives it. Its white box is the text
    // and this much room after it.
    Label(kPredictionTallyName, "", {224, 112, 8, 21}, kLargeCaption),
    Shape("ResetPanel", {16, 416, 113, 81}, {192, 192, 0}, {128, 128, 0}),
    Shape("RunPanel", {136, 416, 505, 81}, {0, 128, 128}, {0, 128, 0}),
    Shape("BoardPanel", {248, 424, 377, 65}, {0, 0, 128}, {0, 192, 192}),
    Shape("ExitPanel", {904, 416, 81, 81}, {128, 64, 64}, {192, 0, 0}),
    // The graph's panel fills the band between the run and exit panels; the
    // page's full-screen button stands on its right part.
    Shape("GraphPanel", {648, 416, 249, 81}, {0, 128, 0}, {0, 192, 0}),

    // Controls that take input, in tab order. The speed line under the sky:
    // the speed box, wide enough for six characters, and the distance box.
    Touch(Named(Control_("SpeedBox", ElementKind::SpeedBox, Control::SpeedBox, nullptr, {224, 80, 89, 24}, k12pt),
                "分速（km）", "電車の速さ。一覧から選ぶか数を入力する"),
          {224, 75, 89, 34}),
    Only(Subject::Inverse, Touch(Named(Control_("DistanceBox", ElementKind::ListBox, Control::DistanceBox, nullptr,
                                                {424, 80, 57, 24}, k12pt),
                                       "ＡＢ間（km）", "地点Ａから地点Ｂまでの道のり。東が正、西が負"),
                                 {424, 75, 57, 34})),
    // At the end of the speed line: the settings handed out.
    Touch(Named(PushButton("ShareButton", Control::ShareButton, "共有", {524, 80, 56, 24}), nullptr,
                "今の設定を、生徒の端末で同じ授業を開くリンクと QR コードにして見せる"),
          {520, 75, 66, 34}),
    // Under the speed line, shown only while 予想 is ticked.
    Touch(Named(PushButton("CheckButton", Control::CheckButton, "確かめる", {136, 110, 81, 24}), nullptr,
                "予想を書いたカードを全部めくって確かめる"),
          {136, 110, 81, 34}),
    Named(Control_("ClockBox", ElementKind::ClockBox, Control::ClockBox, nullptr, {488, 32, 41, 36}, k20_25pt),
          "地点Ａを通過してからの時間（分）", "電車の先頭が地点Ａを通過してから何分後かを表示する"),
    // The panels, left to right.
    Touch(PushButton("ResetButton", Control::ResetButton, "初期設定", {32, 424, 81, 33}), {32, 421, 81, 38}),
    Touch(Checked(InGroup(OptionButton("EastOption", Control::EastOption, kEastCaption, {24, 464, 49, 25}),
                          kDirectionGroup)),
          {20, 459, 52, 38}),
    Touch(InGroup(OptionButton("WestOption", Control::WestOption, kWestCaption, {72, 464, 49, 25}), kDirectionGroup),
          {72, 459, 53, 38}),
    PushButton("StartButton", Control::StartButton, "スタート", {152, 432, 81, 49}),
    Touch(CheckBox("NumberLineBox", Control::NumberLineBox, "数直線", {264, 432, 81, 25}, k12pt), {256, 416, 88, 40}),
    Touch(CheckBox("TableBox", Control::TableBox, "表", {264, 456, 129, 25}, k12pt), {256, 456, 137, 41}),
    Touch(CheckBox("ValuesBox", Control::ValuesBox, "数値", {344, 432, 49, 25}, k9pt), {344, 416, 49, 40}),
    // With the board's boxes, above the step buttons.
    Touch(Named(CheckBox("HideBox", Control::HideBox, "かくす", {408, 426, 73, 21}, k12pt), nullptr,
                "ｙの値と道のりをカードでかくす。カードをクリックするとめくれる"),
          {404, 412, 81, 35}),
    Touch(PushButton("StopButton", Control::StopButton, "ストップ", {408, 448, 57, 33}), {404, 447, 65, 38}),
    // Beside かくす, and shown only while it is ticked, so that a board
    // without cards looks as it always did.
    Touch(Named(CheckBox("PredictBox", Control::PredictBox, "予想", {488, 426, 65, 21}, k12pt), nullptr,
                "カードに予想を書いてからめくる。めくると○（正解）か×（ちがう）がつく"),
          {486, 412, 70, 34}),
    Touch(PushButton("BackButton", Control::BackButton, "戻る", {504, 448, 49, 33}), {502, 446, 53, 37}),
    Touch(PushButton("ForwardButton", Control::ForwardButton, "進む", {560, 448, 49, 33}), {558, 446, 53, 37}),
    // The graph's panel: the lessons' options, the graph box and the curve's
    // box under it, their captions as tall as the table's digits.
    Touch(Checked(InGroup(OptionButton("ProportionOption", Control::ProportionOption, "比例", {656, 424, 92, 30}),
                          kSubjectGroup)),
          {652, 416, 99, 41}),
    Touch(InGroup(OptionButton("InverseOption", Control::InverseOption, "反比例", {656, 460, 92, 30}), kSubjectGroup),
          {652, 457, 99, 40}),
    Touch(CheckBox("GraphBox", Control::GraphBox, "グラフ", {754, 428, 84, 30}, kGraphCaption), {751, 416, 90, 45}),
    Only(Subject::Inverse,
         Touch(CheckBox("CurveBox", Control::CurveBox, "曲線", {754, 464, 70, 30}, kGraphCaption), {751, 461, 90, 36})),
    PushButton("ExitButton", Control::ExitButton, "終了", {912, 432, 65, 49}),
});

constexpr Element FullScreenButton_() {
    Element e;
    e.name = "FullScreenButton";
    e.kind = ElementKind::FullScreenButton;
    e.text = "全画面";
    e.place = {844, 448, 48, 33};
    e.touch = {841, 440, 54, 49};
    e.font = {k9pt, false};
    return e;
}

constexpr Element kFullScreenButton = FullScreenButton_();

constexpr StageRect TouchPlace_(const Element& e) { return e.touch.width > 0 ? e.touch : e.place; }

constexpr bool Overlap(const StageRect& a, const StageRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Every control's touch area is a finger's target, and no two of them
// share a pixel, so that a tap goes to one control only.
constexpr bool TouchAreaFits(const Element& control) {
    const StageRect area = TouchPlace_(control);
    if (area.width < kTouchTarget || area.height < kTouchTarget) return false;
    for (const Element& other : kElements) {
        if (other.IsControl() && &other != &control && Overlap(area, TouchPlace_(other))) return false;
    }
    return true;
}

constexpr bool TouchAreasFit() {
    for (const Element& e : kElements) {
        if (e.IsControl() && !TouchAreaFits(e)) return false;
    }
    return TouchAreaFits(kFullScreenButton);
}
static_assert(TouchAreasFit());

constexpr auto kSpeedItems = std::to_array<const char*>({" 1", " 2", " 3", " 4", " 5", "10", "20"});
constexpr auto kInverseSpeedItems = std::to_array<const char*>({" 1", " 2", " 3", " 4", " 5", " 6"});
// Whole speeds give times that are short decimals for each distance.
constexpr auto kDistanceItems = std::to_array<const char*>({" 6", "12", "18", "24", "-6", "-12", "-18", "-24"});

constexpr auto kSpeedLine = std::to_array<const char*>({kDirectionLabelName, "SpeedCaption", "SpeedBox", "KmCaption"});
// 共有 ends the line, as on the stage; in 比例 it stands alone there.
constexpr auto kDistanceLine =
    std::to_array<const char*>({"DistanceCaption", "DistanceBox", "DistanceKmCaption", "ShareButton"});
constexpr auto kClockLine = std::to_array<const char*>({"ClockCaption", "ClockBox", "MinutesCaption"});
constexpr auto kResetRow = std::to_array<const char*>({"ResetButton", "EastOption", "WestOption"});
constexpr auto kRunRow = std::to_array<const char*>({"StartButton", "StopButton", "BackButton", "ForwardButton"});
constexpr auto kBoardRow =
    std::to_array<const char*>({"NumberLineBox", "TableBox", "ValuesBox", "HideBox", "PredictBox"});
constexpr auto kPredictionLine = std::to_array<const char*>({"CheckButton", kPredictionTallyName});
constexpr auto kGraphRow = std::to_array<const char*>({"ProportionOption", "InverseOption", "GraphBox", "CurveBox"});
constexpr auto kExitRow = std::to_array<const char*>({"FullScreenButton", "ExitButton"});
constexpr auto kDeckRows = std::to_array<DeckRow>({
    {nullptr, kSpeedLine},
    {nullptr, kDistanceLine},
    {nullptr, kClockLine},
    {nullptr, kPredictionLine},
    {"ResetPanel", kResetRow},
    {"RunPanel", kRunRow},
    {"BoardPanel", kBoardRow},
    {"GraphPanel", kGraphRow},
    {"ExitPanel", kExitRow},
});

constexpr bool SameName(const char* a, const char* b) { return std::string_view(a) == std::string_view(b); }

// The deck holds every control once, and the full-screen button.
constexpr bool InDeckOnce(const char* control) {
    int times = 0;
    for (const DeckRow& row : kDeckRows) {
        for (const char* name : row.names) times += SameName(name, control) ? 1 : 0;
    }
    return times == 1;
}

constexpr bool DeckHoldsEveryControl() {
    for (const Element& e : kElements) {
        if (e.IsControl() && !InDeckOnce(e.name)) return false;
    }
    return InDeckOnce(kFullScreenButton.name);
}
static_assert(DeckHoldsEveryControl());

// Returns the first row that satisfies match, so names and controls have to be unique in the
// table.
template <typename Match>
const Element& Find(Match match) {
    const auto found = std::find_if(kElements.begin(), kElements.end(), match);
    // A miss is a mismatch between the table and its callers, not a condition to recover from;
    // without this test the next line would read past the end.
    if (found == kElements.end()) throw std::logic_error("an element missing from the layout");
    return *found;
}

const Element& WithName(const char* name) {
    // Compares the characters, since equal literals need not share one address.
    return Find([name](const Element& e) { return std::strcmp(e.name, name) == 0; });
}

}  // namespace

std::span<const Element> StageElements() { return kElements; }

const Element& ElementOf(Control control) {
    // The IsControl() test matters: decorations keep the default control, so without it a search
    // for ResetButton would return the Board row, which comes first.
    return Find([control](const Element& e) { return e.IsControl() && e.control == control; });
}

const Element& ElementOf(Picture picture) {
    return WithName(picture == Picture::EastTrain ? kEastTrainName : kWestTrainName);
}

const Element& DirectionLabel() { return WithName(kDirectionLabelName); }

const Element& PredictionTally() { return WithName(kPredictionTallyName); }

const char* DirectionCaption(Direction direction) { return direction == Direction::East ? kEastCaption : kWestCaption; }

std::span<const char* const> SpeedItems() { return kSpeedItems; }

std::span<const char* const> InverseSpeedItems() { return kInverseSpeedItems; }

std::span<const char* const> DistanceItems() { return kDistanceItems; }

bool IsPointBMark(const Element& e) {
    return std::strcmp(e.name, kPointBLabelName) == 0 || std::strcmp(e.name, kPointBDotName) == 0;
}

StageRect PointBPlace(const Element& e, int x) {
    StageRect place = e.place;
    if (IsPointBMark(e)) place.left += x - kLayoutPointBX;
    return place;
}

const char* GraphPaneName() { return ElementOf(Control::GraphBox).text; }

// This button stands outside the table, so StageElements() does not list it and a front-end that
// wants it must ask here. Its control field reads ResetButton, so do not choose an action by that
// field; ElementOf(Control::ResetButton) still finds the real reset button.
const Element& FullScreenButton() { return kFullScreenButton; }

StageRect TouchPlace(const Element& e) { return TouchPlace_(e); }

std::span<const DeckRow> DeckRows() { return kDeckRows; }

// Scale 1.25 takes the files at 2 times and 2.5 those at 4. Beyond 4 there is nothing larger, so
// the picture is enlarged after all.
int PictureTimes(double scale) { return scale <= 1 ? 1 : scale <= 2 ? 2 : 4; }

std::string PictureFile(const char* stem, int times) {
    // Pass a result of PictureTimes, as files exist only for 1, 2 and 4. The plain size carries no
    // mark: "sky" at 1 gives "sky.jpg".
    return std::string(stem) + (times == 1 ? "" : "@" + std::to_string(times) + "x") + ".jpg";
}

StageRect DotCircle(const Element& dot) {
    constexpr int kDiameter = 10;
    // The added 1 rounds the half pixel up, which puts the circle right of the middle. For
    // PointADot, 17 wide at 490, the inset is 4 and the circle covers columns 494 to 503. The top
    // needs no inset because that box is exactly 10 high.
    const int inset = (dot.place.width - kDiameter + 1) / 2;
    return {dot.place.left + inset, dot.place.top, kDiameter, kDiameter};
}

}  // namespace hirei
