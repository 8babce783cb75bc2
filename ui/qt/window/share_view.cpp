/*
 * Turns a setup text into something to hand out, then lays it out and draws it at the window's
 * scale. ShowOverWindow settles the link, the code and which labels are visible, and FollowWindow
 * then places everything by that choice. The widgets draw the texts, while paintEvent draws the
 * ground and the code's modules. The code and the scale factor are shared state: the geometry
 * methods read both, so they must be current before anything is measured.
 */
#include "ui/qt/window/share_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

#include "core/stage_scale.h"
#include "layout/look.h"
#include "lesson/lesson_setup.h"
#include "ui/qt/drawing/layout_to_qt.h"
#include "ui/qt/drawing/window_font.h"

namespace hirei {
namespace {

// In stage pixels at the window's height: the code a square as high as the
// window allows, the texts in the column beside it, large enough to read
// from the back.
constexpr int kMargin = 16;
constexpr int kTitlePixels = 21;
constexpr int kTextPixels = 16;
constexpr int kButtonHeight = 40;
constexpr int kBorder = 2;

QString Text(const char* text) { return QString::fromUtf8(text); }

// A single-quoted word of the shell, which takes any text as it is.
QString ShellQuoted(const std::string& text) {
    // Inside single quotes only the quote itself is special: it closes the word, stands escaped,
    // and opens the word again, so it's becomes 'it'\''s'.
    QString quoted = QString::fromStdString(text);
    quoted.replace(QStringLiteral("'"), QStringLiteral("'\\''"));
    return QStringLiteral("'") + quoted + QStringLiteral("'");
}

}  // namespace

// The window must not be null, as FollowWindow takes its size. The children belong to this widget,
// which deletes them.
ShareView::ShareView(QWidget* window)
    : QWidget(window),
      title_(new QLabel(Text(kShareTitle), this)),
      hint_(new QLabel(Text(kShareHint), this)),
      link_(new QPlainTextEdit(this)),
      note_(new QLabel(this)),
      copy_(new QPushButton(Text(kShareCopy), this)),
      close_(new QPushButton(Text(kShareClose), this)) {
    setObjectName(QStringLiteral("ShareView"));
    setAccessibleName(Text(kShareTitle));
    // Qt no longer clears the ground before painting, so paintEvent must cover every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    link_->setObjectName(QStringLiteral("ShareLink"));
    link_->setAccessibleName(QStringLiteral("リンク"));
    link_->setReadOnly(true);
    link_->setFrameShape(QFrame::NoFrame);
    // A link has no spaces to break at, so it may break between any two characters.
    link_->setWordWrapMode(QTextOption::WrapAnywhere);
    link_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    copy_->setObjectName(QStringLiteral("ShareCopy"));
    close_->setObjectName(QStringLiteral("ShareClose"));
    for (QLabel* label : {title_, hint_, note_}) label->setWordWrap(true);
    note_->setStyleSheet(QStringLiteral("color: #404040"));
    connect(copy_, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(link());
        copy_->setText(Text(kShareCopied));
    });
    connect(close_, &QPushButton::clicked, this, &QWidget::hide);
    // Without this the view would appear together with its parent window.
    hide();
}

// Takes effect at the next ShowOverWindow; a view already on show keeps its link.
void ShareView::SetServedAddress(const QString& address) { served_ = address; }

void ShareView::ShowOverWindow(const std::string& setup_text) {
    if (served_.isEmpty()) {
        // A code left from an earlier showing would otherwise still be painted.
        code_.reset();
        link_->setPlainText(QStringLiteral("hirei --setup ") + ShellQuoted(setup_text));
        note_->setText(Text(kShareNotServed));
    } else {
        QString address = served_;
        // An old fragment is cut off, so the link holds only the "#" that starts the setup.
        if (const qsizetype hash = address.indexOf(u'#'); hash >= 0) address.truncate(hash);
        const QString link = address + QStringLiteral("#") + QString::fromStdString(setup_text);
        code_ = QrModules(link.toStdString());
        link_->setPlainText(link);
        // A setup too long for a code leaves the link usable and brings up the note instead.
        note_->setText(code_ ? QString() : Text(kShareTooLong));
    }
    hint_->setVisible(code_.has_value());
    note_->setVisible(!note_->text().isEmpty());
    copy_->setText(Text(kShareCopy));
    // Showing comes before the layout, because FollowWindow returns at once while the view is
    // hidden.
    show();
    raise();
    FollowWindow();
    close_->setFocus(Qt::OtherFocusReason);
}

// With 16-pixel margins, a 1000 by 700 view gives min(700, 600) - 32 = 568. The width limit keeps
// room for the text column.
int ShareView::CodeSide() const { return std::min(height(), width() * 3 / 5) - 2 * ScreenSize(kMargin, factor_); }

QRect ShareView::CodeArea() const {
    if (!code_) return {};
    const int side = CodeSide();
    const int module = QrModulePixels(code_->size, side);
    // Modules are whole pixels, so the code may be smaller than its square; the rest is split
    // evenly around it.
    const int whole = module * (code_->size + 2 * kQrQuietZone);
    const int margin = ScreenSize(kMargin, factor_);
    return {margin + (side - whole) / 2, margin + (side - whole) / 2, whole, whole};
}

void ShareView::FollowWindow() {
    if (isHidden()) return;
    // The window's whole client area, the graph pane's part too: the texts
    // at the size the stage's would have at this height.
    setGeometry(parentWidget()->rect());
    // Set after the geometry, whose height it needs, and before CodeSide, which reads it.
    factor_ = static_cast<double>(height()) / kStageHeight;
    const int margin = ScreenSize(kMargin, factor_);
    const int left = code_ ? CodeSide() + 2 * margin : margin;
    const int column = width() - left - margin;
    title_->setFont(WindowFont(ScreenSize(kTitlePixels, factor_), true));
    for (QWidget* text : {static_cast<QWidget*>(hint_), static_cast<QWidget*>(link_), static_cast<QWidget*>(note_),
                          static_cast<QWidget*>(copy_), static_cast<QWidget*>(close_)}) {
        text->setFont(WindowFont(ScreenSize(kTextPixels, factor_), false));
    }
    int y = margin;
    for (QLabel* label : {title_, hint_, note_}) {
        // A hidden label takes no room and leaves no gap.
        if (label->isHidden()) continue;
        const int height = label->heightForWidth(column);
        label->setGeometry(left, y, column, height);
        y += height + margin;
    }
    const int buttons = height() - margin - ScreenSize(kButtonHeight, factor_);
    // What the labels leave above the buttons goes to the link, at least one pixel when they leave
    // nothing.
    link_->setGeometry(left, y, column, std::max(1, buttons - margin - y));
    copy_->setGeometry(left, buttons, ScreenSize(180, factor_), ScreenSize(kButtonHeight, factor_));
    // 196 is the copy button's 180 plus a gap of 16.
    close_->setGeometry(left + ScreenSize(196, factor_), buttons, ScreenSize(100, factor_),
                        ScreenSize(kButtonHeight, factor_));
    // A new code may come with unchanged geometry, which alone would cause no repaint.
    update();
}

void ShareView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int border = ScreenSize(kBorder, factor_);
    painter.fillRect(rect(), ToQColor(kKeyCardBorderColour));
    painter.fillRect(rect().adjusted(border, border, -border, -border), Qt::white);
    if (!code_) return;
    const QRect area = CodeArea();
    // Divides exactly, since CodeArea built the width from this same count.
    const int module = area.width() / (code_->size + 2 * kQrQuietZone);
    const QPoint origin = area.topLeft() + QPoint(module, module) * kQrQuietZone;
    for (int y = 0; y < code_->size; ++y) {
        for (int x = 0; x < code_->size; ++x) {
            if (code_->Dark(x, y))
                painter.fillRect(origin.x() + x * module, origin.y() + y * module, module, module, Qt::black);
        }
    }
}

}  // namespace hirei
