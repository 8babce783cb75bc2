#pragma once

#include <QSize>

namespace hirei {

// An element of the stage that draws itself and so must know the factor
// the stage is shown at; the stage tells it after every change.
class Zoomable {
public:
    virtual void ZoomTo(double factor) = 0;
    // The size it takes on the screen, given the screen size of its place.
    virtual QSize ScreenSize(QSize placed) const { return placed; }

protected:
    ~Zoomable() = default;
};

}  // namespace hirei
