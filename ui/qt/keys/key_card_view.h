#pragma once

#include <QWidget>

namespace hirei {

class Stage;

// The card of the keys, in Japanese, shown over the middle of the stage
// with its texts at the stage's zoom factor. The keys close it.
class KeyCardView : public QWidget {
public:
    explicit KeyCardView(QWidget* window);

    void ShowOver(const Stage& stage);
    // Keeps a shown card over the middle of the stage and at its factor.
    void FollowStage(const Stage& stage);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double factor_ = 1;
};

}  // namespace hirei
