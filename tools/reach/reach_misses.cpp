#include "tools/reach/reach_misses.h"

namespace reach {
namespace {

bool Empty(const TBox& b) { return b.X1 >= b.X2 || b.Y1 >= b.Y2; }

// Whether the boxes would overlap with the opponent's moved `pushed` pixels back toward her: they
// share rows, and the gap between them along x is shorter than the push.
bool MetButForThePush(const TBox& attack, const TBox& hurt, int32_t pushed) {
    if (Empty(attack) || Empty(hurt)) return false;
    if (!(attack.Y1 < hurt.Y2 && hurt.Y1 < attack.Y2)) return false;
    const int32_t gap = hurt.X1 - attack.X2;
    return gap >= 0 && gap < pushed;
}

bool Overlaps(const TBox& a, const TBox& b) {
    return !Empty(a) && !Empty(b) && a.X1 < b.X2 && b.X1 < a.X2 && a.Y1 < b.Y2 && b.Y1 < a.Y2;
}

// A box of hers turned round about her anchor at `x`.
TBox TurnedRound(const TBox& b, int32_t x) { return TBox{2 * x - b.X2, b.Y1, 2 * x - b.X1, b.Y2}; }

}  // namespace

const char* MissCauseText(TMissCause cause) {
    switch (cause) {
        case TMissCause::None: return "lands";
        case TMissCause::Missed: return "misses";
        case TMissCause::PushedOut: return "the pushback of a guarded first blow";
        case TMissCause::AttackEnded: return "a guarded first contact ends the attack";
        case TMissCause::LeapedOver: return "a leap over her before the blow comes on";
        case TMissCause::StraightDown: return "a dive straight down";
        case TMissCause::GuardUnturned: return "a leap past her guard, which does not turn round";
    }
    return "?";
}

bool ByTheMovesMotion(TMissCause cause) {
    return cause == TMissCause::PushedOut || cause == TMissCause::AttackEnded ||
           cause == TMissCause::LeapedOver || cause == TMissCause::StraightDown ||
           cause == TMissCause::GuardUnturned;
}

void TMissWatch::Frame(const TMissFrame& f, bool guardedBefore) {
    disarmed_ = disarmed_ || (guardedBefore && f.Flagged && !f.AttackOn);
    if (!f.Flagged || !f.AttackOn) return;
    if (judgedFrames_ == 0) firstX_ = f.X;
    ++judgedFrames_;
    grounded_ = grounded_ || !f.Airborne;
    facing_ = facing_ || f.X <= f.OpponentX;
    moved_ = moved_ || f.X != firstX_;
    if (f.Guarding && f.Unturned && f.X > f.OpponentX) {
        for (const TBox& a : f.Attack) {
            for (const TBox& h : f.Hurt) unturned_ = unturned_ || Overlaps(a, TurnedRound(h, f.OpponentX));
        }
    }
    if (!guardedBefore || f.Pushed <= 0) return;
    for (const TBox& a : f.Attack) {
        for (const TBox& h : f.Hurt) pushedOut_ = pushedOut_ || MetButForThePush(a, h, f.Pushed);
    }
}

TMissCause TMissWatch::Cause(bool guardedFirst) const {
    if (pushedOut_) return TMissCause::PushedOut;
    // Her judged frames came with the attack off: the contact before them had ended it (or they never came
    // on at all after it).
    if (guardedFirst && (disarmed_ || judgedFrames_ == 0)) return TMissCause::AttackEnded;
    // Past her guard, her blow meets only where a body turned round to face it would be.
    if (unturned_) return TMissCause::GuardUnturned;
    // Past her before the blow came on, she meets her only from behind, coming down.
    if (judgedFrames_ > 0 && !facing_) return TMissCause::LeapedOver;
    if (judgedFrames_ > 0 && !grounded_ && !moved_) return TMissCause::StraightDown;
    return TMissCause::Missed;
}

}  // namespace reach
