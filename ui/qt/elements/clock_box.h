#pragma once

#include <QLineEdit>

namespace hirei {

// The box that shows the minutes. It takes the focus whenever a run or a
// step disables the focused button; held only that way, it shows neither a
// caret nor a focus frame, which would blink after the minutes on the
// projector. Once the user clicks into it, it is a text box like any other.
class ClockBox : public QLineEdit {
public:
    explicit ClockBox(QWidget* parent);

    // Whether the user chose the box; a box the focus only fell into is
    // read-only until then, which hides its caret.
    bool chosen() const { return chosen_; }
    void SetChosen(bool chosen);

protected:
    void initStyleOption(QStyleOptionFrame* option) const override;

private:
    bool chosen_ = true;
};

}  // namespace hirei
