#pragma once
// Facts a fighter's readers look for that a fight brings about but the tries do not play through: set
// directly where the census and the rows need them.
#include <cstdint>

namespace movelist {

// The life ceiling her hidden move asks for (qor's, as his missed top-super dives bring it down), or 0
// when her readers ask for none.
int32_t LifeMarkOf(int32_t fighter);

// What a match's start gives the fighter on the side that her readers look at, which the tries (starting
// past the round-start pose) leave out: lintra's six shots in stock, which her pose fills.
void MatchStartFacts(int32_t slot);

// While one lives, every try gives its fighters those facts.
class TMatchStart {
public:
    TMatchStart();
    ~TMatchStart();
    TMatchStart(const TMatchStart&) = delete;
    TMatchStart& operator=(const TMatchStart&) = delete;

private:
    void (*before_)(int32_t slot);
};

}  // namespace movelist
