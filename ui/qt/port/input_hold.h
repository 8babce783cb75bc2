#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace hirei {

// Holds the user's input to one window while the lesson's handlers nest too
// deep: every click, key, wheel turn and text input addressed to one of its
// widgets waits, in order, and is delivered once the hold ends. Events that
// lets_through names pass at once, so that 終了 ends the program at any
// depth; the window's close box is no input and is never held. What waits
// is bounded by what the user meant: a held key's auto-repeats are dropped,
// since only its first press acts; a run of mouse moves waits as its last,
// which is all a widget reads of them.
class InputHold : public QObject {
public:
    using Filter = std::function<bool(const QObject& receiver, const QEvent& event)>;
    InputHold(QWidget& window, Filter lets_through);

    void SetHeld(bool held);
    // The events waiting now.
    std::size_t waiting() const { return waiting_.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Waiting {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };

    QWidget& window_;
    Filter lets_through_;
    bool held_ = false;
    std::vector<Waiting> waiting_;
};

}  // namespace hirei
