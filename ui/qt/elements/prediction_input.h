#pragma once

#include <QLineEdit>

#include <functional>

namespace hirei {

// The one-line input a pupil writes a prediction in, over a card. Enter, or
// the focus moving away, keeps the text; Esc leaves the card as it was; ↓
// keeps the text and asks for the next card. Each reports once per opening.
class PredictionInput : public QLineEdit {
public:
    explicit PredictionInput(QWidget* parent);

    void Open(const QString& text);
    // Closed by the lesson: nothing is reported.
    void Close();

    std::function<void(const QString& text)> kept;
    std::function<void()> cancelled;
    std::function<void(const QString& text)> kept_for_next;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Ends the opening before reporting, so that the report's own closing
    // and the focus it moves report nothing more.
    bool Finish();

    bool open_ = false;
};

}  // namespace hirei
