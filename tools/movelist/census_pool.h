#pragma once
// The census's inputs and the commands they come from: every command a reader asked (as the input
// matching's look-out reports it), and for the codes of each (or of two played together) the pad
// sequences that play them with the extras added at their end, each sequence once with the pad state the
// game's input poll leaves for it.
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/input_history.h"
#include "tools/movelist/census_commands.h"
#include "tools/movelist/census_inputs.h"

namespace movelist {

inline constexpr size_t kMostCodes = 16;

// One command as a reader asked it, its codes copied while they live.
struct TAsk {
    TInputHistoryKind History;
    int32_t Frames;
    int32_t BreakMask;
    uint32_t Count;
    int32_t Codes[kMostCodes];
};

struct TCandidate {
    TPads Pads;
    TInputState State;
    std::vector<int32_t> Codes;  // the codes it plays (none: only the held and pressed extras)
    int32_t Merges = 0;          // commands played together to make its codes
    bool Plain = false;          // no extras, or one direction or button in the last frame
    int32_t Score = 0;           // frames and inputs: the fewer, the simpler to read
};

class TInputPool {
public:
    // The command's number; `isNew`: asked for the first time (its inputs are made then).
    int32_t CommandId(const TAsk& ask, bool* isNew);
    const TCommand& Command(int32_t id) const { return commands_[static_cast<size_t>(id)]; }

    // Makes the inputs that play the codes (each pad sequence once, whatever codes it plays).
    void AddCodes(const std::vector<int32_t>& codes, int32_t merges);
    // The inputs that play the codes (once AddCodes made them).
    const std::vector<int32_t>& Playing(const std::vector<int32_t>& codes) { return byCodes_[Key(codes)]; }
    // The codes of two commands merged once each way: false when they were before.
    bool FirstMerge(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
        return merged_.insert(std::make_pair(Key(a), Key(b))).second;
    }
    // The pad states the codes' frames leave before their last, one for each earlier frame.
    const std::vector<TInputState>& Prefixes(const std::vector<int32_t>& codes);

    const TCandidate& Candidate(int32_t c) const { return candidates_[static_cast<size_t>(c)]; }
    int32_t Commands() const { return static_cast<int32_t>(commands_.size()); }
    int32_t Size() const { return static_cast<int32_t>(candidates_.size()); }

    // The frames after the neutral start, each as its keypad digit with the buttons that came down then
    // ("4+LP"), or held on from before ("4[LP]").
    std::string Notation(int32_t c) const;

private:
    struct TPadsHash {
        size_t operator()(const TPads& p) const;
    };
    static uint64_t Key(const std::vector<int32_t>& codes);

    std::vector<TCommand> commands_;
    std::unordered_map<uint64_t, std::vector<int32_t>> commandIds_;
    std::deque<TCandidate> candidates_;
    std::unordered_map<TPads, int32_t, TPadsHash> padsSeen_;
    std::unordered_set<uint64_t> codesSeen_;
    std::unordered_map<uint64_t, std::vector<int32_t>> byCodes_;
    std::set<std::pair<uint64_t, uint64_t>> merged_;
    std::unordered_map<uint64_t, std::vector<TInputState>> prefixes_;
};

}  // namespace movelist
