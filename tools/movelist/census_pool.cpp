/*
 * Numbers each distinct command a reader asks and, for each distinct list of codes, builds the
 * candidate pad sequences that play it. CommandId stores a new command and at once passes its
 * codes to AddCodes with zero merges. AddCodes asks PadsFor for the pads, expands them through
 * WithExtras, keeps each pad sequence once in candidates_ (found again through padsSeen_) and
 * lists it under the codes' key in byCodes_. Code lists and commands are keyed by a 64-bit
 * xor-and-multiply hash; commands compare their fields on a hash match, while code lists, prefixes
 * and merges are looked up by the hash alone.
 */
#include "tools/movelist/census_pool.h"

#include <algorithm>

#include "tools/movelist/keypad.h"

namespace movelist {
namespace {

constexpr uint64_t kHashStart = 1469598103934665603ull;
// Folds one value into the running hash: xor it in, then multiply by the fixed constant, wrapping
// modulo 2^64.
uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }
int32_t Bits(uint32_t v) { return __builtin_popcount(v); }

// True only when the stored command matches the ask in every field and in each of its Count codes;
// this separates asks whose hashes collide.
bool Same(const TCommand& c, const TAsk& a) {
    return c.History == a.History && c.Frames == a.Frames && c.BreakMask == a.BreakMask &&
           c.Codes.size() == a.Count && std::equal(c.Codes.begin(), c.Codes.end(), a.Codes);
}

}  // namespace

// Hashes a pad sequence frame by frame; unlike Key, it does not mix in the length.
size_t TInputPool::TPadsHash::operator()(const TPads& p) const {
    uint64_t h = kHashStart;
    for (uint16_t v : p) h = Mix(h, v);
    return h;
}

uint64_t TInputPool::Key(const std::vector<int32_t>& codes) {
    uint64_t h = kHashStart;
    for (int32_t code : codes) h = Mix(h, static_cast<uint32_t>(code));
    return Mix(h, codes.size());
}

int32_t TInputPool::CommandId(const TAsk& a, bool* isNew) {
    uint64_t key = kHashStart;
    key = Mix(key, static_cast<uint64_t>(a.History));
    key = Mix(key, static_cast<uint32_t>(a.Frames));
    key = Mix(key, static_cast<uint32_t>(a.BreakMask));
    for (uint32_t i = 0; i < a.Count; ++i) key = Mix(key, static_cast<uint32_t>(a.Codes[i]));
    // Asks with the same hash share one bucket of ids, created empty the first time the hash is
    // seen.
    std::vector<int32_t>& ids = commandIds_[key];
    *isNew = false;
    for (int32_t id : ids) {
        if (Same(commands_[static_cast<size_t>(id)], a)) return id;
    }
    *isNew = true;
    // Ids are dense, counting up from 0 in the order commands are first asked, so they index
    // commands_ directly.
    const int32_t id = static_cast<int32_t>(commands_.size());
    commands_.push_back(
        TCommand{a.History, a.Frames, a.BreakMask, std::vector<int32_t>(a.Codes, a.Codes + a.Count)});
    ids.push_back(id);
    // A code list already expanded for another command returns at once inside AddCodes.
    AddCodes(commands_.back().Codes, 0);
    return id;
}

void TInputPool::AddCodes(const std::vector<int32_t>& codes, int32_t merges) {
    const uint64_t key = Key(codes);
    // Each code list is expanded once. A repeat returns here, even when PadsFor failed on the
    // first call and left an empty list under the key in byCodes_.
    if (!codesSeen_.insert(key).second) return;
    TPads pads;
    std::vector<int32_t>& mine = byCodes_[key];
    if (!PadsFor(codes, &pads)) return;
    // A pad sequence that is already known is only listed under these codes as well. It becomes
    // plain if this variant is plain, and it keeps the Codes and Merges of its first maker.
    for (TExtraPads& variant : WithExtras(pads)) {
        TPads& p = variant.Pads;
        const auto known = padsSeen_.find(p);
        if (known != padsSeen_.end()) {
            mine.push_back(known->second);
            candidates_[static_cast<size_t>(known->second)].Plain |= variant.Plain;
            continue;
        }
        TCandidate cand;
        cand.State = RecordInputState(p);
        cand.Codes = codes;
        cand.Merges = merges;
        cand.Plain = variant.Plain;
        // Each frame weighs 16 and each set bit 1. For example, three pads with 1, 2 and 1 bits
        // set score 3*16 + 4 = 52.
        int32_t score = static_cast<int32_t>(p.size()) * 16;
        for (uint16_t v : p) score += Bits(v);
        cand.Score = score;
        cand.Pads = std::move(p);
        const int32_t index = static_cast<int32_t>(candidates_.size());
        // The pads are copied into padsSeen_ before cand is moved, since the move leaves cand.Pads
        // emptied; the deque keeps earlier candidates in place as it grows.
        padsSeen_.emplace(cand.Pads, index);
        candidates_.push_back(std::move(cand));
        mine.push_back(index);
    }
}

const std::vector<TInputState>& TInputPool::Prefixes(const std::vector<int32_t>& codes) {
    const uint64_t key = Key(codes);
    auto it = prefixes_.find(key);
    // Results are cached by the codes' hash, including an empty result for codes PadsFor cannot
    // play or for a single-frame sequence.
    if (it != prefixes_.end()) return it->second;
    std::vector<TInputState> states;
    TPads pads;
    if (PadsFor(codes, &pads)) {
        // k runs from 1 to size-1. For four pads, this gives the states after the first one, two
        // and three frames; the full sequence is left out.
        for (size_t k = 1; k < pads.size(); ++k) {
            states.push_back(RecordInputState(TPads(pads.begin(), pads.begin() + static_cast<long>(k))));
        }
    }
    return prefixes_.emplace(key, std::move(states)).first->second;
}

std::string TInputPool::Notation(int32_t c) const {
    const TPads& pads = Candidate(c).Pads;
    size_t first = 0;
    while (first < pads.size() && pads[first] == 0) ++first;
    std::string out;
    uint16_t before = 0;
    for (size_t i = first; i < pads.size(); ++i) {
        const uint16_t p = pads[i];
        if (!out.empty()) out += ' ';
        out += DigitOf(p);
        // Only the bits under 0xF0 are named as buttons: bits set now but not in the last frame
        // are fresh, and bits set in both are kept. The same button pad twice in a row writes "d+X
        // d[X]".
        const uint16_t fresh = static_cast<uint16_t>(p & ~before & 0xF0);
        const uint16_t kept = static_cast<uint16_t>(p & before & 0xF0);
        if (fresh != 0) {
            out += '+';
            out += ButtonNames(fresh);
        }
        if (kept != 0) {
            out += '[';
            out += ButtonNames(kept);
            out += ']';
        }
        before = p;
    }
    // An empty or all-zero sequence writes as the neutral "5".
    return out.empty() ? "5" : out;
}

}  // namespace movelist
