#pragma once

#include <QObject>
#include <QRegion>

#include <initializer_list>
#include <vector>

class QWidget;

namespace hirei {

class SelfPainted;

// One paint a frame: the frame areas of the window's self-painted widgets
// reach the screen together, as one paint of their joined area into the
// window's backing store and one flush of it, as the frame wait's first
// pump asks. The toolkit's repaint would first walk every widget of the
// window for that area; here only an area that a visible widget overlaps
// (a control, the key card) is left to it. What is left when the thread is
// about to sleep (a reset, a tick outside any wait) is painted then.
class FramePaint : public QObject {
public:
    // The widgets are the window's descendants and outlive this.
    FramePaint(QWidget& window, std::initializer_list<SelfPainted*> widgets);

    void PaintTouched();

private:
    // Whether a visible widget other than the self-painted ones lies in the
    // area of the widget, in its own pixels.
    bool Overlapped(const SelfPainted& widget, const QRegion& area) const;

    QWidget& window_;
    std::vector<SelfPainted*> widgets_;
};

}  // namespace hirei
