/*
 * Reads a needs cell into a TNeeds and turns gauge points back into screen text. ReadNeeds trims
 * the cell, splits it on commas and hands each trimmed item to ReadItem. ReadItem tries the flag
 * table, then each worded form in turn, using ReadCost for "costs" items; after all items,
 * ReadNeeds refuses contradictory pairs. Gauge amounts are kept as integer points, 10,000 per
 * displayed 1.00, and GaugePoints and GaugeText convert each way. The kFlags and kCostIfs tables
 * feed both the reader and NeedsForms, so the listed forms match the accepted ones.
 */
#include "tools/movelist/move_needs.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "tools/movelist/doc_text.h"
#include "tools/reach/reach_fight.h"
#include "tools/reach/reach_text.h"

namespace movelist {
namespace {

constexpr int32_t kGaugeUnit = 10000;
constexpr int32_t kMostPresses = 9;

bool StartsWith(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }
bool EndsWith(const std::string& s, const std::string& p) {
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

// A whole number of pixels or presses: digits only.
bool Whole(const std::string& s, int32_t* v) {
    // At most five digits keeps the value at or below 99999, so atoi stays in range, and so does w
    // * kGaugeUnit in GaugePoints.
    if (s.empty() || s.size() > 5) return false;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    *v = std::atoi(s.c_str());
    return true;
}

// A gauge as the screen shows it: "1.00", "0.8", "3" (at most two decimals), as points.
bool GaugePoints(const std::string& s, int32_t* points) {
    const size_t dot = s.find('.');
    const std::string whole = s.substr(0, dot);
    const std::string part = dot == std::string::npos ? "" : s.substr(dot + 1);
    int32_t w = 0, p = 0;
    // Both sides of a dot must hold digits, so "1." and ".5" are refused. A lone decimal digit
    // means tenths: in "0.8" the 8 is scaled to 80 hundredths, giving 80 * 100 = 8000 points.
    if (!Whole(whole, &w) || part.size() > 2 || (dot != std::string::npos && !Whole(part, &p))) return false;
    if (part.size() == 1) p *= 10;
    *points = w * kGaugeUnit + p * (kGaugeUnit / 100);
    // The ceiling is 100.00 on screen, which is 1,000,000 points.
    return *points <= 100 * kGaugeUnit;
}

// What a move takes: "X.XX", or "X.XX (Y.YY if it connects)" for one that takes more once it connects,
// "X.XX (Y.YY if struck)" for a stance that takes more once a blow strikes it.
constexpr const char* kCostIfs[] = {"if it connects", "if struck"};

// Sets the reason and yields false, so a refusal fits in one return statement.
bool Refuse(std::string* error, const std::string& why) {
    *error = why;
    return false;
}

// False with no reason for text that is no cost at all.
bool ReadCost(const std::string& text, TNeeds* n, std::string* error) {
    // The cost is whatever precedes " (". For "1.00 (2.00 if it connects)", Cost is 10000, and the
    // inner text "2.00 if it connects" gives CostIf 20000 and CostIfWhat "if it connects".
    const size_t open = text.find(" (");
    if (!GaugePoints(text.substr(0, open), &n->Cost)) return false;
    // A zero cost is refused with a reason rather than treated as "no cost", so ReadItem reports
    // it instead of falling through.
    if (n->Cost == 0)
        return Refuse(error, "\"costs " + text + "\": a move that takes nothing has no costs item");
    if (open == std::string::npos) return true;
    if (!EndsWith(text, ")")) return false;
    const std::string inner = text.substr(open + 2, text.size() - open - 3);
    for (const char* what : kCostIfs) {
        const std::string tail = std::string(" ") + what;
        if (!EndsWith(inner, tail) || !GaugePoints(inner.substr(0, inner.size() - tail.size()), &n->CostIf))
            continue;
        n->CostIfWhat = what;
        if (n->CostIf == n->Cost) return Refuse(error, "\"costs " + text + "\": the same amount twice");
        return true;
    }
    // No known condition matched or its amount did not read, so this is not a cost, and no reason
    // is given.
    return false;
}

struct TFlag {
    const char* Word;
    // A pointer to a bool member of TNeeds, so one loop in ReadItem sets whichever flag the word
    // names.
    bool TNeeds::*Field;
};
constexpr TFlag kFlags[] = {
    {"opponent attacking", &TNeeds::OpponentAttacking},
    {"guarding", &TNeeds::Guarding},
    {"rising", &TNeeds::Rising},
    {"falling", &TNeeds::Falling},
    {"low", &TNeeds::Low},
    {"high", &TNeeds::High},
    {"held jump", &TNeeds::HeldJump},
    {"crouching", &TNeeds::Crouching},
    {"life mark", &TNeeds::LifeMark},
};

// Tries the forms in a fixed order and stops at the first that reads. A later item of the same
// kind overwrites an earlier one (two "under N px" items keep the last N), while held buttons
// accumulate by OR.
bool ReadItem(const std::string& item, TNeeds* n, std::string* error) {
    for (const TFlag& f : kFlags) {
        if (item == f.Word) {
            n->*f.Field = true;
            return true;
        }
    }
    int32_t a = 0, b = 0;
    // The length test demands text after the ten-character prefix, and the note is kept word for
    // word.
    if (StartsWith(item, "not while ") && item.size() > 10) {
        n->Notes.push_back(item);
        return true;
    }
    if (StartsWith(item, "under ") && EndsWith(item, " px") && Whole(item.substr(6, item.size() - 9), &a)) {
        n->MaxPx = a;
        return true;
    }
    if (EndsWith(item, " px or more") && Whole(item.substr(0, item.size() - 11), &a)) {
        n->MinPx = a;
        n->MinOpen = false;
        return true;
    }
    if (StartsWith(item, "over ") && EndsWith(item, " px") && Whole(item.substr(5, item.size() - 8), &a)) {
        n->MinPx = a;
        n->MinOpen = true;
        return true;
    }
    // "N-M px" includes both ends: "40-60 px" sets MinPx 40 (closed) and MaxPx 61, because MaxPx
    // is an exclusive bound.
    const size_t dash = item.find('-');
    if (EndsWith(item, " px") && dash != std::string::npos && Whole(item.substr(0, dash), &a) &&
        Whole(item.substr(dash + 1, item.size() - 3 - dash - 1), &b)) {
        if (b < a) {
            *error = "\"" + item + "\": the nearer distance comes first";
            return false;
        }
        n->MinPx = a;
        n->MinOpen = false;
        n->MaxPx = b + 1;
        return true;
    }
    if (StartsWith(item, "gauge under ") && GaugePoints(item.substr(12), &a)) {
        n->GaugeBelow = a;
        return true;
    }
    if (StartsWith(item, "gauge ") && GaugePoints(item.substr(6), &a)) {
        n->Gauge = a;
        return true;
    }
    if (StartsWith(item, "costs ")) {
        std::string why;
        // A false with no reason means the text is no cost at all. It then falls through the
        // remaining forms to the unknown-item error.
        if (ReadCost(item.substr(6), n, &why)) return true;
        if (!why.empty()) return Refuse(error, why);
    }
    // Only 2 through kMostPresses is accepted, since one press is already the default in TNeeds.
    if (StartsWith(item, "pressed ") && EndsWith(item, " times") &&
        Whole(item.substr(8, item.size() - 14), &a) && a >= 2 && a <= kMostPresses) {
        n->Presses = a;
        return true;
    }
    for (const auto& [word, bit] : {std::pair("LP held", reach::kLP), std::pair("HP held", reach::kHP),
                                    std::pair("LK held", reach::kLK), std::pair("HK held", reach::kHK)}) {
        if (item == word) {
            n->Held |= bit;
            return true;
        }
    }
    *error = "\"" + item + "\" is no needs item the checker knows";
    return false;
}

}  // namespace

// Starts from a default TNeeds, so a blank cell reads as no needs and returns true.
bool ReadNeeds(const std::string& text, TNeeds* needs, std::string* error) {
    *needs = TNeeds{};
    const std::string all = Trim(text);
    if (all.empty()) return true;
    size_t from = 0;
    // A comma at the end, or two commas together, leaves an empty item and is refused. The loop
    // stops after the item that has no comma behind it.
    while (from <= all.size()) {
        const size_t comma = all.find(',', from);
        const std::string item =
            Trim(all.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (item.empty()) {
            *error = "an empty needs item";
            return false;
        }
        if (!ReadItem(item, needs, error)) return false;
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    if (needs->Rising && needs->Falling) {
        *error = "both rising and falling";
        return false;
    }
    if (needs->Low && needs->High) {
        *error = "both low and high";
        return false;
    }
    // This applies only when both bounds are set. Because MaxPx is exclusive, "over 48 px, under
    // 48 px" and "50 px or more, under 50 px" are both refused.
    if (needs->MinPx >= 0 && needs->MaxPx >= 0 && needs->MaxPx <= needs->MinPx) {
        const std::string nearest = needs->MinOpen ? "over " + std::to_string(needs->MinPx) + " px"
                                                   : std::to_string(needs->MinPx) + " px or more";
        *error = "no distance is both " + nearest + " and under " + std::to_string(needs->MaxPx) + " px";
        return false;
    }
    // Likewise, "gauge 1.00, gauge under 1.00" leaves no gauge that fits both.
    if (needs->Gauge >= 0 && needs->GaugeBelow >= 0 && needs->GaugeBelow <= needs->Gauge) {
        *error = "no gauge is both " + GaugeText(needs->Gauge) + " and under " + GaugeText(needs->GaugeBelow);
        return false;
    }
    return true;
}

// The fixed forms come first, then one cost form per kCostIfs entry, then every flag word in table
// order.
std::vector<std::string> NeedsForms() {
    std::vector<std::string> forms = {
        "under N px",       "N px or more", "over N px",     "N-M px",          "gauge X.XX",
        "gauge under X.XX", "costs X.XX",   "not while ...", "pressed N times", "X held"};
    for (const char* what : kCostIfs) forms.push_back(std::string("costs X.XX (Y.YY ") + what + ")");
    for (const TFlag& f : kFlags) forms.emplace_back(f.Word);
    return forms;
}

// Whole units, then the remainder in hundredths: 8000 points gives 0 and 80, so "0.80"; 12345
// gives 1 and 23, so "1.23", dropping the last two digits.
std::string GaugeText(int32_t points) {
    return reach::Text("%d.%02d", points / kGaugeUnit, (points % kGaugeUnit) / (kGaugeUnit / 100));
}

}  // namespace movelist
