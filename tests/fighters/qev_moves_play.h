#pragma once
// Calling one of qev's handlers frame by frame in the sandbox and noting what each call left: the shared
// move calls bound to his table, for his specials, supers and throws tests.
#include <cstdint>
#include <vector>

#include "fighters/qev/qev.h"
#include "tests/fighters/move_calls.h"
#include "tests/fighters/qev_sandbox.h"

namespace qev_test {

using fighter_test::Ending;
using fighter_test::Payment;

template <class Before, class After>
void PlayCalls(int32_t action, int32_t from, int32_t calls, Before before, After after) {
    fighter_test::PlayCalls(QevDef(), action, from, calls, before, after);
}
inline std::vector<int32_t> ArmingFrames(int32_t action, int32_t calls) {
    return fighter_test::ArmingFrames(QevDef(), action, calls);
}
inline std::vector<Payment> PaymentsOf(int32_t action, int32_t calls, int32_t from = 0) {
    return fighter_test::PaymentsOf(QevDef(), action, calls, from);
}
inline Ending EndOf(int32_t action, int32_t calls = 1200) {
    return fighter_test::EndOf(QevDef(), action, calls);
}

}  // namespace qev_test
