/*
 * A text field that is opened with a text and reports its end through one of three callbacks. The
 * flag open_ links the ways out: whichever comes first clears it through Finish, and later ones
 * find it cleared.
 */
#include "ui/qt/elements/prediction_input.h"

#include <QKeyEvent>

#include "core/prediction.h"

namespace hirei {

PredictionInput::PredictionInput(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("PredictionInput"));
    setAccessibleName(QStringLiteral("予想"));
    setAccessibleDescription(QStringLiteral("カードの下の数を予想して書く。Enter で書き、Esc でやめる"));
    setMaxLength(static_cast<int>(kLongestPrediction));
    setAlignment(Qt::AlignCenter);
    // Opened by the lesson over a card, not reached by Tab; Tab leaves it as
    // a click elsewhere does.
    setFocusPolicy(Qt::ClickFocus);
    hide();
}

void PredictionInput::Open(const QString& text) {
    open_ = true;
    setText(text);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void PredictionInput::Close() {
    // Cleared before hiding, because hiding a focused widget takes its focus away and
    // focusOutEvent would then report the text as kept.
    open_ = false;
    hide();
}

bool PredictionInput::Finish() {
    if (!open_) return false;
    open_ = false;
    return true;
}

void PredictionInput::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Finish comes first in the test, so the opening ends even when no callback is set.
            if (Finish() && kept) kept(text());
            return;
        case Qt::Key_Escape:
            if (Finish() && cancelled) cancelled();
            return;
        case Qt::Key_Down:
            if (Finish() && kept_for_next) kept_for_next(text());
            return;
        default: QLineEdit::keyPressEvent(event);
    }
}

void PredictionInput::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (Finish() && kept) kept(text());
}

}  // namespace hirei
