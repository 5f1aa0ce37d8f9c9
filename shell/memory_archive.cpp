// The memory archive screen: its menu frames, its drawing and the four actions on a slot.
#include "shell/memory_archive.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/frame_observer.h"
#include "engine/input_poll.h"
#include "engine/loop_clock.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "platform/dialog.h"
#include "platform/pump.h"
#include "render/devices.h"
#include "render/primitives.h"
#include "render/text.h"
#include "shell/game_start.h"
#include "shell/replay_files.h"
#include "shell/screen_loop.h"
#include "shell/shell_calls.h"

namespace {

enum TArchiveAction : int32_t { aaNone = 0, aaRead = 1, aaWrite = 2, aaDelete = 3, aaExit = 4 };

constexpr int32_t kSubmenuLast = 3;
constexpr uint8_t kBackground = 207;
constexpr uint8_t kLineColour = 203;
constexpr int32_t kListTop = 72;
constexpr int32_t kRowHeight = 8;
constexpr int32_t kSubmenuTop = 184;

// Everything the archive changes for its stay and puts back when it is left.
struct TArchiveSaved {
    uint8_t RoundsToWin;
    uint8_t DamageRate;
    int32_t Handicap[2];
    int32_t DamageRatePercent;
    uint8_t TrainingMode;
    uint8_t GuardDisabled;
};

struct TArchiveMenu {
    TReplayHeader List[kReplaySlotCount];
    int32_t Page;
    int32_t Row;
    bool SubmenuOpen;
    int32_t SubmenuCursor;
    int32_t Chosen;
    int32_t BoxY;
};

int32_t SlotOf(const TArchiveMenu& m) { return m.Page * kArchiveRows + m.Row; }

bool SlotHasFile(const TArchiveMenu& m) {
    const int32_t slot = SlotOf(m);
    return slot >= 0 && slot < kReplaySlotCount && m.List[slot].Present != 0;
}

void ReadList(TArchiveMenu& m) {
    for (int32_t n = 0; n < kReplaySlotCount; ++n) {
        m.List[n].Present = 0;
        m.List[n].FrameCount = 0;
        ReadReplayHeader(ReplayFileName(n), m.List[n]);
    }
}

void PlayChoice() { PlaySoundSlot(0, seChoice, 0); }

void MoveCursor(TArchiveMenu& m) {
    const TFighterRecord& p1 = FighterRecords[0];
    if (!m.SubmenuOpen) {
        if (p1.PressUp) --m.Row, PlayChoice();
        if (p1.PressDown) ++m.Row, PlayChoice();
        if (p1.PressBack) --m.Page, PlayChoice();
        if (p1.PressForward) ++m.Page, PlayChoice();
    } else {
        if (p1.PressUp) --m.SubmenuCursor, PlayChoice();
        if (p1.PressDown) ++m.SubmenuCursor, PlayChoice();
    }
    m.Page = std::clamp(m.Page, 0, kArchivePages - 1);
    m.Row = std::clamp(m.Row, 0, kArchiveExitRow);
    m.SubmenuCursor = std::clamp(m.SubmenuCursor, 0, kSubmenuLast);
}

bool ConfirmPressed() {
    for (int32_t side = 0; side < 2; ++side) {
        if (FighterRecords[side].PressLP || FighterRecords[side].PressHP) return true;
    }
    return false;
}

void Confirm(TArchiveMenu& m) {
    if (m.Row == kArchiveExitRow) {
        m.Chosen = aaExit;
        m.SubmenuCursor = aaExit;
        m.SubmenuOpen = false;
        return;
    }
    if (!m.SubmenuOpen) {
        m.SubmenuOpen = true;
        return;
    }
    // Reading or deleting a slot without a file is refused.
    const bool needsFile = m.SubmenuCursor == aaRead || m.SubmenuCursor == aaDelete;
    if (needsFile && !SlotHasFile(m)) return;
    m.SubmenuOpen = false;
}

void Text(int32_t x, int32_t y, const std::string& text) { DrawBitmapText(x, y, 0, 0, text, 0); }

// A box of lines from x left to x 319, 8 rows high; the right edge reaches one row further.
void DrawBox(int32_t left, int32_t y) {
    DrawLine(BackBuffer, left, y, 319, y, kLineColour);
    DrawLine(BackBuffer, left, y + 8, 319, y + 8, kLineColour);
    DrawLine(BackBuffer, left, y, left, y + 8, kLineColour);
    DrawLine(BackBuffer, 319, y, 319, y + 9, kLineColour);
}

// The row box eases toward its row: halfway each frame, then the last step at once.
void EaseRowBox(TArchiveMenu& m) {
    const int32_t target = kListTop + kRowHeight * m.Row;
    m.BoxY = (target + m.BoxY) / 2;
    if (m.BoxY - target > -2 && m.BoxY - target < 2) m.BoxY = target;
}

void DrawMenu(TArchiveMenu& m) {
    ClearBackBuffer(kBackground);
    EaseRowBox(m);
    DrawBox(32, m.BoxY);

    Text(16, 24, "FRAGILY BIBLIOTHEQUE");
    Text(32, 32, "H  O  B  E  T  H");
    Text(24, 40, "PAGE " + std::to_string(m.Page + 1) + " OF 9");
    DrawTextGdi(BackBuffer, 16, 202, kArchiveCaption, TextRgb(255, 255, 255), TextRgb(0, 0, 0), 12, 0);
    Text(40, 64,
         m.Page == 0                   ? "          NEXT )"
         : m.Page == kArchivePages - 1 ? "( PREV          "
                                       : "( PREV    NEXT )");

    for (int32_t i = 0; i < kArchiveRows; ++i) {
        const int32_t y = kListTop + kRowHeight * i;
        const int32_t slot = m.Page * kArchiveRows + i;
        const TReplayHeader& entry = m.List[slot];
        Text(32, y, "FLAG_" + std::to_string(slot));
        if (entry.Present != 0) {
            Text(96, y, std::to_string(entry.FrameCount / 60) + "S");
            if (const char* label = ArchiveCharacterLabel(entry.Player1Character)) Text(152, y, label);
            if (const char* label = ArchiveCharacterLabel(entry.Player2Character)) Text(232, y, label);
        } else {
            Text(96, y, slot == 0 ? " THE RAVENSLOFT " : " STILL NOT EXIST ");
        }
    }
    Text(88, 152, "  E X I T  ");

    if (m.SubmenuOpen) {
        const bool hasFile = SlotHasFile(m);
        DrawBox(88, kSubmenuTop + kRowHeight * m.SubmenuCursor);
        Text(88, 168, "CURRENT_FLAGMENT : FLAG_" + std::to_string(SlotOf(m)));
        Text(88, 184, "RETURN TO ARCHIVE");
        Text(88, 192, hasFile ? "READ THIS FLAGMENT" : "( E M P T Y )");
        Text(88, 200, hasFile ? "REWRITE MEMORY" : "WRITE MEMORY");
        Text(88, 208, hasFile ? "MUST BE FOGET" : "( E M P T Y )");
    }
}

// One menu frame; true when it was the menu's last (an action was chosen, or the game is being left).
bool RunMenuFrame(TArchiveMenu& m) {
    PollInput();
    MoveCursor(m);
    if (!m.SubmenuOpen) {
        m.Chosen = m.SubmenuCursor;
        m.SubmenuCursor = 0;
    }
    if (ConfirmPressed()) Confirm(m);
    DrawMenu(m);
    const bool last = m.Chosen > aaNone && !m.SubmenuOpen;
    PaceScreenFrame();
    PresentScreen();
    NotifyFrameEnd(TFrameTag::Archive);
    return last;
}

void StartVersusFlow(int32_t mode) {
    Replay.Mode = mode;
    Replay.Position = 0;
    FighterRecords[0].IsComputer = 0;
    FighterRecords[1].IsComputer = 0;
    ShellCalls.RunVersusSelect();
}

void Act(const TArchiveMenu& m, const TArchiveSaved& saved) {
    const std::string file = ReplayFileName(SlotOf(m));
    switch (m.Chosen) {
        case aaRead:
            std::memset(&Replay, 0, sizeof(Replay));
            LoadReplay(file, Replay);
            // An empty or header-only file, or one that vanished since the list was read, has nothing to
            // play: the select would wait on the live pads. Back to the archive with a word instead.
            if (Replay.FrameCount <= 0) {
                plat::ShowMessageBox(kApplicationTitle, "\"" + file + "\" holds no recording",
                                     plat::BoxIcon::Information);
                TrainingMode = saved.TrainingMode;
                GuardDisabled = saved.GuardDisabled;
                break;
            }
            StartVersusFlow(rmPlay);
            // The replay's own switches held for its playback only; a recording made next takes the
            // player's.
            TrainingMode = saved.TrainingMode;
            GuardDisabled = saved.GuardDisabled;
            break;
        case aaWrite:
            Replay.FrameCount = 0;
            StartVersusFlow(rmRecord);
            // Saved even when the game is being left in the middle of the recording.
            SaveReplay(Replay, file);
            break;
        case aaDelete: DeleteReplay(file); break;
        default: break;
    }
}

}  // namespace

const char* ArchiveCharacterLabel(int32_t character) {
    static constexpr const char* kLabels[] = {"THESSA", " UQA ", "CALDRE",  " QEV ",  " OBEL ", "FENWYN",
                                              " WYX ",  " QOR ", "DOR-VAN", "LINTRA", "WESLA"};
    if (character >= 0 && character <= 10) return kLabels[character];
    if (character >= 11 && character <= 16) return "------";
    return nullptr;
}

void RunMemoryArchive() {
    const TArchiveSaved saved{
        Settings.RoundsToWin, Settings.DamageRate, {Settings.Handicap[0], Settings.Handicap[1]},
        DamageRatePercent,    TrainingMode,        GuardDisabled};
    Settings.RoundsToWin = 2;
    Settings.DamageRate = 100;
    Settings.Handicap[0] = 100;
    Settings.Handicap[1] = 100;
    DamageRatePercent = 100;

    TArchiveMenu m{};
    ReadList(m);
    Replay.Mode = rmOff;
    Replay.Position = 0;

    for (;;) {
        bool chosen = false;
        // Entered, or back from a fight: the menu's first frame is shown at once.
        StartLoopClock();
        while (!chosen && !plat::ExitRequested()) chosen = RunMenuFrame(m);
        // Leaving the game in the menu acts on nothing, so no slot is overwritten by an empty recording.
        if (plat::ExitRequested()) break;
        const int32_t action = m.Chosen;
        Act(m, saved);
        Replay.Position = 0;
        Replay.FrameCount = 0;
        Replay.Mode = rmOff;
        ReadList(m);
        m.Chosen = aaNone;
        FighterRecords[0].FacingRight = 1;
        if (action == aaExit || plat::ExitRequested()) break;
    }

    FighterRecords[0].FacingRight = 1;
    Replay.Position = 0;
    Replay.Mode = rmOff;
    Settings.RoundsToWin = saved.RoundsToWin;
    Settings.DamageRate = saved.DamageRate;
    Settings.Handicap[0] = saved.Handicap[0];
    Settings.Handicap[1] = saved.Handicap[1];
    DamageRatePercent = saved.DamageRatePercent;
    TrainingMode = saved.TrainingMode;
    GuardDisabled = saved.GuardDisabled;
}
