#pragma once

#include <QCheckBox>
#include <QRadioButton>

namespace hirei {

// Check boxes and option buttons that take a click anywhere on their box,
// not only on the mark and its text.
class FullAreaCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override;
};

class FullAreaRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override;
};

}  // namespace hirei
