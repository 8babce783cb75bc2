#pragma once

#include <emscripten/val.h>

#include <string>

namespace hirei::web {

// The page's 共有 view over the whole window: the page's own address with a
// setup after "#", the link that opens this lesson on the pupils' tablets,
// as text with a button that copies it, and as a QR code as high as the
// window allows, drawn on whole device pixels. Its buttons act in the page
// alone, never in the lesson; Esc closes it too (PageInput).
class ShareView {
public:
    // Makes the hidden view, above everything on the page.
    ShareView();

    void Show(const std::string& setup_text);
    void Hide();
    bool Shown() const;
    // Lays the view out for the window's size and draws the code again.
    void Fit();

private:
    emscripten::val view_;
    std::string link_;
};

}  // namespace hirei::web
