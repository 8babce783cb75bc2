/*
 * Turns a lesson's setup into one line of text and back. ReadSetup cuts the text to its bounds,
 * splits it at "&" and hands each pair to a SetupReader, which decodes it, picks a method by key,
 * and gathers the good values in one Setup and the complaints in one list. SetupText goes the
 * other way and writes its words from the same tables that the reader looks them up in, so both
 * directions agree on the names. Splitting comes before percent-decoding throughout, so an encoded
 * "&" or "=" stays part of a value.
 */
#include "core/setup_text.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_text.h"

namespace hirei {
namespace {

// A word of a list value and the controls it names.
struct Word {
    const char* name;
    std::vector<Control> controls;
};

// A function-local static is built on first use, so FixWords can copy this table without depending
// on initialization order. The order here is also the order in which show= is written.
const std::vector<Word>& ShowWords() {
    static const std::vector<Word> words = {
        {"line", {Control::NumberLineBox}}, {"values", {Control::ValuesBox}}, {"table", {Control::TableBox}},
        {"graph", {Control::GraphBox}},     {"curve", {Control::CurveBox}},
    };
    return words;
}

// The words fix= takes, in the order the writer writes them; besides them,
// "show" stands for every box that show= names.
const std::vector<Word>& FixWords() {
    static const std::vector<Word> words = [] {
        std::vector<Word> all = {
            {"lesson", {Control::ProportionOption, Control::InverseOption}},
            {"direction", {Control::EastOption, Control::WestOption}},
            {"speed", {Control::SpeedBox}},
            {"distance", {Control::DistanceBox}},
        };
        // Copying the show= words in means a box added to ShowWords can be fixed too without a
        // second entry here.
        all.insert(all.end(), ShowWords().begin(), ShowWords().end());
        all.push_back({"hide", {Control::HideBox}});
        return all;
    }();
    return words;
}

// Kept out of FixWords so that the writer names each box by itself and never emits "show". Its
// controls repeat those of ShowWords: a new box has to be added in both places.
const Word kEveryBox{
    "show", {Control::NumberLineBox, Control::ValuesBox, Control::TableBox, Control::GraphBox, Control::CurveBox}};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Changes ASCII letters alone, whatever the locale, so the bytes of multi-byte UTF-8 characters
// pass through untouched.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

// Gives -1 for a character that is no hex digit, which PercentDecoded tests for before combining
// the two halves.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The bytes a percent-encoded text stands for; none when a "%" is not
// followed by two hex digits.
std::optional<std::string> PercentDecoded(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        // Both digits must lie inside the text: "%4" has size 2, and 0 + 2 >= 2 refuses it, while
        // "%41" passes and gives 4 * 16 + 1 = 65, "A".
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
        // Steps over the two digits; the loop's own increment steps over the "%". Decoded bytes
        // are not scanned again, so "%2541" gives "%41" and not "A".
        i += 2;
    }
    return bytes;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "[sign]digits[.digits][e[sign]digits]", or with the digits only after the
// point: the numbers a teacher writes, read as the speed box reads them.
bool IsPlainNumber(std::string_view text) {
    std::size_t at = 0;
    // Advances at past a run of digits and returns its length, which may be zero; the callers
    // decide whether zero is allowed.
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && IsDigit(text[at])) ++at;
        return at - from;
    };
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t count = digits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        count += digits();
    }
    // The digits on both sides of the point count together, so ".5" and "5." pass while "." and
    // "-" do not.
    if (count == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (digits() == 0) return false;
    }
    // Anything left over refuses the whole text, so "3km" is no number here even though it starts
    // with one.
    return at == text.size();
}

// The next code point of UTF-8 text from at, or none for a byte that does
// not begin a well-formed sequence; at moves past what was read.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
    // The caller must make sure that at is inside the text. At least one byte is consumed on every
    // call, which is what lets Quoted's loop end on broken input.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    int more = 0;
    char32_t point = 0;
    // The smallest code point that needs this many bytes. Below it the sequence is overlong: C0 AF
    // would give 2F, less than 80, and is refused.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        more = 1, point = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2, point = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3, point = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    for (int i = 0; i < more; ++i) {
        // The byte that breaks the sequence is not consumed, so the next call reads it as a lead
        // byte: after E3 followed by "a", the "a" still shows.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return std::nullopt;
        point = (point << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
    return point;
}

// Code points that would break the message's one line or reorder it.
bool IsUnsafeInALine(char32_t c) {
    // Control characters, the line and paragraph separators, the bidirectional marks, embeddings
    // and isolates, and the byte order mark.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

// Expects a valid code point, as NextCodePoint and the replacement character give. For U+FFFD the
// third branch writes EF BF BD.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Text from the outside, fit to be quoted in one line a teacher reads:
// well-formed UTF-8, each character that is not fit in a line and each
// broken byte shown as "�", at most 32 characters.
constexpr std::size_t kLongestQuote = 32;

std::string Quoted(std::string_view text) {
    std::string out = "「";
    std::size_t at = 0;
    for (std::size_t shown = 0; at < text.size(); ++shown) {
        // Tested while text is still left, so exactly 32 characters are quoted without "…" and a
        // 33rd brings it. Counting code points rather than bytes never cuts a character in two.
        if (shown == kLongestQuote) {
            out += "…";
            break;
        }
        const std::optional<char32_t> c = NextCodePoint(text, at);
        AppendUtf8(out, c && !IsUnsafeInALine(*c) ? *c : U'\uFFFD');
    }
    return out + "」";
}

std::string JoinedNames(const std::vector<Word>& words, const char* extra = nullptr) {
    std::string names;
    for (const Word& word : words) {
        if (!names.empty()) names += ", ";
        names += word.name;
    }
    if (extra) names += std::string(", ") + extra;
    return names;
}

// Merges without duplicates, so "line,show" holds the number line box once. Sorting makes the
// result independent of the order written, which matters because Setup's equality compares these
// vectors element by element.
void AddControls(std::vector<Control>& set, const std::vector<Control>& controls) {
    for (const Control c : controls) {
        if (std::find(set.begin(), set.end(), c) == set.end()) set.push_back(c);
    }
    std::sort(set.begin(), set.end());
}

// Matches exactly, so the caller lowers the name first. The pointer leads into the given table and
// lives as long as it does.
const Word* FindWord(const std::vector<Word>& words, std::string_view name) {
    for (const Word& word : words) {
        if (name == word.name) return &word;
    }
    return nullptr;
}

// Reads one pair after another into a setup, noting each problem.
class SetupReader {
public:
    explicit SetupReader(const SetupChoices& choices) : choices_(choices) {}

    void Pair(std::string_view pair) {
        // The first "=" splits the pair and any later one stays in the value. Without "=", substr
        // up to npos takes the whole pair as the key and raw_value stays empty.
        const std::size_t mark = pair.find('=');
        const std::string_view raw_key = pair.substr(0, mark);
        const std::optional<std::string_view> raw_value =
            mark == std::string_view::npos ? std::nullopt : std::optional(pair.substr(mark + 1));
        const std::optional<std::string> key = PercentDecoded(raw_key);
        const std::optional<std::string> value = raw_value ? PercentDecoded(*raw_value) : std::optional(std::string());
        if (!key || !value) {
            // Quotes the pair as it was written, since there is no decoded form to show.
            Problem(Quoted(pair) + "は読めません：% のあとには 16 進の 2 けたが要ります。");
            return;
        }
        const std::string name = Lowered(Trimmed(*key));
        // A view into value, which outlives the calls below; a reader that keeps the text has to
        // copy it, as ReadSpeed does.
        const std::string_view text = Trimmed(*value);
        const std::string shown = Quoted(raw_value ? std::string(Trimmed(*key)) + "=" + *value : *key);
        // Runs before the value is checked, so a repeated key is reported even when one of its
        // values turns out bad.
        if (IsKey(name)) NoteRepeat(name);
        if (name == "lesson") {
            ReadLesson(text, shown);
        } else if (name == "direction") {
            ReadDirection(text, shown);
        } else if (name == "speed") {
            ReadSpeed(text, shown);
        } else if (name == "distance") {
            ReadDistance(text, shown);
        } else if (name == "show") {
            ReadList(text, ShowWords(), nullptr, "show", setup_.shown);
        } else if (name == "fix") {
            ReadList(text, FixWords(), &kEveryBox, "fix", setup_.fixed);
        } else if (name == "hide") {
            // "hide" and "hide=" both tick the box. A bad value leaves an earlier good hide in
            // force.
            if (raw_value && !text.empty()) {
                Problem(shown + "は使えません：hide には値を書きません。");
            } else {
                setup_.hide = true;
            }
        } else {
            Problem(shown + "は使えません：知らない項目です。");
        }
    }

    void Problem(const std::string& text) { problems_.push_back("授業セットの" + text); }

    // Callable on an rvalue alone, because it moves the setup and the problems out and ends the
    // reader's use. With 11 problems the list keeps 8 and adds one line that counts the other 3.
    SetupReading Result() && {
        if (problems_.size() > kMostSetupProblems) {
            const std::size_t more = problems_.size() - kMostSetupProblems;
            problems_.resize(kMostSetupProblems);
            problems_.push_back("授業セットには、ほかにも " + std::to_string(more) +
                                " か所、使えないところがあります。");
        }
        return {std::move(setup_), std::move(problems_)};
    }

private:
    static bool IsKey(const std::string& name) {
        for (const char* key : {"lesson", "direction", "speed", "distance", "show", "hide", "fix"}) {
            if (name == key) return true;
        }
        return false;
    }

    // Said once for each key that comes more than once.
    void NoteRepeat(const std::string& name) {
        const auto count = std::count(keys_seen_.begin(), keys_seen_.end(), name);
        // The count is taken before this occurrence is added: 0 at the first, 1 at the second,
        // which reports, and 2 or more later, which stay silent.
        if (count == 1) {
            problems_.push_back("授業セットに" + Quoted(name) + "が二度以上あります：最後の正しい値を使います。");
        }
        keys_seen_.push_back(name);
    }

    void ReadLesson(std::string_view text, const std::string& shown) {
        const std::string word = Lowered(text);
        std::string names;
        for (const SetupLesson& lesson : choices_.lessons) {
            if (word == lesson.name) {
                setup_.lesson = lesson.subject;
                return;
            }
            // Names collected on the way serve the message; when no lesson matches, the loop has
            // gone through all of them.
            if (!names.empty()) names += ", ";
            names += lesson.name;
        }
        Problem(shown + "は使えません：lesson には " + names + " のどれかを書きます。");
    }

    void ReadDirection(std::string_view text, const std::string& shown) {
        const std::string word = Lowered(text);
        if (word == "east" || word == "west") {
            setup_.direction = word == "west" ? Direction::West : Direction::East;
        } else {
            Problem(shown + "は使えません：direction には east（東へ）か west（西へ）を書きます。");
        }
    }

    void ReadSpeed(std::string_view text, const std::string& shown) {
        if (text.size() <= kLongestSetupNumber && IsPlainNumber(text)) {
            setup_.speed = std::string(text);
        } else {
            Problem(shown + "は使えません：speed は数で、" + std::to_string(kLongestSetupNumber) + " 文字までです。");
        }
    }

    void ReadDistance(std::string_view text, const std::string& shown) {
        std::string values;
        if (text.size() <= kLongestSetupNumber && IsPlainNumber(text)) {
            const double wanted = ReadNumber(text);
            for (const char* item : choices_.distances) {
                // Compares numbers, not spellings, and stores the list item's own number, so the
                // setup holds a distance from the list whatever way it was written.
                if (ReadNumber(item) == wanted) {
                    setup_.distance = ReadNumber(item);
                    return;
                }
            }
        }
        for (const char* item : choices_.distances) {
            if (!values.empty()) values += ", ";
            values += Trimmed(item);
        }
        Problem(shown + "は使えません：distance は " + values + " のどれかです。");
    }

    // A comma list of words: the controls of the good ones replace those of
    // an earlier list of the key, unless none is good.
    void ReadList(std::string_view text, const std::vector<Word>& words, const Word* every, const char* key,
                  std::vector<Control>& controls) {
        std::vector<Control> named;
        // An empty value counts as good: "show=" clears what an earlier show= ticked. A list such
        // as "show=foo" has no good word and leaves the earlier one standing.
        bool any_good = text.empty();
        std::size_t from = 0;
        while (from <= text.size()) {
            const std::size_t comma = std::min(text.find(',', from), text.size());
            const std::string_view item = Trimmed(text.substr(from, comma - from));
            // After the last item this becomes size + 1 and ends the loop. An empty text still
            // makes one pass, with an empty item that is skipped.
            from = comma + 1;
            if (item.empty()) continue;
            const std::string word = Lowered(item);
            const Word* found = FindWord(words, word);
            // The word for every box is tried after the table, and just where the caller passes
            // one: fix= does, show= passes null.
            if (!found && every && word == every->name) found = every;
            if (found) {
                AddControls(named, found->controls);
                any_good = true;
            } else {
                Problem(std::string(key) + " の" + Quoted(item) + "は使えません：" + key + " には " +
                        JoinedNames(words, every ? every->name : nullptr) + " を書きます。");
            }
        }
        // Replaces rather than merges: "show=line&show=table,foo" ends with the table box alone,
        // and "foo" is reported.
        if (any_good) controls = named;
    }

    // A reference, so the choices must outlive the reader.
    const SetupChoices& choices_;
    Setup setup_;
    std::vector<std::string> problems_;
    std::vector<std::string> keys_seen_;
};

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '-' || c == '.' || c == '_' ||
           c == '~';
}

std::string PercentEncoded(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            out += c;
        } else {
            // Through unsigned char, since a negative char would index outside the digits. "+" is
            // 2B and becomes "%2B"; a multi-byte character becomes one such group per byte.
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += "0123456789ABCDEF"[byte >> 4];
            out += "0123456789ABCDEF"[byte & 15];
        }
    }
    return out;
}

// The words any of whose controls are among those given.
std::string Names(const std::vector<Word>& words, const std::vector<Control>& controls) {
    std::string names;
    for (const Word& word : words) {
        // One control is enough to name a word, so East alone among the fixed ones writes
        // "direction", which reads back as both options. The output follows the table's order, not
        // that of controls.
        const bool named = std::any_of(word.controls.begin(), word.controls.end(), [&](Control c) {
            return std::find(controls.begin(), controls.end(), c) != controls.end();
        });
        if (!named) continue;
        if (!names.empty()) names += ',';
        names += word.name;
    }
    return names;
}

}  // namespace

SetupReading ReadSetup(std::string_view text, const SetupChoices& choices) {
    SetupReader reader(choices);
    // Done before the length check, so the address in front of "#" does not count against the
    // bound.
    if (const std::size_t hash = text.find('#'); hash != std::string_view::npos) text.remove_prefix(hash + 1);
    if (text.size() > kLongestSetupText) {
        // Only whole pairs: up to the last "&" that the bound reaches.
        const std::size_t last = text.rfind('&', kLongestSetupText);
        // With no "&" within the bound not even one pair is known to be whole, so nothing is read.
        // An "&" exactly at the bound keeps the full 1024 bytes before it.
        text = text.substr(0, last == std::string_view::npos ? 0 : last);
        reader.Problem("文字が長すぎるので、はじめの " + std::to_string(kLongestSetupText) + " 文字までを読みます。");
    }
    std::size_t pairs = 0;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t end = std::min(text.find('&', from), text.size());
        const std::string_view pair = text.substr(from, end - from);
        from = end + 1;
        // Blank pairs, as in "a&&b" or an empty text, are passed over without a problem and do not
        // count toward the limit.
        if (Trimmed(pair).empty()) continue;
        if (++pairs > kMostSetupPairs) {
            reader.Problem("項目が多すぎるので、はじめの " + std::to_string(kMostSetupPairs) + " 個までを読みます。");
            break;
        }
        reader.Pair(pair);
    }
    return std::move(reader).Result();
}

std::string SetupText(const Setup& setup, const SetupChoices& choices) {
    std::vector<std::string> pairs;
    for (const SetupLesson& lesson : choices.lessons) {
        // A setup without a lesson equals no subject, so no lesson pair is written.
        if (setup.lesson == lesson.subject) pairs.push_back(std::string("lesson=") + lesson.name);
    }
    if (setup.direction) pairs.push_back(*setup.direction == Direction::West ? "direction=west" : "direction=east");
    if (setup.speed) pairs.push_back("speed=" + PercentEncoded(*setup.speed));
    // NumberText may put a blank before the number, as the board prints it; trimming keeps it from
    // being written as "%20".
    if (setup.distance) pairs.push_back("distance=" + PercentEncoded(Trimmed(NumberText(*setup.distance))));
    if (!setup.shown.empty()) pairs.push_back("show=" + Names(ShowWords(), setup.shown));
    if (setup.hide) pairs.push_back("hide");
    // Fixing all five boxes is written as their five names, which read back to the same controls
    // as "show".
    if (!setup.fixed.empty()) pairs.push_back("fix=" + Names(FixWords(), setup.fixed));
    std::string text;
    for (const std::string& pair : pairs) {
        if (!text.empty()) text += '&';
        text += pair;
    }
    return text;
}

std::string SetupSpeed(std::string_view speed_text) {
    std::string kept;
    for (const char c : speed_text) {
        // Drops blanks inside the text as well as around it, so "1 . 5" is kept as "1.5".
        if (!IsBlank(c) && c != '\n' && c != '\r') kept += c;
    }
    if (kept.size() <= kLongestSetupNumber && IsPlainNumber(kept)) return kept;
    // Starts again from the text as given, not from kept, so that ReadNumber sees the speed text
    // with its blanks.
    return std::string(Trimmed(NumberText(ReadNumber(speed_text))));
}

}  // namespace hirei
