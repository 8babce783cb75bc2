/*
 * Decides whether a press or the reveal key opens an input on a card or lifts the card, and keeps
 * the prediction controls in step with the cards. The lesson's rules hold the cards and the spot
 * of the open input, so having a spot there means that an input is open. Lifting goes through the
 * port first, then tells the rules which graph positions are uncovered, then shows the tally and
 * the result. ShowPredictions settles what a handler has left out of step.
 */
#include "lesson/predictions.h"

#include <string>
#include <vector>

#include "lesson/subject_rules.h"
#include "scene/prediction_words.h"

namespace hirei {
namespace {

bool Predicting(const Lesson& lesson) { return lesson.port.Ticked(Control::PredictBox); }

void OpenInput(Lesson& lesson, const Card& card) {
    // A spot is kept instead of the card's address, since the cards can be cleared or dropped
    // while the input is open.
    lesson.rules->prediction_input() = SpotOf(card);
    lesson.port.OpenPredictionInput(card.place, card.prediction);
}

// Harmless with no input open, so callers need not ask first. Text not yet kept is not written to
// the card.
void CloseInput(Lesson& lesson) {
    if (!lesson.rules->prediction_input()) return;
    lesson.rules->prediction_input().reset();
    lesson.port.ClosePredictionInput();
}

// The tally as it stands and what the checks just found.
void Say(Lesson& lesson, const std::string& said) {
    lesson.port.SetPredictionTally(Predicting(lesson) ? TallyText(lesson.rules->cards()) : std::string(), said);
}

void Lift(Lesson& lesson, Card& card) {
    CloseInput(lesson);
    const double x = LiftCard(lesson.port, lesson.rules->cards(), card);
    // The words are taken before the rules run, so the card is not read again afterwards.
    const std::string said = ResultWords(card);
    lesson.rules->Uncovered(lesson, {&x, 1});
    Say(lesson, said);
}

}  // namespace

void PredictBoxClicked(Lesson& lesson) {
    Port& port = lesson.port;
    if (Predicting(lesson) && !port.Ticked(Control::HideBox)) {
        port.SetCheckValue(Control::HideBox, 1);
        // The rules draw from the stored boxes, not the control, so both must be set before their
        // handler runs.
        lesson.state.boxes.hide = true;
        lesson.rules->HideBoxClicked(lesson);
    }
    if (!Predicting(lesson)) CloseInput(lesson);
}

void CheckAllPredictions(Lesson& lesson) {
    CloseInput(lesson);
    Cards& cards = lesson.rules->cards();
    const std::vector<double> xs = LiftPredictedCards(lesson.port, cards);
    if (xs.empty()) return;
    std::string said;
    for (const Card& c : cards) {
        const std::string words = ResultWords(c);
        if (words.empty() || !c.lifted) continue;
        // The separator goes only between results: two of them, A and B, become A。B.
        if (!said.empty()) said += "。";
        said += words;
    }
    lesson.rules->Uncovered(lesson, xs);
    Say(lesson, said);
}

bool PressCard(Lesson& lesson, float x, float y) {
    Card* card = CoveredCardAt(lesson.rules->cards(), x, y);
    if (card == nullptr) return false;
    if (Predicting(lesson) && card->prediction.empty()) {
        OpenInput(lesson, *card);
    } else {
        Lift(lesson, *card);
    }
    return true;
}

bool RevealNext(Lesson& lesson) {
    Cards& cards = lesson.rules->cards();
    // Cards without a prediction come first. With three down and one predicted, two presses open
    // inputs, and once both are filled the third lifts a card.
    if (Predicting(lesson)) {
        if (Card* next = NextCardToPredict(cards)) {
            OpenInput(lesson, *next);
            return true;
        }
    }
    Card* next = NextCoveredCard(cards);
    if (next == nullptr) return false;
    Lift(lesson, *next);
    return true;
}

bool KeepPrediction(Lesson& lesson, std::string_view text) {
    // A copy, because CloseInput empties the stored spot before the card is looked up.
    const std::optional<CardSpot> spot = lesson.rules->prediction_input();
    if (!spot) return false;
    CloseInput(lesson);
    Cards& cards = lesson.rules->cards();
    // If the card has gone, the text is dropped, yet the result is still true because an input was
    // open.
    if (Card* card = CardAtSpot(cards, *spot)) WritePrediction(lesson.port, cards, *card, text);
    return true;
}

bool DropPredictionInput(Lesson& lesson) {
    if (!lesson.rules->prediction_input()) return false;
    CloseInput(lesson);
    return true;
}

void ShowPredictions(Lesson& lesson) {
    Port& port = lesson.port;
    const bool hiding = port.Ticked(Control::HideBox);
    // Unticked before the lines below read the box again, so the input, the button and the tally
    // all follow in this same call.
    if (!hiding && Predicting(lesson)) port.SetCheckValue(Control::PredictBox, 0);
    if (const std::optional<CardSpot> spot = lesson.rules->prediction_input()) {
        const Card* card = CardAtSpot(lesson.rules->cards(), *spot);
        if (card == nullptr || card->lifted || !Predicting(lesson)) CloseInput(lesson);
    }
    port.SetShown(Control::PredictBox, hiding);
    port.SetShown(Control::CheckButton, Predicting(lesson));
    Say(lesson, {});
}

}  // namespace hirei
