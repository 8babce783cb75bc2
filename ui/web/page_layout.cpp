#include "ui/web/page_layout.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "layout/look.h"
#include "lesson/keys.h"
#include "ui/web/css_colour.h"
#include "ui/web/picture_files.h"

using emscripten::val;

namespace hirei::web {
namespace {

// Embind passes a std::string as UTF-8 but a C string as Latin-1.
val Text(const char* utf8) { return val(std::string(utf8)); }
val Text(const std::string& utf8) { return val(utf8); }

std::string Px(int v) { return std::to_string(v) + "px"; }

val Document() { return val::global("document"); }

// Appends the element at the end of its parent, so the order of calls is the document order, which
// also sets the tab order. The box is measured from the parent. A null id or class is left unset.
// Copies of a val refer to the same element, so the caller may go on changing what is returned.
val Create(val parent, const char* tag, const char* id, const char* cls, StageRect box) {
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

// Sets the weight only for a bold font; otherwise the page's style decides it.
void SetFont(val element, Font font) {
    element["style"].set("fontSize", Px(font.pixels));
    if (font.bold) element["style"].set("fontWeight", Text("bold"));
}

val Label(val stage, const Element& e) {
    val label = Create(stage, "div", e.name, e.outlined ? "label outlined" : "label", e.place);
    label.set("textContent", Text(e.text));
    SetFont(label, e.font);
    return label;
}

// Its file is chosen for the scale it is shown at (ShowPicturesFor).
val Picture(val stage, const Element& e, StageRect box) {
    val picture = Create(stage, "img", e.name, "picture", box);
    picture.set("alt", Text(e.accessible_name));
    picture.set("title", Text(e.description));
    picture.set("draggable", false);
    return picture;
}

val Shape(val stage, const Element& e) {
    val shape = Create(stage, "div", e.name, "shape", e.place);
    shape["style"].set("background", val(CssColour(e.fill)));
    shape["style"].set("border", val("1px solid " + CssColour(e.border)));
    return shape;
}

// A tap on a control's touch area beyond its box takes the control: the
// area is a see-through part of it, placed from the box's padding edge.
void SetTouchArea(val element, const Element& e, int border) {
    if (e.touch.width == 0) return;
    val style = element["style"];
    style.call<void>("setProperty", Text("--touch-left"), val(Px(e.touch.left - e.place.left - border)));
    style.call<void>("setProperty", Text("--touch-top"), val(Px(e.touch.top - e.place.top - border)));
    style.call<void>("setProperty", Text("--touch-width"), val(Px(e.touch.width)));
    style.call<void>("setProperty", Text("--touch-height"), val(Px(e.touch.height)));
    element["classList"].call<void>("add", Text("touch"));
}

constexpr int kButtonBorder = 1;

val PushButton(val stage, const Element& e) {
    val button = Create(stage, "button", e.name, nullptr, e.place);
    button.set("type", Text("button"));
    button.set("textContent", Text(e.text));
    button["dataset"].set("keys", Text("button"));
    SetFont(button, e.font);
    SetTouchArea(button, e, kButtonBorder);
    return button;
}

// A check box or an option button: the input inside a label that carries
// the text, so that a click on the text ticks the box as on the desktop.
val Choice(val stage, const Element& e) {
    val label = Create(stage, "label", (std::string(e.name) + "Label").c_str(), "choice", e.place);
    SetFont(label, e.font);
    val input = Document().call<val>("createElement", Text("input"));
    const bool option = e.kind == ElementKind::OptionButton;
    input.set("type", Text(option ? "radio" : "checkbox"));
    input.set("id", val(e.name));
    if (option) {
        input.set("name", Text(e.group));
        input["dataset"].set("keys", Text("choice"));
    }
    label.call<void>("appendChild", input);
    label.call<void>("appendChild", Document().call<val>("createTextNode", Text(e.text)));
    // The tooltip names the key of a box that has one.
    if (const auto tooltip = KeyTooltip(e.control.value())) label.set("title", val(*tooltip));
    SetTouchArea(label, e, 0);
    return input;
}

// The box is passed apart from e because the speed box is placed inside its frame, not at its
// place on the stage. keys is the focus kind the queue looks up.
val TextBox(val parent, const Element& e, const char* keys, StageRect box) {
    val input = Create(parent, "input", e.name, nullptr, box);
    input.set("type", Text("text"));
    input.set("autocomplete", Text("off"));
    input.set("spellcheck", false);
    input["dataset"].set("keys", val(keys));
    input.call<void>("setAttribute", Text("aria-label"), Text(e.accessible_name));
    SetFont(input, e.font);
    return input;
}

// The speed box is a text box with a button beside it that opens the list.
// The last kTouchTarget pixels of its touch area take the button, the rest
// the text, which reaches up and down to the area's edges.
constexpr int kDropWidth = 15;
// The frame's line on one side; sizes inside the frame lose it twice.
constexpr int kComboBorder = 1;

val SpeedBox(val stage, const Element& e, PageElements& p) {
    val combo = Create(stage, "div", "SpeedCombo", "combo", e.place);
    const int inner_height = e.place.height - 2 * kComboBorder;
    const int text_width = e.place.width - 2 * kComboBorder - kDropWidth;
    const StageRect touch = TouchPlace(e);
    const int above = e.place.top + kComboBorder - touch.top;
    const int below = touch.top + touch.height - (e.place.top + e.place.height - kComboBorder);
    val box = TextBox(combo, e, "speed", {0, -above, text_width, inner_height + above + below});
    box.set("value", val(SpeedItems()[kInitialSpeedItem]));
    box.set("maxLength", kLongestSpeedText);
    p.speed_drop = Create(combo, "button", "SpeedDrop", nullptr, {text_width, 0, kDropWidth, inner_height});
    Element drop = e;
    drop.place = {e.place.left + kComboBorder + text_width, e.place.top + kComboBorder, kDropWidth, inner_height};
    drop.touch = {touch.left + touch.width - kTouchTarget, touch.top, kTouchTarget, touch.height};
    SetTouchArea(p.speed_drop, drop, 0);
    p.speed_drop.set("type", Text("button"));
    p.speed_drop.set("tabIndex", -1);
    p.speed_drop.set("title", Text("分速の一覧"));
    // Its face is a symbol; its name says what it does.
    p.speed_drop.call<void>("setAttribute", Text("aria-label"), Text("分速の一覧を開く"));
    return box;
}

// The distance box: the browser's own list, which takes no typing. A list
// can hold nothing of its own to take taps beyond it: its box is its touch
// area, the part beyond its place a see-through border.
val ListBox(val stage, const Element& e) {
    const StageRect touch = TouchPlace(e);
    val box = Create(stage, "select", e.name, "touch-border", touch);
    val style = box["style"];
    style.set("borderLeftWidth", Px(e.place.left - touch.left));
    style.set("borderTopWidth", Px(e.place.top - touch.top));
    style.set("borderRightWidth", Px(touch.left + touch.width - e.place.left - e.place.width));
    style.set("borderBottomWidth", Px(touch.top + touch.height - e.place.top - e.place.height));
    box["dataset"].set("keys", Text("choice"));
    box.call<void>("setAttribute", Text("aria-label"), Text(e.accessible_name));
    SetFont(box, e.font);
    for (const char* item : DistanceItems()) {
        val option = Document().call<val>("createElement", Text("option"));
        option.set("value", val(item));
        option.set("textContent", val(item));
        box.call<void>("appendChild", option);
    }
    box.set("selectedIndex", kInitialDistanceItem);
    return box;
}

// The list opens under the speed box, one item every 20 pixels. It has a
// place for the items of the longer of the lessons' lists.
void BuildSpeedList(val stage, PageElements& p) {
    const int items = static_cast<int>(std::max(SpeedItems().size(), InverseSpeedItems().size()));
    p.speed_list = Create(stage, "div", "SpeedList", nullptr, {});
    p.speed_list.call<void>("setAttribute", Text("role"), Text("listbox"));
    p.speed_list.set("hidden", true);
    for (int i = 0; i < items; ++i) {
        val item = Document().call<val>("createElement", Text("div"));
        item.set("id", val("SpeedItem" + std::to_string(i)));
        item.call<void>("setAttribute", Text("role"), Text("option"));
        p.speed_list.call<void>("appendChild", item);
        p.speed_items.push_back(item);
    }
    ShowSpeedItems(p, SpeedItems());
}

// Browsers built on WebKitGTK, such as GNOME Web, reload the page on F5 and
// go full screen themselves on F11 before any page sees either key. Their
// agent string names Linux and WebKit but no other engine.
bool BrowserTakesF5AndF11() {
    const std::string agent = val::global("navigator")["userAgent"].as<std::string>();
    const auto has = [&agent](const char* word) { return agent.find(word) != std::string::npos; };
    return has("Linux") && has("AppleWebKit") && !has("Chrome") && !has("Android");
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
    if (BrowserTakesF5AndF11()) {
        val note = Document().call<val>("createElement", Text("p"));
        note.set("id", Text("KeyCardBrowserNote"));
        note.set("textContent", Text("このブラウザーでは F5 でページが読み込み直され、授業は最初からになります。"
                                     "スタートはボタンで押してください。F11 はブラウザーの全画面です。"));
        card.call<void>("appendChild", note);
    }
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
    // Its type stays the default, submit. PageInput listens for no click on it, since the queue
    // would cancel the click and with it the submission.
    again.set("id", Text("StartAgainButton"));
    again.set("textContent", Text("もう一度はじめる"));
    ended.call<void>("appendChild", again);
}

constexpr StageRect kWholeStage{0, 0, kStageWidth, kStageHeight};

// The narrow arrangement's rows, after the graph pane in the page, each in
// its panel's colours.
val BuildDeck(val after) {
    // A landmark of its own beside the stage's and the pane's, so that
    // everything the page shows lies in one.
    val deck = Document().call<val>("createElement", Text("section"));
    deck.set("id", Text("Deck"));
    deck.call<void>("setAttribute", Text("aria-label"), Text("操作"));
    deck.set("hidden", true);
    for (const DeckRow& row : DeckRows()) {
        val line = Document().call<val>("createElement", Text("div"));
        line.set("className", Text("deck-row"));
        if (row.panel != nullptr) {
            for (const Element& e : StageElements()) {
                if (std::string_view(e.name) != row.panel) continue;
                line["style"].set("background", val(CssColour(e.fill)));
                line["style"].set("borderColor", val(CssColour(e.border)));
            }
        }
        deck.call<void>("appendChild", line);
    }
    after["parentNode"].call<void>("insertBefore", deck, after["nextSibling"]);
    return deck;
}

// The element that shows a row of the layout whole: a box or an option
// with the label that carries its text, the speed box with its button.
val OuterNode(const char* name) {
    const val node = Document().call<val>("getElementById", val(name));
    const val parent = node["parentNode"];
    if (parent["classList"].call<bool>("contains", Text("choice")) || parent["id"].as<std::string>() == "SpeedCombo") {
        return parent;
    }
    return node;
}

// Moves a node into the deck, leaving a mark where it stood.
void MoveTo(PageElements& page, const val& node, val to) {
    val mark = Document().call<val>("createComment", val(node["id"].as<std::string>()));
    node["parentNode"].call<void>("insertBefore", mark, node);
    to.call<void>("appendChild", node);
    page.deck_nodes.emplace_back(node, mark);
}

void Build(val stage, const Element& e, PageElements& p) {
    switch (e.kind) {
        case ElementKind::PushButton: {
            val button = PushButton(stage, e);
            // The tooltip names the button's key.
            if (const auto tooltip = KeyTooltip(e.control.value())) button.set("title", val(*tooltip));
            p.control(e.control.value()) = button;
            break;
        }
        case ElementKind::OptionButton:
        case ElementKind::CheckBox: p.control(e.control.value()) = Choice(stage, e); break;
        case ElementKind::ClockBox: p.control(e.control.value()) = TextBox(stage, e, "clock", e.place); break;
        case ElementKind::SpeedBox: p.control(e.control.value()) = SpeedBox(stage, e, p); break;
        case ElementKind::ListBox: p.control(e.control.value()) = ListBox(stage, e); break;
        case ElementKind::FullScreenButton:
            p.full_screen_button = PushButton(stage, e);
            p.full_screen_button.set("title", Text(*KeyTooltip(e.text, ViewCommand::ToggleFullScreen)));
            break;
        case ElementKind::Label: {
            val label = Label(stage, e);
            if (&e == &DirectionLabel()) p.direction_label = label;
            break;
        }
        case ElementKind::Picture: {
            const bool east = &e == &ElementOf(Picture::EastTrain);
            if (east || &e == &ElementOf(Picture::WestTrain)) {
                // The trains stand at the corner, shifted to their places on
                // layers of their own.
                val train = Picture(stage, e, {0, 0, e.place.width, e.place.height});
                train["style"].set("transform", Text("translate(" + Px(e.place.left) + ", " + Px(e.place.top) + ")"));
                train["style"].set("willChange", Text("transform"));
                (east ? p.east_train : p.west_train) = train;
                p.pictures.push_back({train, e.picture});
            } else {
                p.pictures.push_back({Picture(stage, e, e.place), e.picture});
            }
            break;
        }
        case ElementKind::Shape: Shape(stage, e); break;
        case ElementKind::Dot: {
            val dot = Create(stage, "div", e.name, "dot", DotCircle(e));
            dot.set("title", Text(e.accessible_name));
            break;
        }
        case ElementKind::Area:
            // The drawing itself, under everything else.
            p.canvas = Create(stage, "canvas", e.name, nullptr, kWholeStage);
            p.canvas.call<void>("setAttribute", Text("role"), Text("img"));
            p.canvas.call<void>("setAttribute", Text("aria-label"),
                                Text(std::string(e.accessible_name) + "：" + e.description));
            break;
    }
}

// The stage's faces and the key card's colours, as the page's style reads
// them: the style sheet leaves them to the program, as it does the places.
void SetLook(val stage) {
    std::string faces;
    for (const char* face : kJapaneseFaces) faces += std::string("\"") + face + "\", ";
    val style = stage["style"];
    style.set("fontFamily", val(faces + "sans-serif"));
    style.call<void>("setProperty", Text("--key-card-border"), val(CssColour(kKeyCardBorderColour)));
    style.call<void>("setProperty", Text("--key-card-hint"), val(CssColour(kKeyCardHintColour)));
}

}  // namespace

void ShowSpeedItems(PageElements& page, std::span<const char* const> items) {
    // Each item a finger's target.
    constexpr int kItemHeight = kTouchTarget;
    const StageRect box = ElementOf(Control::SpeedBox).place;
    const int count = static_cast<int>(items.size());
    val style = page.speed_list["style"];
    style.set("left", Px(box.left));
    style.set("top", Px(box.top + box.height));
    style.set("width", Px(box.width));
    style.set("height", Px(2 * kComboBorder + count * kItemHeight));
    for (std::size_t i = 0; i < page.speed_items.size(); ++i) {
        const bool used = i < items.size();
        page.speed_items[i].set("textContent", val(used ? items[i] : ""));
        page.speed_items[i].set("hidden", !used);
    }
}

val SubjectNode(const Element& e) {
    val node = Document().call<val>("getElementById", val(e.name));
    // A box or an option shows with the label that carries its text.
    if (e.kind == ElementKind::CheckBox || e.kind == ElementKind::OptionButton) return node["parentNode"];
    // The speed box shows as its combo.
    return node;
}

void ShowPicturesFor(PageElements& page, double device_scale) {
    const int times = PictureTimes(device_scale);
    // Every resize comes through here, and setting src again would load the images anew for
    // nothing. The initial picture_times has to differ from the first result of PictureTimes, or
    // the pictures would stay without a file.
    if (times == page.picture_times) return;
    page.picture_times = times;
    for (auto& [element, stem] : page.pictures)
        element.set("src", val(PictureAddress(PictureFile(stem.c_str(), times))));
}

PageElements BuildPage(const val& stage) {
    PageElements p;
    p.stage = stage;
    SetLook(stage);
    p.controls.assign(kControlCount, val::undefined());
    for (const Element& e : StageElements()) Build(stage, e, p);
    for (const Element& e : StageElements()) {
        if (e.checked) p.control(e.control.value()).set("checked", true);
        if (!ShownIn(e, kInitialSubject)) SubjectNode(e).set("hidden", true);
    }

    Build(stage, FullScreenButton(), p);
    // In tab order, before the control it stands left of.
    stage.call<void>("insertBefore", p.full_screen_button, p.control(kAfterFullScreenButton));

    p.speed_cover = Create(stage, "div", "SpeedCover", "cover", kWholeStage);
    p.speed_cover.set("hidden", true);
    BuildSpeedList(stage, p);

    p.key_card = Create(stage, "div", "KeyCard", "cover", kWholeStage);
    p.key_card.set("hidden", true);
    BuildKeyCard(p.key_card);

    // The pane is a landmark of its own beside the stage's, so that
    // everything the page shows lies in one.
    val aside = Document().call<val>("createElement", val("aside"));
    aside.call<void>("setAttribute", Text("aria-label"), Text(GraphPaneName()));
    stage["parentNode"].call<void>("insertBefore", aside, stage["nextSibling"]);
    p.graph = Create(aside, "canvas", kGraphPaneId, nullptr, {0, 0, kGraphWidth, kStageHeight});
    p.graph.set("hidden", true);
    p.graph.call<void>("setAttribute", Text("role"), Text("img"));
    p.graph.call<void>("setAttribute", Text("aria-label"), Text(GraphPaneName()));

    p.ended = Create(stage, "form", "Ended", nullptr, kWholeStage);
    p.ended.set("hidden", true);
    BuildEndedState(p.ended);

    p.deck = BuildDeck(aside);
    return p;
}

void Arrange(PageElements& page, bool narrow) {
    if (narrow == page.narrow) return;
    page.narrow = narrow;
    page.deck.set("hidden", !narrow);
    // Moving an element takes the focus from it: it goes back where it was.
    const val focused = Document()["activeElement"];
    if (narrow) {
        const val rows = page.deck["children"];
        unsigned row = 0;
        for (const DeckRow& deck_row : DeckRows()) {
            for (const char* name : deck_row.names) MoveTo(page, OuterNode(name), rows[row]);
            ++row;
        }
        for (const val* overlay : {&page.speed_cover, &page.speed_list, &page.ended}) MoveTo(page, *overlay, page.deck);
    } else {
        for (auto& [node, mark] : page.deck_nodes) mark["parentNode"].call<void>("replaceChild", node, mark);
        page.deck_nodes.clear();
    }
    // The stage clips what lies beyond it and must not scroll to show it.
    if (!focused.isNull() && !focused.strictlyEquals(Document()["body"])) {
        val options = val::object();
        options.set("preventScroll", true);
        focused.call<void>("focus", options);
    }
    page.stage.set("scrollTop", 0);
}

}  // namespace hirei::web
