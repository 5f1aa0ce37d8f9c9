/*
 * Synthesises every game clip and packs it as a WAV. Render picks a recipe by tone and layers
 * sines, filtered noise, whooshes, vowels and plucks into a TMix buffer of doubles; each part is
 * added in place from its start time, so overlapping parts sum. Voice and Loop build the longer
 * clips from the same primitives. ToneFile scales the finished mix so its loudest sample sits at
 * 0.7 of full scale, writes 16-bit little-endian samples after a silent lead-in, and wraps them in
 * a WAV header. Every noise source starts from a fixed seed, so the same arguments give the same
 * bytes.
 */
#include "tools/assets/tones.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/wav.h"

namespace assetkit {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A mono buffer at kToneRate that the adders sum into; it never grows, so every part is cut to the
// length chosen at construction.
class TMix {
public:
    // Truncates to whole samples: 0.07 s gives 1543 (22050 × 0.07 = 1543.5).
    explicit TMix(double seconds) : s_(static_cast<size_t>(seconds * kToneRate), 0.0) {}
    // An exact sample count, for Loop, whose length must be a whole number of steps.
    explicit TMix(size_t samples) : s_(samples, 0.0) {}

    size_t Size() const { return s_.size(); }
    std::vector<double>& Samples() { return s_; }

    // A sine gliding from f0 to f1, decaying by `decay` per second (0: steady), with a short fade in and
    // out so it never clicks.
    void Sine(double start, double dur, double f0, double f1, double amp, double decay = 0.0) {
        // Index and Count clip the span to the buffer, so a + i stays in range when a part starts
        // or runs past the mix's end; the overhanging tail is dropped.
        const size_t a = Index(start);
        const size_t n = Count(start, dur);
        double phase = 0;
        for (size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kToneRate;
            // Linear glide from f0 at i = 0 towards f1; the max keeps the divisor at least 1.
            const double f = f0 + (f1 - f0) * (static_cast<double>(i) / std::max<size_t>(1, n));
            // Accumulating phase sample by sample keeps the waveform continuous while the
            // frequency changes.
            phase += kTwoPi * f / kToneRate;
            // With decay 30 the level after 0.06 s is exp(-1.8), about 0.17 of its start.
            s_[a + i] += amp * Edge(i, n) * std::exp(-decay * t) * std::sin(phase);
        }
    }

    // Noise through a one-pole low-pass (cutoff 0..1, 1 = open), optionally high-passed instead.
    void Noise(double start, double dur, double amp, double decay, double cutoff, uint32_t seed,
               bool highPass = false) {
        const size_t a = Index(start);
        const size_t n = Count(start, dur);
        // Multiplying by an odd constant keeps distinct seeds at distinct starting states.
        uint32_t state = seed * 2654435761u + 12345u;
        double low = 0;
        for (size_t i = 0; i < n; ++i) {
            state = state * 1664525u + 1013904223u;
            // The top 24 bits, 0..16777215, divided by 2^23 give 0..2, then shifted to [-1, 1).
            const double white = static_cast<double>(state >> 8) / 8388608.0 - 1.0;
            // One-pole low-pass: cutoff 1 makes low follow white exactly, smaller cutoffs smooth
            // it more.
            low += cutoff * (white - low);
            // White minus its low-passed part leaves the high frequencies.
            const double v = highPass ? white - low : low;
            const double t = static_cast<double>(i) / kToneRate;
            s_[a + i] += amp * Edge(i, n) * std::exp(-decay * t) * v;
        }
    }

    // Band-passed noise whose centre glides from f0 to f1: a whoosh.
    void Whoosh(double start, double dur, double f0, double f1, double amp, uint32_t seed) {
        const size_t a = Index(start);
        const size_t n = Count(start, dur);
        uint32_t state = seed * 2246822519u + 7u;
        double y1 = 0, y2 = 0;
        for (size_t i = 0; i < n; ++i) {
            state = state * 1664525u + 1013904223u;
            const double white = static_cast<double>(state >> 8) / 8388608.0 - 1.0;
            const double f = f0 + (f1 - f0) * (static_cast<double>(i) / std::max<size_t>(1, n));
            const double r = 0.97;
            // A two-pole resonator with pole radius 0.97 centred on the gliding f; the (1 - r)
            // input scale keeps its output small, and the 6.0 below lifts it back.
            const double c = 2.0 * r * std::cos(kTwoPi * f / kToneRate);
            const double y = white * (1.0 - r) + c * y1 - r * r * y2;
            y2 = y1;
            y1 = y;
            // A half-sine envelope, 0 at both ends and 1 in the middle, takes the place of Edge
            // and decay here.
            const double env = std::sin(std::numbers::pi * static_cast<double>(i) / std::max<size_t>(1, n));
            s_[a + i] += amp * env * y * 6.0;
        }
    }

    // A sung vowel: a pulse train at a gliding pitch through two formant resonators.
    void Vowel(double start, double dur, double p0, double p1, double f1, double f2, double amp) {
        const size_t a = Index(start);
        const size_t n = Count(start, dur);
        double phase = 0;
        double a1 = 0, a2 = 0, b1 = 0, b2 = 0;
        // Resonators with pole radius 0.96, whose square is the 0.9216 feedback below.
        auto coeff = [](double f) { return 2.0 * 0.96 * std::cos(kTwoPi * f / kToneRate); };
        const double c1 = coeff(f1);
        const double c2 = coeff(f2);
        for (size_t i = 0; i < n; ++i) {
            const double p = p0 + (p1 - p0) * (static_cast<double>(i) / std::max<size_t>(1, n));
            // Phase counts cycles, not radians.
            phase += p / kToneRate;
            // High for the first 8% of each cycle; 0.08 × 1 + 0.92 × -0.087 ≈ 0, so the pulse
            // train has almost no DC offset.
            const double pulse = phase - std::floor(phase) < 0.08 ? 1.0 : -0.087;
            const double y1 = pulse * 0.08 + c1 * a1 - 0.9216 * a2;
            a2 = a1;
            a1 = y1;
            const double y2 = pulse * 0.05 + c2 * b1 - 0.9216 * b2;
            b2 = b1;
            b1 = y2;
            // The second formant is mixed at 0.6 of the first.
            s_[a + i] += amp * Edge(i, n) * (y1 + 0.6 * y2);
        }
    }

    // A plucked note: a few harmonics dying away to silence by the end of the note.
    void Pluck(double start, double dur, double f, double amp) {
        const size_t a = Index(start);
        const size_t n = Count(start, dur);
        for (size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kToneRate;
            // Falls from 1 to nearly 0 and is squared below, so the note ends silent at its own
            // length whatever the exp decay leaves.
            const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(n);
            const double v = std::sin(kTwoPi * f * t) + 0.4 * std::sin(2 * kTwoPi * f * t) +
                             0.15 * std::sin(3 * kTwoPi * f * t);
            s_[a + i] += amp * Edge(i, n) * fade * fade * std::exp(-3.0 * t) * v;
        }
    }

private:
    size_t Index(double start) const {
        // Negative starts clamp to 0, and starts past the end clamp to the size, which leaves an
        // empty span.
        return std::min(s_.size(), static_cast<size_t>(std::max(0.0, start) * kToneRate));
    }
    size_t Count(double start, double dur) const {
        const size_t a = Index(start);
        // Never more than the samples left after a.
        return std::min(s_.size() - a, static_cast<size_t>(std::max(0.0, dur) * kToneRate));
    }
    static double Edge(size_t i, size_t n) {
        constexpr size_t kFade = 64;
        // Samples remaining to the last one. The 64-sample ramp is about 2.9 ms at 22,050 Hz; for
        // n = 100 and i = 90, fromEnd is 9 and the gain is 9/64.
        const size_t fromEnd = n - 1 - std::min(i, n - 1);
        return std::min({1.0, static_cast<double>(i) / kFade, static_cast<double>(fromEnd) / kFade});
    }

    std::vector<double> s_;
};

// Equal temperament from A4: Note(12) = 880, Note(-12) = 220, Note(3) ≈ 523.3.
double Note(int32_t semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// A looping piece on a grid of steps: each step a bass pluck every `bassEvery` steps and an arpeggio
// note every step. Every note ends within its step, so the loop joins without a click.
TMix Loop(double bpm, const int32_t* bass, const int32_t* arp, int32_t steps, int32_t bassEvery) {
    // Samples per quarter beat: at 120 bpm, 22050 × 60 / 120 / 4 = 2756.25, truncated to 2756.
    const size_t step = static_cast<size_t>(kToneRate * 60.0 / bpm / 4.0);
    // Sized to exactly steps × step samples, and step times come from the truncated step, so every
    // note lands on a sample boundary and the loop is whole steps long.
    TMix m(step * static_cast<size_t>(steps));
    const double stepSeconds = static_cast<double>(step) / kToneRate;
    for (int32_t i = 0; i < steps; ++i) {
        const double at = i * stepSeconds;
        // Bass sounds an octave below its note and lasts bassEvery steps, so bass needs steps /
        // bassEvery entries: 32 / 8 = 4 for the menus, 32 / 4 = 8 for battle.
        if (i % bassEvery == 0) m.Pluck(at, stepSeconds * bassEvery, Note(bass[i / bassEvery]) / 2.0, 0.5);
        m.Pluck(at, stepSeconds, Note(arp[i]), 0.25);
    }
    return m;
}

TMix Voice(int32_t variant, double pitch) {
    // a, e, i, o, u
    constexpr double kF1[] = {750, 500, 300, 550, 330};
    constexpr double kF2[] = {1200, 1800, 2300, 900, 800};
    // Example: variant 3 gives vowel 3 (o), a 0.41 s duration and rise 1.25; being odd, it sings
    // two syllables, the second on vowel 0 (a).
    const int32_t vowel = variant % 5;
    const double dur = 0.26 + 0.05 * (variant % 4);
    const double rise = variant % 3 == 0 ? 1.25 : (variant % 3 == 1 ? 0.75 : 1.0);
    // The extra 0.2 s covers the second syllable's 0.14 s start: 0.14 + 0.41 = 0.55 fits in 0.61.
    TMix m(dur + 0.2);
    if (variant % 2 == 1) {
        // Two syllables: a short one, then the long one.
        const int32_t second = (vowel + 2) % 5;
        m.Vowel(0.0, 0.12, pitch * 1.1, pitch, kF1[vowel], kF2[vowel], 0.9);
        m.Vowel(0.14, dur, pitch, pitch * rise, kF1[second], kF2[second], 1.0);
    } else {
        m.Vowel(0.0, dur, pitch, pitch * rise, kF1[vowel], kF2[vowel], 1.0);
    }
    return m;
}

TMix Render(TTone tone, int32_t v, int32_t voiceHz) {
    // A fighter with no voice pitch (0 or less) sings at 200 Hz.
    const double pitch = voiceHz > 0 ? voiceHz : 200.0;
    switch (tone) {
        case TTone::Choice: {
            TMix m(0.07);
            m.Sine(0, 0.06, 1320, 1320, 0.6, 30);
            m.Sine(0, 0.06, 2640, 2640, 0.2, 40);
            return m;
        }
        case TTone::Decide: {
            TMix m(0.2);
            m.Sine(0, 0.07, 880, 880, 0.5, 10);
            m.Sine(0.07, 0.12, 1320, 1320, 0.6, 12);
            return m;
        }
        case TTone::FlashEx:
        case TTone::FlashSp:
        case TTone::FlashFi: {
            // k = 0, 1, 2 lengthens the sweep to 0.45, 0.63 and 0.81 s and widens its range.
            const int32_t k = tone == TTone::FlashEx ? 0 : (tone == TTone::FlashSp ? 1 : 2);
            const double dur = 0.45 + 0.18 * k;
            TMix m(dur + 0.05);
            m.Sine(0, dur, 300 - 50 * k, 1600 + 400 * k, 0.5, 1.5);
            m.Sine(0, dur, 450 - 70 * k, 2400 + 600 * k, 0.2, 2.0);
            m.Noise(0, dur, 0.15, 3.0, 0.9, 31 + k, true);
            return m;
        }
        case TTone::CounterHit: {
            TMix m(0.45);
            m.Noise(0, 0.03, 0.6, 40, 0.6, 5);
            m.Sine(0, 0.42, 1500, 1500, 0.4, 7);
            m.Sine(0, 0.42, 2265, 2265, 0.3, 9);
            m.Sine(0, 0.42, 3910, 3910, 0.15, 12);
            return m;
        }
        case TTone::Hit: {
            // Larger v makes a heavier hit: v = 4 lasts 0.23 s, its noise decays at 10 per second
            // through cutoff 0.23, and its thump glides from 102 Hz to 45.
            const double dur = 0.09 + 0.035 * v;
            TMix m(dur + 0.05);
            m.Noise(0, dur, 0.9, 18.0 - 2.0 * v, 0.55 - 0.08 * v, 101 + static_cast<uint32_t>(v));
            m.Sine(0, dur, 190 - 22 * v, 45, 0.8, 14.0 - 1.5 * v);
            return m;
        }
        case TTone::Charge: {
            TMix m(0.4);
            // A rising arpeggio of 440, about 554, about 659 and 880 Hz, one note every 70 ms.
            const int32_t steps[] = {0, 4, 7, 12};
            for (int32_t i = 0; i < 4; ++i) m.Sine(0.07 * i, 0.12, Note(steps[i]), Note(steps[i]), 0.4, 8);
            m.Noise(0, 0.35, 0.08, 4, 0.95, 77, true);
            return m;
        }
        case TTone::Guard: {
            TMix m(0.16);
            m.Noise(0, 0.012, 0.7, 60, 0.95, 211 + static_cast<uint32_t>(v), true);
            m.Sine(0, 0.15, 900 + 150 * v, 900 + 150 * v, 0.45, 30);
            m.Sine(0, 0.15, 2300 + 250 * v, 2300 + 250 * v, 0.3, 40);
            return m;
        }
        case TTone::Diss: {
            TMix m(0.32);
            // Six harmonics sliding from 220·h to 200·h Hz at 0.3/h each, over a low 37 Hz drone.
            for (int32_t h = 1; h <= 6; ++h) m.Sine(0, 0.3, 220.0 * h, 200.0 * h, 0.3 / h, 8);
            m.Sine(0, 0.3, 37, 37, 0.2, 8);
            return m;
        }
        case TTone::Landing: {
            TMix m(0.18);
            m.Sine(0, 0.16, 95, 45, 0.8, 18);
            m.Noise(0, 0.06, 0.4, 40, 0.2, 13);
            return m;
        }
        case TTone::AdvGuard: {
            TMix m(0.3);
            m.Whoosh(0, 0.25, 600, 2400, 0.6, 19);
            m.Sine(0.05, 0.2, 1800, 1800, 0.3, 15);
            return m;
        }
        case TTone::SpFinish: {
            TMix m(1.1);
            m.Sine(0, 1.0, 75, 35, 0.9, 3);
            m.Noise(0, 0.6, 0.5, 5, 0.15, 23);
            m.Sine(0.1, 0.9, Note(3), Note(3), 0.15, 3);
            m.Sine(0.1, 0.9, Note(7), Note(7), 0.12, 3);
            return m;
        }
        case TTone::ShieldBreak: {
            TMix m(0.6);
            uint32_t state = 99;
            for (int32_t i = 0; i < 12; ++i) {
                state = state * 1664525u + 1013904223u;
                // state >> 20 is 0..4095, so each partial sits between 2000 and 6095 Hz and sags
                // 3% as it rings; starts stagger by 0, 20, 40 or 60 ms, and later partials decay
                // faster.
                const double f = 2000.0 + static_cast<double>(state >> 20);
                m.Sine(0.02 * (i % 4), 0.5, f, f * 0.97, 0.12, 6 + i);
            }
            m.Noise(0, 0.5, 0.4, 8, 0.95, 29, true);
            return m;
        }
        case TTone::Grap: {
            TMix m(0.2);
            m.Sine(0, 0.08, 140, 80, 0.8, 25);
            m.Sine(0.08, 0.1, 120, 60, 0.8, 25);
            m.Noise(0.08, 0.04, 0.3, 50, 0.3, 37);
            return m;
        }
        case TTone::KnockOut: {
            TMix m(1.0);
            m.Sine(0, 0.9, 700, 90, 0.6, 2);
            m.Sine(0, 0.6, 80, 40, 0.7, 4);
            m.Noise(0, 0.3, 0.4, 8, 0.2, 41);
            return m;
        }
        case TTone::Ready: {
            TMix m(0.55);
            m.Vowel(0.0, 0.2, 210, 190, 530, 1840, 1.0);
            m.Vowel(0.22, 0.28, 190, 230, 270, 2290, 1.0);
            return m;
        }
        case TTone::Go: {
            TMix m(0.55);
            m.Noise(0, 0.03, 0.3, 30, 0.4, 43);
            m.Vowel(0.02, 0.48, 220, 160, 570, 840, 1.2);
            return m;
        }
        case TTone::LandingSweep: {
            TMix m(0.32);
            m.Whoosh(0, 0.3, 900, 200, 0.7, 47);
            m.Sine(0, 0.2, 90, 50, 0.4, 12);
            return m;
        }
        case TTone::Stabiliser: {
            TMix m(0.42);
            // Written straight into the samples because Sine cannot modulate its frequency: a 500
            // Hz tone wobbling ±60 Hz twelve times a second, 8820 samples inside the 9261-sample
            // mix.
            const size_t n = static_cast<size_t>(0.4 * kToneRate);
            double phase = 0;
            for (size_t i = 0; i < n; ++i) {
                const double t = static_cast<double>(i) / kToneRate;
                phase += kTwoPi * (500.0 + 60.0 * std::sin(kTwoPi * 12.0 * t)) / kToneRate;
                // The same 64-sample fade as Edge, done inline.
                const double edge = std::min({1.0, i / 64.0, (n - i) / 64.0});
                m.Samples()[i] += 0.5 * edge * std::sin(phase);
            }
            return m;
        }
        case TTone::Buzz: {
            TMix m(0.27);
            // Odd harmonics 1 to 9 of 110 Hz, weighted 1/h, give a square-like buzz.
            for (int32_t h = 1; h <= 9; h += 2) m.Sine(0, 0.25, 110.0 * h, 110.0 * h, 0.5 / h, 4);
            return m;
        }
        case TTone::Jump: {
            TMix m(0.18);
            // The whoosh scales with the voice: a 300 Hz voice gives lift 1.5 and a sweep from 750
            // to 3000 Hz.
            const double lift = voiceHz > 0 ? voiceHz / 200.0 : 1.0;
            m.Whoosh(0, 0.15, 500 * lift, 2000 * lift, 0.6, 53);
            return m;
        }
        case TTone::Swing: {
            const double dur = 0.1 + 0.03 * v;
            TMix m(dur + 0.03);
            // Higher v swings longer and lower; v = 0 sweeps from 2500 to 700 Hz in 0.1 s.
            m.Whoosh(0, dur, 2500 - 300 * v, 700 - 100 * v, 0.7, 59 + static_cast<uint32_t>(v));
            return m;
        }
        case TTone::Voice: return Voice(v, pitch);
        case TTone::VersusJingle: {
            TMix m(1.3);
            const int32_t notes[] = {3, 7, 10, 15};
            for (int32_t i = 0; i < 4; ++i) {
                const double len = i == 3 ? 0.7 : 0.15;
                m.Pluck(0.15 * i, len, Note(notes[i]), 0.5);
                // Each note is doubled an octave down; the last one rings for 0.7 s.
                m.Pluck(0.15 * i, len, Note(notes[i] - 12), 0.3);
            }
            return m;
        }
        case TTone::WinJingle: {
            TMix m(1.9);
            const int32_t notes[] = {-2, 3, 7, 10, 7, 10, 15};
            for (int32_t i = 0; i < 7; ++i) {
                const double len = i == 6 ? 0.9 : 0.14;
                m.Pluck(0.14 * i, len, Note(notes[i]), 0.5);
            }
            // 0.84 s is the seventh note's start (6 × 0.14), so these two notes join it as a
            // chord.
            m.Pluck(0.84, 0.9, Note(10), 0.3);
            m.Pluck(0.84, 0.9, Note(7), 0.3);
            return m;
        }
        case TTone::SelectMusic: {
            constexpr int32_t kBass[] = {-12, -12, -7, -5};
            constexpr int32_t kArp[] = {0, 3, 7,  12, 7,  3, 0, 3, 0, 3,  7,  12, 7,  3,  0, 3,
                                        5, 8, 12, 17, 12, 8, 5, 8, 7, 11, 14, 19, 14, 11, 7, 11};
            return Loop(120, kBass, kArp, 32, 8);
        }
        case TTone::ConfigMusic: {
            constexpr int32_t kBass[] = {3, -2, 0, -5};
            constexpr int32_t kArp[] = {3, 7, 10, 15, 10, 7, 3, 7, -2, 2,  5, 10, 5, 2,  -2, 2,
                                        0, 3, 7,  12, 7,  3, 0, 3, -5, -1, 2, 7,  2, -1, -5, -1};
            return Loop(100, kBass, kArp, 32, 8);
        }
        case TTone::BattleMusic: {
            constexpr int32_t kBass[] = {-17, -17, -17, -17, -14, -14, -12, -12};
            constexpr int32_t kArp[] = {7,  7,  10, 7,  12, 10, 7,  5, 7,  7,  10, 7,  14, 12, 10, 12,
                                        10, 10, 14, 10, 15, 14, 10, 9, 12, 12, 15, 12, 17, 15, 14, 12};
            // At 150 bpm a step is 2205 samples, 0.1 s, so this loop lasts 3.2 s, with bass every
            // 4 steps.
            return Loop(150, kBass, kArp, 32, 4);
        }
    }
    // A tone with no case gets 0.1 s of silence, which ToneFile then scales by a gain of 0.
    return TMix(0.1);
}

}  // namespace

std::vector<uint8_t> ToneFile(TTone tone, int32_t variant, int32_t voiceHz) {
    TMix mix = Render(tone, variant, voiceHz);
    const std::vector<double>& s = mix.Samples();
    double peak = 0;
    for (double v : s) peak = std::max(peak, std::abs(v));
    // Normalises the peak to 0.7 of full scale; an all-silent mix keeps gain 0 instead of dividing
    // by zero.
    const double gain = peak > 0 ? 0.7 / peak : 0.0;
    // The leading kLeadInBytes stay zero: the silence the clips are played past.
    std::vector<uint8_t> data(static_cast<size_t>(kLeadInBytes) + 2 * s.size(), 0);
    for (size_t i = 0; i < s.size(); ++i) {
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s[i] * gain, -1.0, 1.0) * 32767.0));
        // The int16 to uint16 cast keeps the two's complement bits, which are stored low byte
        // first.
        const auto u = static_cast<uint16_t>(v);
        data[kLeadInBytes + 2 * i] = static_cast<uint8_t>(u & 0xFF);
        data[kLeadInBytes + 2 * i + 1] = static_cast<uint8_t>(u >> 8);
    }
    plat::WaveFormat format;
    format.samplesPerSec = kToneRate;
    // Mono 16-bit: 2 bytes per frame, 44,100 bytes per second.
    format.avgBytesPerSec = kToneRate * 2;
    format.blockAlign = 2;
    format.bitsPerSample = 16;
    format.channels = 1;
    return EncodeWav(format, data);
}

}  // namespace assetkit
