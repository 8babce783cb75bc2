/*
 * Measures and paints a card with a title, two columns of keys and actions, and a hint.
 * FollowStage works out the factor and the size, and paintEvent lays the rows out again from the
 * same factor and fonts, so the two must agree on every gap.
 */
#include "ui/qt/keys/key_card_view.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "layout/look.h"
#include "lesson/keys.h"
#include "ui/qt/drawing/layout_to_qt.h"
#include "ui/qt/drawing/window_font.h"
#include "ui/qt/stage/stage.h"

namespace hirei {
namespace {

// Sizes in stage pixels: large enough to read from the back of a class.
constexpr int kTitlePixels = 27;
constexpr int kLinePixels = 21;
constexpr int kHintPixels = 16;
constexpr int kMargin = 16;
constexpr int kColumnGap = 24;
constexpr int kBorder = 2;

QString Text(const std::string& text) { return QString::fromStdString(text); }

struct CardFonts {
    QFont title, line, hint;
};

CardFonts FontsAt(double factor) {
    return {WindowFont(ScreenSize(kTitlePixels, factor), true), WindowFont(ScreenSize(kLinePixels, factor), false),
            WindowFont(ScreenSize(kHintPixels, factor), false)};
}

// The widest key text sets where the actions start; measuring and painting both use this, so the
// columns match.
int KeysColumnWidth(const QFontMetrics& line) {
    int width = 0;
    for (const KeyCardLine& entry : KeyCard()) width = std::max(width, line.horizontalAdvance(Text(entry.keys)));
    return width;
}

}  // namespace

KeyCardView::KeyCardView(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("KeyCard"));
    setAccessibleName(QString::fromUtf8(kKeyCardTitle));
    // paintEvent fills the whole rectangle, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

void KeyCardView::ShowOver(const Stage& stage) {
    // Shown first, because FollowStage does nothing while the card is hidden.
    show();
    raise();
    FollowStage(stage);
}

void KeyCardView::FollowStage(const Stage& stage) {
    if (isHidden()) return;
    factor_ = stage.factor();
    const CardFonts fonts = FontsAt(factor_);
    const QFontMetrics title(fonts.title), line(fonts.line), hint(fonts.hint);
    int actions = 0;
    for (const KeyCardLine& entry : KeyCard()) actions = std::max(actions, line.horizontalAdvance(Text(entry.action)));
    const int margin = ScreenSize(kMargin, factor_);
    // The widest of the table, the title and the hint decides: a table of 120 + 24 + 300 = 444
    // beats a title of 200, and the margins are added on both sides.
    const int inner = std::max({KeysColumnWidth(line) + ScreenSize(kColumnGap, factor_) + actions,
                                title.horizontalAdvance(QString::fromUtf8(kKeyCardTitle)),
                                hint.horizontalAdvance(QString::fromUtf8(kKeyCardHint))});
    const int rows = static_cast<int>(KeyCard().size());
    const QSize size(inner + 2 * margin,
                     title.height() + margin + rows * line.height() + margin + hint.height() + 2 * margin);
    const QRect over = stage.geometry();
    // The stage's geometry is relative to its parent, and the card is placed by the same numbers,
    // so both parents need the same origin.
    setGeometry(QRect(over.center() - QPoint(size.width() / 2, size.height() / 2), size));
    // A new factor can leave the geometry as it was, and then setGeometry alone brings no repaint.
    update();
}

void KeyCardView::paintEvent(QPaintEvent*) {
    const CardFonts fonts = FontsAt(factor_);
    const QFontMetrics title(fonts.title), line(fonts.line), hint(fonts.hint);
    const int margin = ScreenSize(kMargin, factor_);
    const int border = ScreenSize(kBorder, factor_);
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(kKeyCardBorderColour));
    painter.fillRect(rect().adjusted(border, border, -border, -border), Qt::white);
    painter.setPen(Qt::black);
    int y = margin;
    painter.setFont(fonts.title);
    // Text is drawn from its baseline, so each row adds the ascent to its top.
    painter.drawText(margin, y + title.ascent(), QString::fromUtf8(kKeyCardTitle));
    y += title.height() + margin;
    painter.setFont(fonts.line);
    const int actions_at = margin + KeysColumnWidth(line) + ScreenSize(kColumnGap, factor_);
    for (const KeyCardLine& entry : KeyCard()) {
        painter.drawText(margin, y + line.ascent(), Text(entry.keys));
        painter.drawText(actions_at, y + line.ascent(), Text(entry.action));
        y += line.height();
    }
    // The gap below the last row, counted in the height that FollowStage sets.
    y += margin;
    painter.setFont(fonts.hint);
    painter.setPen(ToQColor(kKeyCardHintColour));
    painter.drawText(margin, y + hint.ascent(), QString::fromUtf8(kKeyCardHint));
}

}  // namespace hirei
