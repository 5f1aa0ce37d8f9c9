/*
 * Parses a row's move input into every concrete way of playing it. ReadInput splits the text on "
 * or " into alternatives and each alternative on ", then " into strokes. ReadStroke reads each
 * stroke into a jump, a keypad motion and button words with the buttons each may mean. Expand then
 * walks every combination of those choices, and Resolve turns one combination into a TStroke plus
 * its written text. InputNotation lists the same prefix and button words the parser accepts.
 */
#include "tools/movelist/move_input.h"

#include <utility>

#include "tools/movelist/keypad.h"
#include "tools/reach/reach_fight.h"

namespace movelist {
namespace {

constexpr const char* kOr = " or ";
constexpr const char* kThen = ", then ";

struct TButtonWord {
    const char* Word;
    uint16_t Choices[2];  // one button, or the two a letter stands for
};
// Matched whole against each '+'-separated word, so "LP" never matches "P"; a 0 in Choices marks
// an unused second slot and is dropped when the stroke is read.
constexpr TButtonWord kButtonWords[] = {
    {"LP", {reach::kLP, 0}}, {"HP", {reach::kHP, 0}},         {"LK", {reach::kLK, 0}},
    {"HK", {reach::kHK, 0}}, {"P", {reach::kLP, reach::kHP}}, {"K", {reach::kLK, reach::kHK}},
};
struct TJumpPrefix {
    const char* Prefix;
    char Jump;
};
// The character each prefix maps to is stored as TStroke::Jump, and Resolve writes the prefix back
// from it.
constexpr TJumpPrefix kJumpPrefixes[] = {{"nj.", '8'}, {"bj.", '7'}, {"j.", '9'}};

// Splits on every occurrence of `by` and keeps empty pieces: "A or " gives "A" and "", so a
// dangling joiner reaches ReadStroke as an empty stroke and is refused there.
std::vector<std::string> Split(const std::string& text, const std::string& by) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at = text.find(by); at != std::string::npos; at = text.find(by, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + by.size();
    }
    parts.push_back(text.substr(from));
    return parts;
}

// A stroke's written form, each button word with the buttons it may mean.
struct TWrittenStroke {
    char Jump = 0;
    std::string Motion;
    std::vector<std::vector<uint16_t>> Buttons;  // per word: its choices
    std::vector<std::string> Words;
};

// Reads in a fixed order: at most one jump prefix, then a run of digits as the motion, then the
// rest as '+'-joined button words. On false, `error` quotes the whole stroke.
bool ReadStroke(const std::string& text, TWrittenStroke* s, std::string* error) {
    std::string rest = text;
    for (const TJumpPrefix& p : kJumpPrefixes) {
        if (rest.rfind(p.Prefix, 0) == 0) {
            s->Jump = p.Jump;
            rest = rest.substr(std::string(p.Prefix).size());
            break;
        }
    }
    size_t i = 0;
    while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') {
        if (DigitBits(rest[i]) < 0) {
            *error = "\"" + text + "\": 0 is no keypad position";
            return false;
        }
        // The same digit twice in a row is refused, so "66" fails while "656" reads.
        if (!s->Motion.empty() && s->Motion.back() == rest[i]) {
            *error = "\"" + text + "\": a position written twice in a row (a double tap is 656)";
            return false;
        }
        s->Motion += rest[i++];
    }
    const std::string buttons = rest.substr(i);
    if (!buttons.empty()) {
        for (const std::string& word : Split(buttons, "+")) {
            const TButtonWord* found = nullptr;
            for (const TButtonWord& b : kButtonWords) {
                if (word == b.Word) found = &b;
            }
            if (found == nullptr) {
                *error = "\"" + text + "\": \"" + word + "\" is no button (LP, HP, LK, HK, P, K)";
                return false;
            }
            std::vector<uint16_t> choices;
            for (uint16_t c : found->Choices) {
                if (c != 0) choices.push_back(c);
            }
            s->Buttons.push_back(choices);
            s->Words.push_back(word);
        }
    }
    // Each stroke needs a motion or a button. A bare "5" is refused as well, though "5LP" reads.
    if (s->Motion.empty() && s->Buttons.empty()) {
        *error = "\"" + text + "\": no motion and no button";
        return false;
    }
    if (s->Buttons.empty() && s->Motion == "5") {
        *error = "\"" + text + "\": letting go alone is no move";
        return false;
    }
    return true;
}

// The written stroke with each button word resolved as `pick` says (a digit per word), or false when two
// words name the same button.
bool Resolve(const TWrittenStroke& w, const std::vector<size_t>& pick, TStroke* s, std::string* text) {
    s->Jump = w.Jump;
    s->Motion = w.Motion;
    s->Buttons = 0;
    for (const TJumpPrefix& p : kJumpPrefixes) {
        if (p.Jump == w.Jump) *text += p.Prefix;
    }
    *text += w.Motion;
    // pick[k] chooses among word k's buttons, and OR-ing them into one mask catches a repeat. For
    // "P+LP", pick {0,0} gives LP twice and fails, while pick {1,0} gives HP and LP.
    for (size_t k = 0; k < w.Buttons.size(); ++k) {
        const uint16_t b = w.Buttons[k][pick[k]];
        if ((s->Buttons & b) != 0) return false;
        s->Buttons |= b;
        if (k > 0) *text += "+";
        *text += ButtonNames(b);
    }
    return true;
}

// Every way of playing the strokes from `at` on, appended to `ways` behind `prefix`.
void Expand(const std::vector<TWrittenStroke>& strokes, size_t at, const TWay& prefix,
            std::vector<TWay>* ways) {
    if (at == strokes.size()) {
        ways->push_back(prefix);
        return;
    }
    const TWrittenStroke& w = strokes[at];
    // pick counts like an odometer over the words' choices, with word 0 turning fastest: for "P+K"
    // it runs {0,0}, {1,0}, {0,1}, {1,1}, four ways. A stroke without buttons has an empty pick
    // and runs the loop once.
    std::vector<size_t> pick(w.Buttons.size(), 0);
    while (true) {
        TWay way = prefix;
        if (at > 0) way.Text += kThen;
        TStroke s;
        // A combination Resolve rejects is dropped along with its partly written text, and the
        // strokes after it are not expanded for it.
        if (Resolve(w, pick, &s, &way.Text)) {
            way.Strokes.push_back(s);
            Expand(strokes, at + 1, way, ways);
        }
        size_t k = 0;
        while (k < pick.size() && ++pick[k] == w.Buttons[k].size()) pick[k++] = 0;
        // k reaches pick.size() only when every digit has wrapped back to 0, which happens just
        // after the last combination.
        if (k == pick.size()) break;
    }
}

}  // namespace

// Each alternative's ways are appended after the previous ones, so the order follows the text. On
// a false return, ways may still hold the ways of alternatives read before the failing one.
bool ReadInput(const std::string& text, std::vector<TWay>* ways, std::string* error) {
    ways->clear();
    if (text.empty()) {
        *error = "no input";
        return false;
    }
    for (const std::string& alternative : Split(text, kOr)) {
        std::vector<TWrittenStroke> strokes;
        for (const std::string& part : Split(alternative, kThen)) {
            TWrittenStroke s;
            if (!ReadStroke(part, &s, error)) return false;
            strokes.push_back(std::move(s));
        }
        // An alternative holds one or two strokes, so "A, then B, then C" is refused.
        if (strokes.size() > 2) {
            *error = "\"" + alternative + "\": at most one \", then\" (A, then B)";
            return false;
        }
        const size_t before = ways->size();
        Expand(strokes, 0, TWay{}, ways);
        // Expand adds nothing only when every combination names some button twice, as in "LP+LP".
        if (ways->size() == before) {
            *error = "\"" + alternative + "\": a button named twice";
            return false;
        }
    }
    return true;
}

// Built from the tables above, so a new button word or jump prefix appears here with no further
// change.
std::vector<std::string> InputNotation() {
    std::vector<std::string> words = {"1..9"};
    for (const TButtonWord& b : kButtonWords) words.emplace_back(b.Word);
    words.emplace_back("+");
    for (const TJumpPrefix& p : kJumpPrefixes) words.emplace_back(p.Prefix);
    words.emplace_back("or");
    words.emplace_back(", then");
    return words;
}

}  // namespace movelist
