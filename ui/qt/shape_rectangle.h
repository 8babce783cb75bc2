#pragma once

#include <QColor>
#include <QWidget>

namespace hirei {

// A solid rectangle with a 1-pixel border inside its box; a decoration that
// lets every mouse click through.
class ShapeRectangle : public QWidget {
public:
    ShapeRectangle(QWidget* parent, const QColor& fill, const QColor& border);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor border_;
};

}  // namespace hirei
