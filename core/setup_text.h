#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/port.h"

// A lesson's setup as one short text: the page reads it from its address
// after "#", the window from `hirei --setup TEXT`. The text is a public
// format: links that teachers keep must mean the same in every later
// version, so a key or a word is only ever added, never renamed or given
// another meaning.
//
//   pairs KEY=VALUE joined by "&", each key and value percent-decoded
//   (%26 is "&"; "+" is itself), blanks around them dropped, keys and
//   words in any case:
//
//   lesson=proportion|inverse   比例 or 反比例 (the lessons' table names them)
//   direction=east|west         東へ or 西へ
//   speed=NUMBER                分速: an item of the list or any number,
//                               such as 3, 1.5, -2, .5 or 2e1; at most 24
//                               characters
//   distance=NUMBER             ＡＢ間 of 反比例: one of its list's values
//   show=NAME,...               the boxes ticked: line (数直線), values
//                               (数値), table (表), graph (グラフ), curve
//                               (曲線)
//   hide                        かくす ticked (no value)
//   fix=NAME,...                what the pupils' copy cannot change, shown
//                               greyed: lesson, direction, speed, distance,
//                               hide, the names of show, or show for all
//                               five boxes
//
//   example: lesson=inverse&distance=18&speed=3&direction=west&show=line,table,graph&hide
//
// What a setup leaves out is as the lesson starts: 比例, 東へ, the speed
// and distance it starts with, no box ticked, nothing fixed. A text holding
// "#" is read from after its first "#", so a whole link may be given. An
// unknown key, a bad value or a bad list item is left out with a problem
// in one line of Japanese for the teacher, and the rest still counts; when
// a key comes twice, its last good value counts.

namespace hirei {

// The format's bounds: a text of more bytes is read up to the last whole
// pair within them, and pairs after the first kMostSetupPairs are not read.
inline constexpr std::size_t kLongestSetupText = 1024;
inline constexpr std::size_t kMostSetupPairs = 32;
// A speed or a distance is at most this many characters.
inline constexpr std::size_t kLongestSetupNumber = 24;
// Problems beyond this many are counted in one more line.
inline constexpr std::size_t kMostSetupProblems = 8;

struct Setup {
    std::optional<Subject> lesson{};
    std::optional<Direction> direction{};
    // The speed box's text, a number as written (blanks dropped), so that
    // the box shows what the link says; a distance, one of its list's.
    std::optional<std::string> speed{};
    std::optional<double> distance{};
    // The check boxes ticked (かくす is hide), in the order of Control.
    std::vector<Control> shown{};
    bool hide = false;
    // The controls the pupils cannot change, in the order of Control; an
    // option is fixed with the other of its group.
    std::vector<Control> fixed{};

    bool operator==(const Setup&) const = default;
};

// What the lessons' tables give a setup's values: each lesson's name, and
// the distance list's texts, whose values are the only distances taken.
struct SetupLesson {
    const char* name;
    Subject subject;
};
struct SetupChoices {
    std::vector<SetupLesson> lessons;
    std::span<const char* const> distances;
};

struct SetupReading {
    Setup setup;
    // One line each, in Japanese, quoting what was left out.
    std::vector<std::string> problems;
};

SetupReading ReadSetup(std::string_view text, const SetupChoices& choices);

// The text of a setup, its keys in the order above, so that reading it
// gives the same setup.
std::string SetupText(const Setup& setup, const SetupChoices& choices);

// The speed box's text as a setup writes it: without blanks where it is a
// number the format takes, else the number the speed box reads in it.
std::string SetupSpeed(std::string_view speed_text);

}  // namespace hirei
