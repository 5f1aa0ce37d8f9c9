/*
 * Turns the kit's tables into plain text, one fighter or action per call, built up and returned as
 * a std::string. Helpers in the anonymous namespace format numbers, hooks, field lists, attacks,
 * spawns and input codes. Append joins only non-empty parts, so an absent piece leaves no stray
 * separator. FormatRow and FormatActionDef build on FormatCancelChoice, FormatChain and
 * FormatBand, and FormatFighterDef lists every section of a FighterDef in a fixed order, one item
 * per line.
 */
#include "fighters/kit/def_print.h"

#include <charconv>
#include <cstdio>
#include <utility>

#include "framework/input_history.h"

namespace kit {

namespace {

// Every integer widens to int64_t, so one helper prints uint8_t, int32_t and size values as
// decimals.
std::string Num(int64_t v) { return std::to_string(v); }

// The shortest text that reads back as the same double ("0.98").
std::string Real(double v) {
    // Sixty-four chars is ample for any double's shortest form; to_chars writes no terminator, so
    // res.ptr marks where the text ends.
    char buf[64];
    const std::to_chars_result res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

void Append(std::string& out, std::string_view part, const char* sep = "; ") {
    // An empty part adds nothing, and the separator goes only between parts, so callers may append
    // optional pieces without checking them first.
    if (part.empty()) return;
    if (!out.empty()) out += sep;
    out += part;
}

// Text as bytes: printable ASCII as it is, everything else (Shift-JIS lines) as \xNN.
std::string Quoted(std::string_view s) {
    std::string out = "\"";
    for (char ch : s) {
        const auto b = static_cast<unsigned char>(ch);
        // The quote itself is escaped too, so the text stays one quoted token; e.g. a byte 0x82
        // comes out as \x82.
        if (b >= 0x20 && b < 0x7F && b != '"') {
            out += ch;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", b);
            out += buf;
        }
    }
    return out + "\"";
}

std::string HookText(const char* what, const Hook& h) {
    // Empty when no hook is set, so Append leaves it out; a hook with no name prints as "?".
    if (h.Run == nullptr) return {};
    return std::string(what) + " " + (h.Name != nullptr ? h.Name : "?");
}

std::string FieldsText(const FieldSet* fields, int32_t count) {
    std::string out;
    for (int32_t i = 0; i < count; ++i) {
        // Entries set to Field::None print nothing; the rest join with ", ".
        if (fields[i].Which == Field::None) continue;
        Append(out, FieldText(fields[i]), ", ");
    }
    return out;
}

// E.g. class 3, codes all 10, damage 4800, strength 30 gives "class 3, codes 10 10 10 10 10 10,
// damage 4800, strength 30".
std::string AttackText(const Attack& a) {
    std::string out = "class " + Num(a.Class) + ", codes";
    // Appended piecewise: gcc 12 at -O3 warns falsely of overlapping copies in " " + string.
    for (int32_t i = 0; i < 6; ++i) {
        out += ' ';
        out += Num(a.Codes[i]);
    }
    return out + ", damage " + Num(a.Damage) + ", strength " + Num(a.HitStrength);
}

std::string SpawnText(const SpawnRequest& s) {
    // E.g. kind 27 at offset (40, -8) with Flip set gives "kind 27 at (40, -8) flipped"; with Flip
    // off nothing is added.
    return "kind " + Num(s.Kind) + " at (" + Num(s.OffsetX) + ", " + Num(s.OffsetY) + ")" +
           (s.Flip ? " flipped" : "");
}

std::string CodeText(int32_t code) {
    // Only the four attack buttons have names; any other code prints as hex, e.g. 0x1F as "code
    // 0x1F", and a negative code as its unsigned bit pattern.
    switch (code) {
        case inpLP: return "LP";
        case inpLK: return "LK";
        case inpHP: return "HP";
        case inpHK: return "HK";
        default: break;
    }
    char buf[24];
    std::snprintf(buf, sizeof buf, "code 0x%X", static_cast<unsigned>(code));
    return buf;
}

std::string EndText(const EndRule& e) {
    // Each kind prints only the fields it uses: At and To, with LandingFallback naming At as the
    // fallback frame; None prints neither.
    switch (e.Kind) {
        case EndKind::None: return "none";
        case EndKind::GoesTo: return "at " + Num(e.At) + " goes to " + Num(e.To);
        case EndKind::GoesToFrame0: return "at " + Num(e.At) + " goes to " + Num(e.To) + " at frame 0";
        case EndKind::Next: return "at " + Num(e.At) + " next " + Num(e.To);
        case EndKind::LandingFallback:
            return "on landing; fallback at " + Num(e.At) + " goes to " + Num(e.To);
    }
    return "?";
}

void Line(std::string& out, const std::string& text) { out += text + "\n"; }

}  // namespace

// Walks runs of set bits: a run of three or more prints as first-last, a run of two as both
// numbers, and a single bit alone. E.g. 0xB4 (bits 2, 4, 5, 7) gives "{2,4,5,7}", 0xF8 gives
// "{3-7}" and 0 gives "{}".
std::string FormatGroups(uint8_t mask) {
    std::string out;
    int32_t g = 0;
    while (g < cgCount) {
        if (((mask >> g) & 1u) == 0) {
            ++g;
            continue;
        }
        int32_t end = g;
        while (end + 1 < cgCount && ((mask >> (end + 1)) & 1u) != 0) ++end;
        if (!out.empty()) out += ",";
        out += end - g >= 2 ? Num(g) + "-" + Num(end) : end == g ? Num(g) : Num(g) + "," + Num(end);
        g = end + 1;
    }
    return "{" + out + "}";
}

std::string FormatCancels(const Cancels& c) {
    // Checked before the equal-rows test, since a closed set also has all three rows equal and
    // would otherwise print as NGH{}.
    if (c == kClosed) return "closed";
    if (c.None == c.Guard && c.Guard == c.Hit) return "NGH" + FormatGroups(c.None);
    std::string out;
    if (c.None != 0) Append(out, "N" + FormatGroups(c.None), " ");
    // Equal guard and hit rows fold into one GH set; e.g. None 0x04, Guard 0x02, Hit 0 gives "N{2}
    // G{1}".
    if (c.Guard == c.Hit) {
        if (c.Guard != 0) Append(out, "GH" + FormatGroups(c.Guard), " ");
    } else {
        if (c.Guard != 0) Append(out, "G" + FormatGroups(c.Guard), " ");
        if (c.Hit != 0) Append(out, "H" + FormatGroups(c.Hit), " ");
    }
    return out;
}

std::string FormatCancelChoice(const CancelChoice& c) {
    switch (c.How) {
        case CancelChoice::Mode::Keep: return "kept";
        // A fixed choice prints only WhenOn, since Pick returns WhenOn for it in either state.
        case CancelChoice::Mode::Fixed: return FormatCancels(c.WhenOn);
        case CancelChoice::Mode::Contact:
            // Prints the short C form only for the exact shape C(m) builds: no none row, equal
            // guard and hit rows, and an off set of NGH on the same mask. Any other contact pair
            // prints in full.
            if (c.WhenOn.None == 0 && c.WhenOn.Guard == c.WhenOn.Hit && c.WhenOff == NGH(c.WhenOn.Guard)) {
                return "C" + FormatGroups(c.WhenOn.Guard);
            }
            return "Contact(" + FormatCancels(c.WhenOn) + ", " + FormatCancels(c.WhenOff) + ")";
    }
    return "?";
}

std::string FormatBand(const Band& b) {
    // The open end is tested first; an open band prints its first frame followed by "on".
    if (b.Last == kOpenEnd) return Num(b.First) + " on";
    if (b.First == b.Last) return Num(b.First);
    return Num(b.First) + "-" + Num(b.Last);
}

std::string FormatChain(const Chain& c) {
    std::string out = c.Code != 0 ? CodeText(c.Code) + "/" + Num(c.Window) : "always";
    struct NeedName {
        uint32_t Bit;
        const char* Text;
    };
    // Table order fixes print order, so need bits appear in bit order whatever order With added
    // them, e.g. "LP/2 + down after contact: next 1281".
    static constexpr NeedName kNeeds[] = {
        {needDown, "+ down"},
        {needNoDown, "+ no down"},
        {needBack, "+ back"},
        {needNoBack, "+ no back"},
        {needForward, "+ forward"},
        {needNoForward, "+ no forward"},
        {needUp, "+ up"},
        {needNoUp, "+ no up"},
        {needAfterContact, "after contact"},
        {needBeforeContact, "before contact"},
        {needNoShortHop, "not in a short hop"},
    };
    for (const NeedName& n : kNeeds) {
        if ((c.Needs & n.Bit) != 0) out += std::string(" ") + n.Text;
    }
    if (c.When.Run != nullptr) out += std::string(" if ") + (c.When.Name != nullptr ? c.When.Name : "?");
    // A chain never given Next still holds kRestart as its target, so it prints as a restart.
    out += c.Target == kRestart ? ": restart" : ": next " + Num(c.Target);
    if (c.Then.Run != nullptr) out += std::string(", then ") + (c.Then.Name != nullptr ? c.Then.Name : "?");
    return out;
}

std::string FormatRow(const ActionRow& row) {
    std::string out;
    // A cell loop takes the place of Cell in the listing: when CellLoop has entries, Cell is not
    // printed. E.g. cells 10, 11, 12 with LoopFrames 2 print "cells 10, 11, 12 by (frame div 2)
    // mod 3".
    if (!row.CellLoop.empty()) {
        std::string cells;
        for (int32_t c : row.CellLoop) Append(cells, Num(c), ", ");
        Append(out, "cells " + cells + " by (frame div " + Num(row.LoopFrames) + ") mod " +
                        Num(static_cast<int64_t>(row.CellLoop.size())));
    } else if (row.Cell != kKeep) {
        Append(out, "cell " + Num(row.Cell));
    }
    if (row.Sheet != kKeep) Append(out, "CellSheet " + Num(row.Sheet));
    if (row.On.has_value())
        Append(out, std::string(row.OnEveryFrame ? "on every frame: " : "on: ") + AttackText(*row.On));
    if (row.Off) Append(out, "off");
    Append(out, FieldsText(row.Extras, kRowFields));
    Append(out, FieldsText(row.Motion, kRowMotion));
    if (row.HeldEntry != kKeep) Append(out, "HeldCell entry " + Num(row.HeldEntry));
    if (row.Spawn.has_value()) Append(out, SpawnText(*row.Spawn));
    if (row.Sound != kKeep) Append(out, "sound " + Num(row.Sound));
    if (row.Cancel.Writes()) Append(out, FormatCancelChoice(row.Cancel));
    for (const Chain& c : row.Chains) Append(out, FormatChain(c));
    Append(out, HookText("hook", row.Call));
    return out;
}

namespace {

// The frames of a scheduled spawn where a row's own spawn takes its place, e.g. " (row: 4 kind 27)".
// A schedule read by frame mod a cycle is not matched against the rows' plain frames.
std::string ReplacedByRows(const ActionDef& def, const ScheduledSpawn& s) {
    // A cyclic schedule or an open-ended band gives no note, because an open band has no last
    // frame for the loop to stop at.
    if (def.ScheduleCycle > 0 || s.At.Last == kOpenEnd) return "";
    std::string replaced;
    for (int32_t f = s.At.First; f <= s.At.Last; ++f) {
        // Only rows that carry a spawn count; a frame with no row, or whose row has no spawn, is
        // passed over.
        const ActionRow* row = FindRow(def, f);
        if (row != nullptr && row->Spawn.has_value())
            Append(replaced, Num(f) + " kind " + Num(row->Spawn->Kind), ", ");
    }
    return replaced.empty() ? "" : " (row: " + replaced + ")";
}

}  // namespace

// Builds the listing in a fixed line order: name, fixed properties, cancel base, spawns when any,
// one indented line per row, then the end rule. A nameless def prints "?".
std::string FormatActionDef(const ActionDef& def) {
    std::string out;
    Line(out, std::string("action ") + (def.Name != nullptr ? def.Name : "?"));
    std::string fixed;
    if (def.Action != kKeep) Append(fixed, "Action " + Num(def.Action));
    if (def.Posture != kKeep) Append(fixed, "Posture " + Num(def.Posture));
    if (def.AttackLevel != kKeep) Append(fixed, "AttackLevel " + Num(def.AttackLevel));
    // LandingAfterHop is printed only together with LandingAction, as the value used when JumpKind
    // is not 0.
    if (def.LandingAction != kKeep) {
        Append(fixed, def.LandingAfterHop != kKeep
                          ? "LandingAction " + Num(def.LandingAction) + " when JumpKind is 0, else " +
                                Num(def.LandingAfterHop)
                          : "LandingAction " + Num(def.LandingAction));
    }
    if (def.ReportFrameData) Append(fixed, "SetFrameData " + Num(def.Startup) + "/" + Num(def.Total));
    if (def.AttackOffEveryFrame) Append(fixed, "off");
    Append(fixed, FieldsText(def.Every, kFixedFields));
    const std::string start = FieldsText(def.Start, kStartFields);
    if (!start.empty()) Append(fixed, "frame 0: " + start);
    Append(fixed, HookText("hook", def.Fixed));
    Line(out, "fixed: " + (fixed.empty() ? std::string("nothing") : fixed));
    Line(out, "cancels: " + FormatCancelChoice(def.Base));
    if (!def.Schedule.empty()) {
        // A cyclic schedule is prefixed with its cycle; items join with ", " and each may carry
        // the rows note from ReplacedByRows.
        std::string sched = def.ScheduleCycle > 0 ? "by frame mod " + Num(def.ScheduleCycle) + ": " : "";
        std::string items;
        for (const ScheduledSpawn& s : def.Schedule)
            Append(items, FormatBand(s.At) + " " + SpawnText(s.Spawn) + ReplacedByRows(def, s), ", ");
        Line(out, "spawns: " + sched + items);
    }
    for (const ActionRow& row : def.Rows) {
        const std::string text = FormatRow(row);
        // An empty row text prints as "-", so every band still gets its line.
        Line(out, "  " + FormatBand(row.At) + ": " + (text.empty() ? std::string("-") : text));
    }
    Line(out, "end: " + EndText(def.End));
    return out;
}

// Lists a FighterDef section by section, one item per line, with a count before each list;
// handlers that have a Def set are marked "(data)".
std::string FormatFighterDef(const FighterDef& def) {
    std::string out;
    Line(out, std::string("fighter ") + (def.Name != nullptr ? def.Name : "?"));
    Line(out, "CharacterId " + Num(def.CharacterId));
    Line(out, std::string("own actions default: ") + RoutineName(def.DefaultOwn));
    Line(out, std::string("object kinds default: ") + KindRoutineName(def.DefaultKind));
    Line(out, std::string("CpuThink ") + RoutineName(def.CpuThink));
    Line(out, std::string("GaugeHook ") + RoutineName(def.GaugeHook));
    Line(out, "overrides: " + Num(kOverrideCount));
    // Walks all kOverrideCount entries through OverrideAt and pairs each with its action number
    // from OverrideAction.
    for (int32_t i = 0; i < kOverrideCount; ++i) {
        const Routine& r = *OverrideAt(def.Overrides, i);
        Line(out, "  " + Num(OverrideAction(i)) + " " + RoutineName(r) + (r.Def != nullptr ? " (data)" : ""));
    }
    Line(out, std::string("GroundReader ") + RoutineName(def.GroundReader));
    Line(out, std::string("CrouchReader ") + RoutineName(def.CrouchReader));
    Line(out, std::string("AirReader ") + RoutineName(def.AirReader));
    Line(out, "own actions: " + Num(static_cast<int64_t>(def.OwnActions.size())));
    for (const OwnAction& a : def.OwnActions) {
        Line(out, "  " + Num(a.Action) + " " + RoutineName(a.Handler) +
                      (a.Handler.Def != nullptr ? " (data)" : ""));
    }
    Line(out, "object kinds: " + Num(static_cast<int64_t>(def.Kinds.size())));
    for (const KindEntry& k : def.Kinds) {
        Line(out, "  " + Num(k.Kind) + " " + KindRoutineName(k.Handler));
    }
    std::string limits;
    // Limit values join with spaces after the count and the first kind; with no limits, the colon
    // and the list are left off.
    for (uint8_t v : def.KindLimits) Append(limits, Num(v), " ");
    Line(out, "limits: " + Num(static_cast<int64_t>(def.KindLimits.size())) + " from kind " +
                  Num(def.FirstLimitKind) + (limits.empty() ? "" : ": " + limits));
    if (!def.LimitPairs.empty()) {
        std::string pairs;
        for (const LimitPair& p : def.LimitPairs)
            Append(pairs, "(" + Num(p.Kind) + ", " + Num(p.Limit) + ")", " ");
        Line(out, "limit pairs: " + Num(static_cast<int64_t>(def.LimitPairs.size())) + ": " + pairs);
    }
    Line(out, "sounds: " + Num(static_cast<int64_t>(def.Sounds.size())));
    for (const SoundEntry& s : def.Sounds) Line(out, "  " + Num(s.Slot) + " " + std::string(s.Path));
    const FighterConstants& c = def.Constants;
    Line(out, "constants: " + Num(kConstantCount));
    // Each name is paired with its text, so the constants print from one table; GravityGrowth goes
    // through Real and the rest through Num.
    const std::pair<const char*, std::string> constants[] = {
        {"AirDrag", Num(c.AirDrag)},
        {"GroundFriction", Num(c.GroundFriction)},
        {"SpeedPercent", Num(c.SpeedPercent)},
        {"DamageDealtPercent", Num(c.DamageDealtPercent)},
        {"DamageTakenPercent", Num(c.DamageTakenPercent)},
        {"RoundRecoveryBonus", Num(c.RoundRecoveryBonus)},
        {"RoundMinimumLife", Num(c.RoundMinimumLife)},
        {"SwingRate", Num(c.SwingRate)},
        {"SwingAmount", Num(c.SwingAmount)},
        {"GuardMaxGainOnCrush", Num(c.GuardMaxGainOnCrush)},
        {"StockDamageBonus", Num(c.StockDamageBonus)},
        {"GravityStart", Num(c.GravityStart)},
        {"GravityGrowth", Real(c.GravityGrowth)},
        {"ImpactDamage", Num(c.ImpactDamage)},
        {"CpuRange", Num(c.CpuRange)},
        {"CpuDashMargin", Num(c.CpuDashMargin)},
    };
    for (const auto& [name, value] : constants) Line(out, std::string("  ") + name + " " + value);
    const FighterNames& n = def.Names;
    Line(out, "names: " + Num(kNameCount));
    Line(out, "  PortraitSheetName " + std::string(n.PortraitSheet));
    Line(out, "  SpriteSheetName " + std::string(n.SpriteSheet));
    Line(out, "  EffectSheetName " + std::string(n.EffectSheet));
    Line(out, "  SpriteDataName " + std::string(n.SpriteData));
    Line(out, "  EffectDataName " + std::string(n.EffectData));
    Line(out, "  CommonCellsName " + std::string(n.CommonCells));
    for (int32_t i = 0; i < kAssetNameSlots; ++i) {
        Line(out, "  PaletteNames[" + Num(i) + "] " + std::string(n.Palettes[i]));
    }
    for (int32_t i = 0; i < kAssetNameSlots; ++i) {
        Line(out, "  EffectPaletteNames[" + Num(i) + "] " + std::string(n.EffectPalettes[i]));
    }
    // QuoteCount and the number of quote cells print side by side and are not checked against each
    // other.
    Line(out, "quotes: " + Num(def.QuoteCount) + " in " + Num(static_cast<int64_t>(def.QuoteCells.size())) +
                  " cells");
    for (size_t i = 0; i < def.QuoteCells.size(); ++i) {
        Line(out, "  " + Num(static_cast<int64_t>(i)) + " " + Quoted(def.QuoteCells[i]));
    }
    Line(out, "heights: SpriteSheetHeight " + Num(def.SpriteSheetHeight) + ", EffectSheetHeight " +
                  Num(def.EffectSheetHeight));
    if (def.Finish.Run != nullptr) Line(out, HookText("finish", def.Finish));
    return out;
}

}  // namespace kit
