#include "ui/web/page_layout.h"

#include <string>

#include "lesson/keys.h"
#include "ui/web/picture_files.h"

using emscripten::val;

namespace hirei::web {
namespace {

// Em heights in pixels of the layout's point sizes at 96 dots per inch.
constexpr int k9pt = 12;
constexpr int k12pt = 16;
constexpr int k15_75pt = 21;
constexpr int k20_25pt = 27;

struct Box {
    int left;
    int top;
    int width;
    int height;
};

// Embind passes a std::string as UTF-8 but a C string as Latin-1.
val Text(const char* utf8) { return val(std::string(utf8)); }
val Text(const std::string& utf8) { return val(utf8); }

std::string Px(int v) { return std::to_string(v) + "px"; }

val Document() { return val::global("document"); }

val Create(val parent, const char* tag, const char* id, const char* cls, Box box) {
    val element = Document().call<val>("createElement", val(tag));
    if (id != nullptr) element.set("id", val(id));
    if (cls != nullptr) element.set("className", val(cls));
    val style = element["style"];
    style.set("left", Px(box.left));
    style.set("top", Px(box.top));
    style.set("width", Px(box.width));
    style.set("height", Px(box.height));
    parent.call<void>("appendChild", element);
    return element;
}

void SetFont(val element, int pixels, bool bold) {
    element["style"].set("fontSize", Px(pixels));
    if (bold) element["style"].set("fontWeight", Text("bold"));
}

val Label(val stage, const char* id, const char* text, Box box, int pixels, bool bold) {
    val label = Create(stage, "div", id, "label", box);
    label.set("textContent", Text(text));
    SetFont(label, pixels, bold);
    return label;
}

// Its file is chosen for the scale it is shown at (ShowPicturesFor).
val Picture(val stage, const char* id, const char* name, const char* description, Box box) {
    val picture = Create(stage, "img", id, "picture", box);
    picture.set("alt", Text(name));
    picture.set("title", Text(description));
    picture.set("draggable", false);
    return picture;
}

val Shape(val stage, const char* id, Box box, const char* fill, const char* border) {
    val shape = Create(stage, "div", id, "shape", box);
    shape["style"].set("background", val(fill));
    shape["style"].set("border", val(std::string("1px solid ") + border));
    return shape;
}

val PushButton(val stage, const char* id, const char* text, Box box, Control control) {
    val button = Create(stage, "button", id, nullptr, box);
    button.set("type", Text("button"));
    button.set("textContent", Text(text));
    button["dataset"].set("keys", Text("button"));
    SetFont(button, k9pt, false);
    // The tooltip names the button's key.
    if (const auto key = KeyNameOf(control)) {
        button.set("title", val(std::string(text) + "（" + *key + "）"));
    }
    return button;
}

// A check box or an option button: the input inside a label that carries
// the text, so that a click on the text ticks the box as on the desktop.
val Choice(val stage, const char* id, const char* type, const char* text, Box box, int pixels) {
    val label = Create(stage, "label", (std::string(id) + "Label").c_str(), "choice", box);
    SetFont(label, pixels, false);
    val input = Document().call<val>("createElement", Text("input"));
    input.set("type", val(type));
    input.set("id", val(id));
    if (std::string(type) == "radio") input.set("name", Text("direction"));
    label.call<void>("appendChild", input);
    label.call<void>("appendChild", Document().call<val>("createTextNode", Text(text)));
    return input;
}

val TextBox(val parent, const char* id, const char* keys, Box box, int pixels, const char* name) {
    val input = Create(parent, "input", id, nullptr, box);
    input.set("type", Text("text"));
    input.set("autocomplete", Text("off"));
    input.set("spellcheck", false);
    input["dataset"].set("keys", val(keys));
    input.call<void>("setAttribute", Text("aria-label"), Text(name));
    SetFont(input, pixels, false);
    return input;
}

// The card lies over the whole stage, so that any click closes it.
void BuildKeyCard(val cover) {
    val card = Document().call<val>("createElement", Text("div"));
    card.set("id", Text("KeyCardBox"));
    card.call<void>("setAttribute", Text("role"), Text("dialog"));
    cover.call<void>("appendChild", card);
    val title = Document().call<val>("createElement", Text("h2"));
    title.set("textContent", Text(kKeyCardTitle));
    card.call<void>("appendChild", title);
    val table = Document().call<val>("createElement", Text("table"));
    for (const KeyCardLine& line : KeyCard()) {
        val row = table.call<val>("insertRow");
        row.call<val>("insertCell").set("textContent", Text(line.keys));
        row.call<val>("insertCell").set("textContent", Text(line.action));
    }
    card.call<void>("appendChild", table);
    val hint = Document().call<val>("createElement", Text("p"));
    hint.set("textContent", Text(kKeyCardHint));
    card.call<void>("appendChild", hint);
}

// A page cannot close its tab. Submitting this form loads the page again,
// with no script: the lesson starts afresh.
void BuildEndedState(val ended) {
    ended.set("action", Text(""));
    val line = Document().call<val>("createElement", Text("p"));
    line.set("textContent", Text("終了しました"));
    ended.call<void>("appendChild", line);
    val again = Document().call<val>("createElement", Text("button"));
    again.set("id", Text("StartAgainButton"));
    again.set("textContent", Text("もう一度はじめる"));
    ended.call<void>("appendChild", again);
}

}  // namespace

void ShowPicturesFor(PageElements& page, double device_scale) {
    const int times = device_scale <= 1 ? 1 : device_scale <= 2 ? 2 : 4;
    if (times == page.picture_times) return;
    page.picture_times = times;
    const std::string suffix = times == 1 ? "" : "@" + std::to_string(times) + "x";
    for (auto& [element, stem] : page.pictures) element.set("src", val(PictureAddress(stem + suffix + ".jpg")));
}

const std::vector<const char*>& SpeedItems() {
    static const std::vector<const char*> items = {" 1", " 2", " 3", " 4", " 5", "10", "20"};
    return items;
}

PageElements BuildPage(const val& stage) {
    PageElements p;
    p.stage = stage;
    p.controls.assign(kControlCount, val::undefined());

    // The drawing lies under everything else.
    p.canvas = Create(stage, "canvas", "Board", nullptr, {0, 0, 1000, 509});
    p.canvas.call<void>("setAttribute", Text("role"), Text("img"));
    p.canvas.call<void>("setAttribute", Text("aria-label"),
                        Text("数直線と表：1分ごとに数直線の目もりと道のり、表の x と y がかかれる"));

    // Decorations, bottom of the stack first.
    p.pictures.push_back({Picture(stage, "Sky", "空", "太陽と雲のある空の絵", {0, 0, 423, 71}), "sky"});
    p.pictures.push_back({Picture(stage, "Town", "町", "建物と木が並ぶ町の絵", {592, 8, 380, 118}), "town"});
    // The trains stand at the corner, shifted to their places on layers of
    // their own.
    p.east_train = Picture(stage, "EastTrain", "東へ走る電車", "右向きの電車。前照灯が右側にある", {0, 0, 123, 58});
    p.west_train = Picture(stage, "WestTrain", "西へ走る電車", "左向きの電車。前照灯が左側にある", {0, 0, 123, 58});
    p.east_train["style"].set("transform", Text("translate(616px, 136px)"));
    p.west_train["style"].set("transform", Text("translate(768px, 136px)"));
    for (val* train : {&p.east_train, &p.west_train}) (*train)["style"].set("willChange", Text("transform"));
    p.pictures.push_back({p.east_train, "train_east"});
    p.pictures.push_back({p.west_train, "train_west"});
    Shape(stage, "Track", {0, 191, 1000, 3}, "#800000", "#800000");
    Label(stage, "EastEndLabel", "東", {976, 104, 27, 27}, k20_25pt, false);
    Label(stage, "WestEndLabel", "西", {0, 104, 27, 27}, k20_25pt, false);
    Label(stage, "PointALabel", "Ａ", {490, 104, 19, 27}, k20_25pt, false);
    val dot = Create(stage, "div", "PointADot", "dot", {494, 188, 10, 10});
    dot.set("title", Text("地点Ａ"));
    Label(stage, "ClockCaption", "地点Ａを通過してから", {432, 8, 154, 16}, k12pt, true);
    Label(stage, "MinutesCaption", "分後", {544, 48, 34, 16}, k12pt, true);
    Label(stage, "SpeedCaption", "分速", {176, 80, 52, 21}, k15_75pt, true);
    Label(stage, "KmCaption", "ｋｍ", {280, 83, 27, 16}, k12pt, true);
    p.direction_label = Label(stage, "DirectionLabel", "東へ", {120, 80, 44, 21}, k15_75pt, true);
    Shape(stage, "ResetPanel", {16, 416, 113, 81}, "#c0c000", "#808000");
    Shape(stage, "RunPanel", {136, 416, 505, 81}, "#008080", "#008000");
    Shape(stage, "BoardPanel", {248, 424, 377, 65}, "#000080", "#00c0c0");
    Shape(stage, "ExitPanel", {904, 416, 81, 81}, "#804040", "#c00000");

    // Controls that take input, in tab order.
    auto& c = p.controls;
    const auto at = [&c](Control control) -> val& { return c[static_cast<std::size_t>(control)]; };
    at(Control::ResetButton) = PushButton(stage, "ResetButton", "初期設定", {32, 424, 81, 33}, Control::ResetButton);
    at(Control::StartButton) = PushButton(stage, "StartButton", "スタート", {152, 432, 81, 49}, Control::StartButton);
    at(Control::EastOption) = Choice(stage, "EastOption", "radio", "東へ", {24, 464, 49, 25}, k9pt);
    at(Control::WestOption) = Choice(stage, "WestOption", "radio", "西へ", {72, 464, 49, 25}, k9pt);
    at(Control::NumberLineBox) = Choice(stage, "NumberLineBox", "checkbox", "数直線", {264, 432, 81, 25}, k12pt);
    at(Control::TableBox) = Choice(stage, "TableBox", "checkbox", "表", {264, 456, 129, 25}, k12pt);
    at(Control::ClockBox) =
        TextBox(stage, "ClockBox", "clock", {488, 32, 41, 36}, k20_25pt, "地点Ａを通過してからの時間（分）");
    at(Control::StopButton) = PushButton(stage, "StopButton", "ストップ", {408, 448, 57, 33}, Control::StopButton);
    at(Control::ForwardButton) = PushButton(stage, "ForwardButton", "進む", {560, 448, 49, 33}, Control::ForwardButton);
    at(Control::BackButton) = PushButton(stage, "BackButton", "戻る", {504, 448, 49, 33}, Control::BackButton);
    val combo = Create(stage, "div", "SpeedCombo", "combo", {224, 80, 49, 24});
    at(Control::SpeedBox) = TextBox(combo, "SpeedBox", "speed", {0, 0, 32, 22}, k12pt, "分速（km）");
    at(Control::SpeedBox).set("value", val(SpeedItems()[kInitialSpeedItem]));
    p.speed_drop = Create(combo, "button", "SpeedDrop", nullptr, {32, 0, 15, 22});
    p.speed_drop.set("type", Text("button"));
    p.speed_drop.set("tabIndex", -1);
    p.speed_drop.set("title", Text("分速の一覧"));
    // Its face is a symbol; its name says what it does.
    p.speed_drop.call<void>("setAttribute", Text("aria-label"), Text("分速の一覧を開く"));
    at(Control::ExitButton) = PushButton(stage, "ExitButton", "終了", {912, 432, 65, 49}, Control::ExitButton);
    at(Control::ValuesBox) = Choice(stage, "ValuesBox", "checkbox", "数値", {344, 432, 49, 25}, k9pt);
    at(Control::EastOption).set("checked", true);

    // The page's own: full screen for devices without an F11 key.
    p.full_screen_button = Create(stage, "button", "FullScreenButton", nullptr, {824, 448, 65, 33});
    p.full_screen_button.set("type", Text("button"));
    p.full_screen_button.set("textContent", Text("全画面"));
    p.full_screen_button.set("title", Text("全画面（F11）"));
    p.full_screen_button["dataset"].set("keys", Text("button"));
    SetFont(p.full_screen_button, k9pt, false);

    p.speed_cover = Create(stage, "div", "SpeedCover", "cover", {0, 0, 1000, 509});
    p.speed_cover.set("hidden", true);
    const int items = static_cast<int>(SpeedItems().size());
    p.speed_list = Create(stage, "div", "SpeedList", nullptr, {224, 104, 49, 2 + items * 20});
    p.speed_list.call<void>("setAttribute", Text("role"), Text("listbox"));
    p.speed_list.set("hidden", true);
    for (int i = 0; i < items; ++i) {
        val item = Document().call<val>("createElement", Text("div"));
        item.set("id", val("SpeedItem" + std::to_string(i)));
        item.call<void>("setAttribute", Text("role"), Text("option"));
        item.set("textContent", val(SpeedItems()[static_cast<std::size_t>(i)]));
        p.speed_list.call<void>("appendChild", item);
        p.speed_items.push_back(item);
    }

    p.key_card = Create(stage, "div", "KeyCard", "cover", {0, 0, 1000, 509});
    p.key_card.set("hidden", true);
    BuildKeyCard(p.key_card);

    p.ended = Create(stage, "form", "Ended", nullptr, {0, 0, 1000, 509});
    p.ended.set("hidden", true);
    BuildEndedState(p.ended);
    return p;
}

}  // namespace hirei::web
