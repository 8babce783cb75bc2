/*
 * Puts the scene back to a known start whenever a setting changes. The option, combo and
 * first-button handlers all end in ResetScene, which reads the chosen direction and the boxes from
 * the surface, so a choice must already show in the controls when its handler runs.
 */
#include "app/settings_handlers.h"

#include "scene/beam.h"
#include "scene/board.h"

namespace hirei {

void FormLoad(RuntimeSurface& s) {
    s.SetTitle(kWindowTitle);
    ResetScene(s);
}

void ResetScene(RuntimeSurface& s) {
    // The old beam goes before the picture moves and the new one is drawn after. The parked train
    // gets top 600, below the 509-pixel client area, so it is out of sight.
    if (s.EastSelected()) {
        EraseBeamEast(s);
        s.SetPictureLeft(Picture::Image3, -100);
        s.SetPictureTop(Picture::Image3, 136);
        DrawBeamEast(s);
        s.SetPictureLeft(Picture::Image4, 977);
        s.SetPictureTop(Picture::Image4, 600);
    } else {
        EraseBeamWest(s);
        s.SetPictureLeft(Picture::Image4, 977);
        s.SetPictureTop(Picture::Image4, 136);
        DrawBeamWest(s);
        s.SetPictureLeft(Picture::Image3, -100);
        s.SetPictureTop(Picture::Image3, 600);
    }
    // The board is cleared first because the number line and the table frame are drawn onto it.
    EraseBoard(s);
    s.SetText1("");
    if (s.Ticked(Control::Check1_0)) DrawNumberLine(s);
    if (s.Ticked(Control::Check1_1)) DrawTableFrame(s);
    s.SetEnabled(Control::Command3, false);
    s.SetEnabled(Control::Command4, false);
    s.SetEnabled(Control::Command5, false);
}

void Option1Click(RuntimeSurface& s, std::int16_t index) {
    // The train that leaves the track loses its beam where it stands.
    if (index == 0) {
        s.SetLabel6("東へ");
        EraseBeamWest(s);
    } else if (index == 1) {
        s.SetLabel6("西へ");
        EraseBeamEast(s);
    }
    ResetScene(s);
}

void Combo1Click(RuntimeSurface& s) { ResetScene(s); }

void Command1Click(RuntimeSurface& s) { ResetScene(s); }

void Command6Click(RuntimeSurface& s) { s.EndProgram(); }

}  // namespace hirei
