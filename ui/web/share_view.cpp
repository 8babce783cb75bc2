/*
 * Shows a link to the page with a setup in its fragment, as text and as a QR code, in a dialog.
 * The constructor builds the dialog once, hidden, and must run after the stage element has its
 * font and border colour, which are copied then. Show composes the link, fills in the texts,
 * reveals the dialog and calls Fit. Fit lays the dialog out for the present window and redraws the
 * code from the stored link, so it can be called again when the window changes.
 */
#include "ui/web/share_view.h"

#include <emscripten.h>

#include <optional>
#include <string>

#include "core/qr_code.h"
#include "lesson/lesson_setup.h"

using emscripten::val;

namespace hirei::web {
namespace {

// clang-format off
EM_JS(void, BuildShareViewJs, (const char* title, const char* hint, const char* copy, const char* copied,
                               const char* close), {
    const view = document.createElement("div");
    view.id = "ShareView";
    view.hidden = true;
    view.tabIndex = -1;
    view.setAttribute("role", "dialog");
    view.setAttribute("aria-label", UTF8ToString(title));
    // Keys in the view are its own: Esc closes it, the lesson's keys do nothing.
    view.dataset.keys = "share";
    const code = document.createElement("canvas");
    code.id = "ShareCode";
    code.setAttribute("role", "img");
    code.setAttribute("aria-label", "QR コード");
    const column = document.createElement("div");
    column.id = "ShareColumn";
    const line = (tag, id, text) => {
        const element = document.createElement(tag);
        element.id = id;
        element.textContent = text;
        column.append(element);
        return element;
    };
    line("h2", "ShareTitle", UTF8ToString(title));
    line("p", "ShareHint", UTF8ToString(hint));
    line("p", "ShareLink", "");
    line("p", "ShareNote", "").hidden = true;
    const buttons = document.createElement("div");
    buttons.id = "ShareButtons";
    column.append(buttons);
    const button = (id, text) => {
        const element = document.createElement("button");
        element.id = id;
        element.type = "button";
        element.textContent = text;
        element.dataset.keys = "share";
        buttons.append(element);
        return element;
    };
    const copyButton = button("ShareCopy", UTF8ToString(copy));
    const closeButton = button("ShareClose", UTF8ToString(close));
    const copiedText = UTF8ToString(copied);
    // Copies inside the click itself, where the browser allows it; else the
    // link is selected for the user to copy.
    copyButton.addEventListener("click", () => {
        const link = document.getElementById("ShareLink");
        const done = () => { copyButton.textContent = copiedText; };
        const select = () => {
            const range = document.createRange();
            range.selectNodeContents(link);
            getSelection().removeAllRanges();
            getSelection().addRange(range);
            if (document.execCommand && document.execCommand("copy")) done();
        };
        if (navigator.clipboard && window.isSecureContext) navigator.clipboard.writeText(link.textContent).then(done, select);
        else select();
    });
    closeButton.addEventListener("click", () => { view.hidden = true; });
    view.append(code, column);
    // The stage's faces and border colour, which the program gave the stage.
    const stage = document.getElementById("stage");
    view.style.fontFamily = stage.style.fontFamily;
    view.style.setProperty("--key-card-border", stage.style.getPropertyValue("--key-card-border"));
    document.body.append(view);
});

// Sets the copy button's text again each time, because a successful copy changed it to the copied
// text. The view is revealed before the button is focused, since nothing inside a hidden element
// can take the focus.
EM_JS(void, ShowShareJs, (const char* link, const char* note, const char* copy), {
    document.getElementById("ShareLink").textContent = UTF8ToString(link);
    const shown = UTF8ToString(note);
    const noteLine = document.getElementById("ShareNote");
    noteLine.textContent = shown;
    noteLine.hidden = shown === "";
    document.getElementById("ShareCopy").textContent = UTF8ToString(copy);
    document.getElementById("ShareView").hidden = false;
    document.getElementById("ShareCopy").focus({ preventScroll: true });
});

// The code as high as the window allows, its texts beside it, or below it
// in a window taller than wide; the code's side in device pixels.
EM_JS(int, LayOutShareJs, (), {
    const view = document.getElementById("ShareView");
    const ratio = devicePixelRatio || 1;
    const width = document.documentElement.clientWidth;
    const height = document.documentElement.clientHeight;
    const margin = Math.round(Math.min(width, height) / 30);
    const tall = height > width;
    const side = Math.max(1, Math.floor(Math.min(tall ? width - 2 * margin : height - 2 * margin,
                                                  tall ? height * 0.6 : width * 0.6)));
    const pixels = Math.floor(side * ratio);
    const code = document.getElementById("ShareCode");
    // On whole device pixels, so that every module is as large as the next.
    const at = (css) => Math.round(css * ratio) / ratio + "px";
    Object.assign(code.style, { left: at(margin), top: at(margin), width: pixels / ratio + "px", height: pixels / ratio + "px" });
    const column = document.getElementById("ShareColumn");
    Object.assign(column.style, tall
        ? { left: margin + "px", top: 2 * margin + side + "px", right: margin + "px", bottom: margin + "px" }
        : { left: 2 * margin + side + "px", top: margin + "px", right: margin + "px", bottom: margin + "px" });
    view.style.fontSize = Math.max(14, Math.round(Math.min(width, height) / 30)) + "px";
    return pixels;
});

// The code's modules, row by row as "1" and "0", on the canvas's own pixels.
EM_JS(void, DrawShareCodeJs, (int size, const char* modules, int pixels, int module), {
    const canvas = document.getElementById("ShareCode");
    canvas.width = pixels;
    canvas.height = pixels;
    const context = canvas.getContext("2d");
    context.fillStyle = "#fff";
    context.fillRect(0, 0, pixels, pixels);
    if (size === 0) return;
    const dark = UTF8ToString(modules);
    const origin = Math.floor((pixels - module * size) / 2);
    context.fillStyle = "#000";
    for (let y = 0; y < size; y++) {
        for (let x = 0; x < size; x++) {
            // Character code 49 is "1", a dark module. Row y starts at y * size, so with size 21
            // the module at x 3, y 2 is character 45. With 600 pixels and modules of 20, the code
            // is 420 wide, origin is 90, and its first module covers pixels 90 to 109; the white
            // left around it is the code's light border.
            if (dark.charCodeAt(y * size + x) === 49) context.fillRect(origin + x * module, origin + y * module, module, module);
        }
    }
});
// clang-format on

// The page's address without any fragment: the same page for the pupils.
std::string PageAddress() {
    std::string address = val::global("location")["href"].as<std::string>();
    // Cuts at the first "#" and keeps all before it, a query included. Without this, a page opened
    // from a shared link would put its old setup ahead of the new one.
    if (const std::size_t hash = address.find('#'); hash != std::string::npos) address.resize(hash);
    return address;
}

}  // namespace

// The element does not exist until BuildShareViewJs has run, so view_ starts undefined and is
// looked up afterwards.
ShareView::ShareView() : view_(val::undefined()) {
    BuildShareViewJs(kShareTitle, kShareHint, kShareCopy, kShareCopied, kShareClose);
    view_ = val::global("document").call<val>("getElementById", val("ShareView"));
}

void ShareView::Show(const std::string& setup_text) {
    // Kept in a member because Fit encodes it again at each call.
    link_ = PageAddress() + "#" + setup_text;
    const char* note = link_.starts_with("file:") ? kShareFileNote : "";
    // Comes second so that it replaces the file note: when no code can be made, that is what the
    // user is told. The link itself is still shown and can be copied.
    if (!QrModules(link_)) note = kShareTooLong;
    ShowShareJs(link_.c_str(), note, kShareCopy);
    // Has to follow ShowShareJs, which reveals the view, as Fit returns at once while the view is
    // hidden.
    Fit();
}

void ShareView::Hide() { view_.set("hidden", true); }

bool ShareView::Shown() const { return !view_["hidden"].as<bool>(); }

void ShareView::Fit() {
    // A call while the view is closed does nothing and loses nothing, since the next Show fits the
    // view again.
    if (!Shown()) return;
    // Layout comes first because the code is drawn to the size it returns. A window of 1920 by
    // 1080 at a pixel ratio of 1.5 has a margin of 36 and a side of min(1008, 1152) = 1008, which
    // gives 1512 device pixels.
    const int pixels = LayOutShareJs();
    const std::optional<QrCode> code = QrModules(link_);
    if (!code) {
        // Size 0 paints the canvas white and stops there, so the code of an earlier link cannot
        // remain beside this one. The empty string and the 1 are not used then.
        DrawShareCodeJs(0, "", pixels, 1);
        return;
    }
    // One character per module, in the order of code->dark, so that the whole code crosses to
    // JavaScript as a single string. It must outlive the draw call, which reads it through its
    // pointer.
    std::string modules;
    modules.reserve(code->dark.size());
    for (const bool dark : code->dark) modules += dark ? '1' : '0';
    // The module's side is a whole number of canvas pixels, so the squares meet without blurred
    // edges; what is left over goes to the border.
    DrawShareCodeJs(code->size, modules.c_str(), pixels, QrModulePixels(code->size, pixels));
}

}  // namespace hirei::web
