#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace hirei::bench {

// Calls shown once, right after the first paint of a widget (the window's
// stage) has been handled and flushed to the screen.
class FirstFrame : public QObject {
public:
    FirstFrame(QWidget& window, std::function<void()> shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<void()> shown_;
};

}  // namespace hirei::bench
