/*
 * Words the results of checked cards, as a tally over all of them or a sentence for one; both skip
 * a card whose mark is unset.
 */
#include "scene/prediction_words.h"

#include "core/number_text.h"

namespace hirei {
namespace {

// The board's text of a value without its blanks and its unit.
std::string Bare(const std::string& text) {
    std::string bare;
    for (char c : text) {
        if (c != ' ') bare += c;
    }
    // Blanks are gone by now, so "6 km" also ends as "6"; a bare "km" is kept.
    if (bare.size() > 2 && bare.ends_with("km")) bare.resize(bare.size() - 2);
    return bare;
}

std::string MinuteText(double x) { return Bare(NumberText(x)); }

}  // namespace

std::string TallyText(const Cards& cards) {
    int checked = 0;
    int right = 0;
    for (const Card& c : cards) {
        // Marks Right, Right, Wrong, NotANumber and one unset give "3問中2問".
        if (!c.mark || *c.mark == PredictionMark::NotANumber) continue;
        ++checked;
        if (*c.mark == PredictionMark::Right) ++right;
    }
    return std::to_string(checked) + "問中" + std::to_string(right) + "問";
}

std::string ResultWords(const Card& card) {
    if (!card.mark) return {};
    // In these rows graph_x is the speed and the value is minutes; otherwise graph_x is minutes
    // and the value km.
    const bool inverse = card.row == CardRow::Time || card.row == CardRow::OffColumnTime;
    // The sentence adds its own unit, so "6km" left whole would read "6kmkm".
    const std::string value = Bare(card.text);
    std::string words = inverse ? "分速" + MinuteText(card.graph_x) + "km " + value + "分"
                                : MinuteText(card.graph_x) + "分後 " + value + "km";
    switch (*card.mark) {
        case PredictionMark::Right: return words + " 正解";
        case PredictionMark::Wrong: return words + " 不正解（予想 " + card.prediction + "）";
        case PredictionMark::NotANumber: return words + " 予想「" + card.prediction + "」は数ではありません";
    }
    return words;
}

}  // namespace hirei
