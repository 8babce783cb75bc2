#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <optional>
#include <string>

#include "core/qr_code.h"

namespace hirei {

// The 共有 view over the window's whole client area: the link that opens
// this lesson's setup on the pupils' tablets and, as high as the window
// allows, its QR code, with a button that copies the link and one
// that closes the view. Where the window serves the page, the link is the
// served address with the setup after "#"; where it serves none, no tablet
// could open a link, and the view says how to serve and gives the command
// that opens the window with the setup.
class ShareView : public QWidget {
public:
    explicit ShareView(QWidget* window);

    // The address the window serves the page at, such as
    // "http://192.168.1.20:8080/"; empty while it serves none.
    void SetServedAddress(const QString& address);
    void ShowOverWindow(const std::string& setup_text);
    // Keeps a shown view over the whole window as it changes its size.
    void FollowWindow();

    // What the view hands out: the link, or the command.
    QString link() const { return link_->toPlainText(); }
    // The code's place in the view, its quiet zone included; empty without
    // a code.
    QRect CodeArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int CodeSide() const;

    QString served_;
    std::optional<QrCode> code_;
    double factor_ = 1;
    QLabel* title_;
    QLabel* hint_;
    QPlainTextEdit* link_;
    QLabel* note_;
    QPushButton* copy_;
    QPushButton* close_;
};

}  // namespace hirei
