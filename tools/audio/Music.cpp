// The two music pieces. Both are loops written into wrapping buffers: every note that rings past the
// end is heard at the start, so the loop point is inaudible.
#include "Instruments.h"
#include "Recipes.h"

namespace synth {

namespace {

// Lengths within each bar of MELODY add up to 8 (first bar: 2 + 2 + 1 + 1 + 2). GameMusic restarts
// its clock at every bar, so a shorter bar would leave a gap and a longer one would overlap the
// next.
struct Note {
    int midi;    // -1 = rest
    int eighths; // length
};

// 8 bars of eighth notes over C  Am  F  G  C  Am  Dm  G.
const std::vector<std::vector<Note>> MELODY = {
    {{76, 2}, {79, 2}, {81, 1}, {79, 1}, {76, 2}}, {{72, 2}, {76, 2}, {74, 1}, {72, 1}, {69, 2}},
    {{72, 1}, {74, 1}, {76, 2}, {77, 2}, {76, 2}}, {{74, 2}, {71, 2}, {74, 1}, {76, 1}, {79, 2}},
    {{76, 2}, {79, 2}, {84, 2}, {79, 2}},          {{81, 2}, {79, 1}, {76, 1}, {72, 2}, {76, 2}},
    {{74, 2}, {77, 2}, {81, 1}, {77, 1}, {74, 2}}, {{79, 2}, {74, 1}, {71, 1}, {67, 4}},
};
// Chord of each bar as root (bass octave) and the triad above middle C.
const int ROOTS[8] = {36, 33, 41, 31, 36, 33, 38, 31};
// Close voicings, lowest note first, so that chord changes move by small steps: F is stored as A C
// F (57, 60, 65). The arpeggio in GameMusic relies on this order to climb and fall.
const int TRIADS[8][3] = {{60, 64, 67}, {57, 60, 64}, {57, 60, 65}, {55, 59, 62},
                          {60, 64, 67}, {57, 60, 64}, {57, 62, 65}, {55, 59, 62}};

} // namespace

std::vector<float> GameMusic(int area) {
    const double beat = 0.5, eighth = beat / 2, bar = beat * 4;
    // Sixteen seconds at 0.5 s a beat. The last bar's pads start at 14 s and run for 2.2 s, so
    // their final 0.2 s wraps round to the start.
    Buffer out(bar * 8, 2, true);
    for (int b = 0; b < 8; ++b) {
        double t0 = b * bar;
        // melody
        double t = t0;
        for (const Note& n : MELODY[b]) {
            float hz = MidiToHz(static_cast<float>(n.midi));
            if (area == 0) {
                out.Mix(Marimba(hz, 0.3f), t, 0.30f, 0.1f);
            } else {
                // The lead holds for 85% of its slot, 0.425 s of a 0.5 s quarter note, which
                // leaves room for its 0.06 s release.
                out.Mix(Lead(hz, static_cast<float>(n.eighths * eighth * 0.85)), t, 0.13f, 0.15f);
                out.Mix(Marimba(hz / 2, 0.25f), t, 0.18f, -0.2f);
            }
            t += n.eighths * eighth;
        }
        // harmony
        if (area == 0) {
            for (int k = 0; k < 3; ++k)
                out.Mix(Pad(MidiToHz(static_cast<float>(TRIADS[b][k])), bar - 0.1), t0, 0.05f, (k - 1) * 0.5f);
        } else {
            const int pattern[8] = {0, 1, 2, 1, 0, 1, 2, 1};
            for (int e = 0; e < 8; ++e) {
                // The second half of the bar repeats the figure an octave up: over C it plays 60
                // 64 67 64, then 72 76 79 76.
                int note = TRIADS[b][pattern[e]] + (e >= 4 ? 12 : 0);
                out.Mix(Marimba(MidiToHz(static_cast<float>(note)), 0.18f), t0 + e * eighth, 0.11f,
                        e % 2 ? 0.45f : -0.45f);
            }
        }
        // bass
        float root = MidiToHz(static_cast<float>(ROOTS[b]));
        if (area == 0) {
            out.Mix(Bass(root, 0.42f), t0, 0.30f);
            // 1.4983 is 2^(7/12), a tempered fifth above the root.
            out.Mix(Bass(root * 1.4983f, 0.42f), t0 + 2 * beat, 0.26f);
        } else {
            // Ratios to the root, ending on a fourth (1.3348 is 2^(5/12)) that leads into the next
            // bar. Each note renders 0.2 + 0.05 s, exactly one eighth, so the line never overlaps
            // itself.
            const float steps[8] = {1, 2, 1.4983f, 2, 1, 2, 1.4983f, 1.3348f};
            for (int e = 0; e < 8; ++e) out.Mix(Bass(root * steps[e], 0.2f), t0 + e * eighth, 0.28f);
        }
        // percussion
        for (int q = 0; q < 4; ++q) {
            double tq = t0 + q * beat;
            if (area == 0) {
                if (q % 2 == 1) out.Mix(WoodBlock(1500), tq, 0.16f, 0.3f);
                // b * 8 + q gives each shaker hit its own seed; the other arrangement adds 100 and
                // 200 to keep its two shaker layers distinct.
                out.Mix(Shaker(static_cast<uint32_t>(b * 8 + q), 0.02f), tq + eighth, 0.05f, -0.3f);
            } else {
                if (q % 2 == 0)
                    out.Mix(Kick(), tq, 0.45f);
                else
                    out.Mix(Clap(static_cast<uint32_t>(b * 4 + q)), tq, 0.30f, 0.1f);
                out.Mix(Shaker(static_cast<uint32_t>(100 + b * 8 + q), 0.015f), tq, 0.06f, -0.35f);
                out.Mix(Shaker(static_cast<uint32_t>(200 + b * 8 + q), 0.03f), tq + eighth, 0.08f, 0.35f);
                if (q == 3 && b % 2 == 1) out.Mix(WoodBlock(1900), tq + eighth, 0.12f, 0.5f);
            }
        }
    }
    out.Normalize(area == 0 ? 0.55f : 0.6f);
    return out.data;
}

std::vector<float> ComicsMusic() {
    // A slow music-box lullaby in F: F  Dm  Bb  C, twice, with a softer answer the second time.
    const double beat = 0.6, bar = beat * 4;
    const int roots[8] = {41, 38, 46, 36, 41, 38, 46, 36};
    const int triads[8][3] = {{65, 69, 72}, {62, 65, 69}, {62, 65, 70}, {60, 64, 67},
                              {65, 69, 72}, {62, 65, 69}, {62, 65, 70}, {60, 64, 67}};
    const int tune[8][4] = {{81, 79, 77, 79}, {81, 81, 77, -1}, {79, 77, 74, 77}, {76, 79, 72, -1},
                            {84, 81, 79, 77}, {81, 77, 74, -1}, {74, 77, 79, 82}, {79, 76, 72, -1}};
    Buffer out(bar * 8, 2, true);
    for (int b = 0; b < 8; ++b) {
        double t0 = b * bar;
        // Tune notes fall on the beat and chord notes 0.3 s later, so a rest (-1) silences only
        // the tune. q % 3 walks the triad as 0, 1, 2, 0.
        for (int q = 0; q < 4; ++q) {
            if (tune[b][q] >= 0)
                out.Mix(MusicBox(MidiToHz(static_cast<float>(tune[b][q]))), t0 + q * beat, 0.22f, 0.2f);
            // broken chord in eighths underneath
            out.Mix(MusicBox(MidiToHz(static_cast<float>(triads[b][q % 3]))), t0 + q * beat + beat / 2, 0.08f, -0.4f);
        }
        // The root sounds an octave above the table, 41 becoming 53. Pads render 2.5 s against a
        // 2.4 s bar, so neighbouring chords blend.
        out.Mix(Pad(MidiToHz(static_cast<float>(roots[b] + 12)), bar - 0.2), t0, 0.09f);
        for (int k = 0; k < 3; ++k)
            out.Mix(Pad(MidiToHz(static_cast<float>(triads[b][k])), bar - 0.2), t0, 0.03f, (k - 1) * 0.6f);
    }
    out.Normalize(0.5f);
    return out.data;
}

} // namespace synth
