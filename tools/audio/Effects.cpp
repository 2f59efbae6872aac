// Recipes of the game's sound effects and ambience. One-shots are short, soft-edged and cartoonish;
// loops are either wrapping buffers of repeated events or noise textures with their tail folded in.
#include "Instruments.h"
#include "Recipes.h"

namespace synth {

namespace {

// A footstep: a short band of noise (sole on planks) over a low thud.
std::vector<float> Step(uint32_t seed, float centre, float thudHz, float weight) {
    Noise n(seed);
    BandPass bp(centre, 1.1f);
    return Render(0.14, [&](float t, size_t) {
        return 0.8f * bp.Process(n.Next()) * Pluck(t, 0.003f, 0.03f) +
               weight * std::sin(TAU * thudHz * t) * Pluck(t, 0.002f, 0.04f);
    });
}

std::vector<float> Thud(uint32_t seed, float hz, float decay, float noiseCut) {
    Noise n(seed);
    OnePoleLowPass lp(noiseCut);
    return Render(decay * 6, [&](float t, size_t) {
        float f = hz * (1 + 0.6f * std::exp(-t / 0.02f));
        return std::sin(TAU * f * t) * Pluck(t, 0.002f, decay) +
               1.4f * lp.Process(n.Next()) * Pluck(t, 0.001f, decay * 0.5f);
    });
}

std::vector<float> Clank(uint32_t seed, float base, float decay) {
    // Inharmonic partials of a struck bar of metal.
    const float ratios[5] = {1.0f, 2.76f, 5.40f, 8.93f, 13.3f};
    Noise n(seed);
    return Render(decay * 5, [&](float t, size_t) {
        float s = 0;
        for (int k = 0; k < 5; ++k)
            if (base * ratios[k] < 11000) // higher partials only sound shrill (and fold back near the top)
                s += std::sin(TAU * base * ratios[k] * t) * Pluck(t, 0.0005f, decay / (1 + k * 0.6f)) / (1 + k * 0.5f);
        return s + 0.3f * n.Next() * Pluck(t, 0.0005f, 0.004f);
    });
}

Sound Finish(std::string file, Buffer& b, float peak) {
    if (!b.wrap) b.FadeEdges();
    b.Normalize(peak);
    return Sound{std::move(file), b.channels, b.wrap, b.data};
}

Sound Ambience() {
    // Distant, calm building site on a sunny day: an airy bed, birds, a far-off hammer and a crane beep.
    const double length = 16, overlap = 1;
    std::vector<float> bed(Frames(length + overlap) * 2);
    Noise nl(11), nr(12);
    OnePoleLowPass l1(300), l2(300), r1(300), r2(300);
    for (int64_t i = 0; i < static_cast<int64_t>(bed.size() / 2); ++i) {
        float t = static_cast<float>(i) / RATE;
        float swell = 0.75f + 0.25f * std::sin(TAU * t / 8.0f);
        bed[2 * i] = l2.Process(l1.Process(nl.Next())) * 2.2f * swell;
        bed[2 * i + 1] = r2.Process(r1.Process(nr.Next())) * 2.2f * swell;
    }
    FoldTail(bed, 2, overlap);
    Buffer out(length, 2, true);
    out.data = bed;
    // Birds: little rising chirps in pairs and threes.
    struct Chirp {
        double at;
        float pan;
        int count;
        float base;
    };
    const Chirp chirps[] = {{1.2, -0.6f, 2, 2600}, {4.7, 0.5f, 3, 3100}, {9.3, -0.2f, 2, 2800}, {13.1, 0.7f, 3, 2500}};
    for (const Chirp& c : chirps)
        for (int k = 0; k < c.count; ++k) {
            float base = c.base * (1 + 0.05f * k);
            auto chirp = Render(0.09, [=](float t, size_t) {
                float ph = TAU * (base * t + 0.5f * 900 * t * t / 0.09f);
                return std::sin(ph) * std::sin(3.14159f * t / 0.09f);
            });
            out.Mix(chirp, c.at + k * 0.13, 0.035f, c.pan);
        }
    // A far-off hammer, three taps, twice.
    for (double at : {3.0, 10.5})
        for (int k = 0; k < 3; ++k)
            out.Mix(Clank(static_cast<uint32_t>(at * 10 + k), 900, 0.05f), at + k * 0.42, 0.03f, 0.55f);
    // A crane's reversing beep, very quiet.
    for (int k = 0; k < 3; ++k)
        out.Mix(Render(0.18, [](float t, size_t) { return std::sin(TAU * 1250 * t) * Gate(t, 0.01f, 0.18f, 0.03f); }),
                7.0 + k * 0.5, 0.012f, -0.7f);
    return Finish("ambience_level.wav", out, 0.35f);
}

Sound Rotation() {
    // The level turning on a big gear: a soft hum with ratchet ticks, 1 s (110 Hz fits whole cycles).
    Buffer out(1.0, 1, true);
    auto hum = Render(1.0, [](float t, size_t) {
        return 0.5f * std::sin(TAU * 110 * t) + 0.2f * std::sin(TAU * 220 * t) + 0.1f * std::sin(TAU * 330 * t);
    });
    out.Mix(hum, 0, 0.25f);
    for (int k = 0; k < 8; ++k) out.Mix(WoodBlock(k % 2 ? 2100 : 1900), k * 0.125, 0.5f);
    return Finish("rotation_loop.wav", out, 0.5f);
}

Sound Nailing() {
    Buffer out(0.6, 1, false);
    out.Mix(Clank(21, 1750, 0.08f), 0, 0.8f);
    out.Mix(Thud(22, 140, 0.05f, 1200), 0, 0.6f);
    return Finish("nailing_hit.wav", out, 0.8f);
}

Sound StarPickup() {
    // A bright little run up a major chord on the music box: a star is worth a smile.
    Buffer out(0.7, 1, false);
    const float notes[4] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};
    for (int k = 0; k < 4; ++k) out.Mix(MusicBox(notes[k]), k * 0.06, 0.6f - 0.08f * k);
    return Finish("star_pickup.wav", out, 0.7f);
}

Sound CoinPickup() {
    // The two-note ring of a coin dropped in the pocket.
    Buffer out(0.45, 1, false);
    out.Mix(Marimba(1318.5f, 0.08f), 0, 0.7f);
    out.Mix(Marimba(1975.5f, 0.2f), 0.07, 0.8f);
    return Finish("coin_pickup.wav", out, 0.65f);
}

Sound CrateHit() {
    Buffer out(0.5, 1, false);
    out.Mix(Thud(31, 115, 0.07f, 900), 0, 1.0f);
    out.Mix(WoodBlock(620), 0.003, 0.4f);
    out.Mix(WoodBlock(880), 0.045, 0.15f);
    return Finish("crate_hit.wav", out, 0.75f);
}

Sound CrateFalling() {
    // Air rushing past a tumbling crate, with a loose plank rattling; 1.5 s of folded noise.
    const double length = 1.5, overlap = 0.3;
    Noise n(41);
    BandPass bp(700, 0.7f);
    auto air = Render(length + overlap, [&](float t, size_t) {
        float wobble = 0.8f + 0.2f * std::sin(TAU * t / 0.75f);
        return bp.Process(n.Next()) * wobble;
    });
    FoldTail(air, 1, overlap);
    Buffer out(length, 1, true);
    out.data = air;
    for (int k = 0; k < 6; ++k) out.Mix(WoodBlock(500 + 60 * (k % 3)), k * 0.25 + 0.07, 0.08f);
    return Finish("crate_falling_loop.wav", out, 0.45f);
}

Sound MixerPour() {
    // The mixer's drum turning while it pours: a low rumble that swells with each turn of the drum
    // and wet concrete sloshing inside; 2 s, one drum turn a second, folded to loop.
    const double length = 2.0, overlap = 0.3;
    Noise rumbleNoise(171), sloshNoise(172);
    OnePoleLowPass rumble(180);
    BandPass slosh(420, 0.9f);
    auto body = Render(length + overlap, [&](float t, size_t) {
        const float turn = 0.65f + 0.35f * std::sin(TAU * t);
        const float wet = std::pow(std::max(0.0f, std::sin(TAU * t + 1.3f)), 3.0f);
        return rumble.Process(rumbleNoise.Next()) * 2.2f * turn + 0.2f * std::sin(TAU * 55 * t) * turn +
               slosh.Process(sloshNoise.Next()) * 0.9f * wet;
    });
    FoldTail(body, 1, overlap);
    Buffer out(length, 1, true);
    out.data = body;
    return Finish("mixer_pour_loop.wav", out, 0.5f);
}

Sound Footsteps(bool enemy) {
    // Two steps per cycle; the enemy is heavier and slower.
    double cycle = enemy ? 0.9 : 0.56;
    Buffer out(cycle, 1, true);
    for (int k = 0; k < 2; ++k) {
        auto s = enemy ? Step(51 + k, 900 - k * 90, 70, 1.0f) : Step(61 + k, 1700 - k * 150, 110, 0.5f);
        out.Mix(s, k * cycle / 2, k ? 0.85f : 1.0f);
    }
    return Finish(enemy ? "enemy_footsteps_loop.wav" : "footsteps_loop.wav", out, enemy ? 0.6f : 0.5f);
}

Sound Push() {
    // A crate scraping along planks: grainy low noise, swelling with each shove.
    const double length = 1.2, overlap = 0.25;
    Noise n(71);
    BandPass bp(380, 1.4f);
    OnePoleLowPass grain(40);
    Noise g(72);
    auto scrape = Render(length + overlap, [&](float t, size_t) {
        float shove = 0.65f + 0.35f * std::sin(TAU * t / 0.6f);
        float rough = 0.6f + 0.4f * std::fabs(grain.Process(g.Next()) * 8);
        return bp.Process(n.Next()) * shove * rough;
    });
    FoldTail(scrape, 1, overlap);
    Buffer out(length, 1, true);
    out.data = scrape;
    return Finish("push_loop.wav", out, 0.45f);
}

Sound Jump() {
    Buffer out(0.3, 1, false);
    out.Mix(Render(0.3,
                   [](float t, size_t) {
                       float ph = TAU * (280 * t + 0.5f * 1400 * t * t);
                       return (std::sin(ph) + 0.2f * std::sin(2 * ph)) * Pluck(t, 0.01f, 0.09f);
                   }),
            0);
    return Finish("jump.wav", out, 0.55f);
}

Sound Landing() {
    Buffer out(0.3, 1, false);
    out.Mix(Thud(81, 85, 0.045f, 600), 0);
    out.Mix(Step(82, 1200, 90, 0.3f), 0.005, 0.5f);
    return Finish("landing.wav", out, 0.6f);
}

Sound Punch() {
    Buffer out(0.4, 1, false);
    Noise n(91);
    BandPass bp(400, 1.0f);
    out.Mix(Render(0.12,
                   [&](float t, size_t) {
                       bp.Set(400 + 3000 * t / 0.12f, 1.0f);
                       return bp.Process(n.Next()) * std::sin(3.14159f * t / 0.12f);
                   }),
            0, 0.5f);
    out.Mix(Thud(92, 95, 0.06f, 1500), 0.11, 1.0f);
    return Finish("enemy_punch.wav", out, 0.75f);
}

std::vector<float> Honk(float hz, float length, uint32_t seed) {
    // A goose honk: buzzy saw through two nasal formants, with a bent pitch.
    BandPass f1(900, 4), f2(2300, 5);
    Noise n(seed);
    float phase = 0;
    return Render(length, [&](float t, size_t) {
        float bend = 1 + 0.12f * std::sin(3.14159f * t / length) - 0.06f * t / length;
        phase += hz * bend / RATE;
        phase -= std::floor(phase);
        float saw = 2 * phase - 1 + 0.05f * n.Next();
        return (f1.Process(saw) * 1.2f + f2.Process(saw) * 0.8f) * Gate(t, 0.02f, length, 0.05f);
    });
}

Sound GooseScream() {
    Buffer out(1.2, 1, true);
    out.Mix(Honk(380, 0.22f, 101), 0.0, 1.0f);
    out.Mix(Honk(420, 0.18f, 102), 0.3, 0.9f);
    out.Mix(Honk(360, 0.3f, 103), 0.7, 1.0f);
    return Finish("goose_scream_loop.wav", out, 0.55f);
}

Sound GooseLanding() {
    Buffer out(0.45, 1, false);
    Noise n(111);
    BandPass bp(500, 0.8f);
    // wing flaps
    for (int k = 0; k < 2; ++k)
        out.Mix(Render(0.07, [&](float t, size_t) { return bp.Process(n.Next()) * std::sin(3.14159f * t / 0.07f); }),
                k * 0.07, 0.6f);
    out.Mix(Thud(112, 120, 0.04f, 800), 0.13, 0.7f);
    out.Mix(Honk(450, 0.1f, 113), 0.2, 0.5f);
    return Finish("goose_landing.wav", out, 0.6f);
}

Sound ConcreteSplash() {
    Buffer out(0.7, 1, false);
    Noise n(121);
    OnePoleLowPass lp(900);
    out.Mix(Render(0.5, [&](float t, size_t) { return lp.Process(n.Next()) * 3 * Pluck(t, 0.004f, 0.09f); }), 0);
    // gloopy bubbles
    const float bubbles[4][2] = {{0.05f, 320}, {0.14f, 260}, {0.22f, 380}, {0.33f, 230}};
    for (auto& b : bubbles) {
        float hz = b[1];
        out.Mix(Render(0.08, [=](float t,
                                 size_t) { return std::sin(TAU * hz * (1 + 2.5f * t) * t) * Pluck(t, 0.004f, 0.02f); }),
                b[0], 0.35f);
    }
    return Finish("concrete_splash.wav", out, 0.7f);
}

Sound ToolHit() {
    // A heavy steel tool landing: a dull knock with a short metal ring, lower and harder than a crate.
    Buffer out(0.6, 1, false);
    out.Mix(Thud(151, 90, 0.06f, 1400), 0, 0.9f);
    out.Mix(Clank(152, 1350, 0.05f), 0.002, 0.35f);
    return Finish("tool_hit.wav", out, 0.7f);
}

Sound ToolBreak() {
    Buffer out(0.8, 1, false);
    out.Mix(Clank(131, 520, 0.12f), 0, 1.0f);
    out.Mix(Thud(132, 100, 0.05f, 2000), 0, 0.6f);
    // bits skittering away
    for (int k = 0; k < 5; ++k) out.Mix(Clank(140 + k, 1900 + 230 * k, 0.02f), 0.08 + k * 0.07, 0.25f / (1 + k * 0.3f));
    return Finish("tool_break.wav", out, 0.75f);
}

Sound ButtonClick() {
    Buffer out(0.08, 1, false);
    out.Mix(Render(0.08,
                   [](float t, size_t) {
                       return (std::sin(TAU * 1050 * t) + 0.3f * std::sin(TAU * 2600 * t)) * Pluck(t, 0.0008f, 0.014f);
                   }),
            0);
    return Finish("button_click.wav", out, 0.5f);
}

Sound ButtonHover() {
    Buffer out(0.06, 1, false);
    out.Mix(
        Render(0.06, [](float t, size_t) { return std::sin(TAU * (1800 + 2000 * t) * t) * Pluck(t, 0.003f, 0.012f); }),
        0);
    return Finish("button_hover.wav", out, 0.22f);
}

Sound PageSlide() {
    Buffer out(0.5, 1, false);
    Noise n(151);
    BandPass bp(1500, 0.8f);
    out.Mix(Render(0.45,
                   [&](float t, size_t) {
                       bp.Set(1500 + 3500 * t / 0.45f, 0.8f);
                       float env = std::sin(3.14159f * std::pow(t / 0.45f, 0.7f));
                       return bp.Process(n.Next()) * env * env;
                   }),
            0);
    return Finish("comic_page_slide.wav", out, 0.5f);
}

Sound Win() {
    // A bright little fanfare: C E G C' on marimba with a lead on top, then a held chord.
    Buffer out(2.6, 2, false);
    const int notes[4] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) {
        out.Mix(Marimba(MidiToHz(static_cast<float>(notes[k])), 0.3f), k * 0.11, 0.5f, (k - 1.5f) * 0.3f);
        out.Mix(Lead(MidiToHz(static_cast<float>(notes[k])), 0.1f), k * 0.11, 0.15f);
    }
    for (int n : {72, 76, 79, 84}) out.Mix(Lead(MidiToHz(static_cast<float>(n)), 1.1f), 0.5, 0.12f, (n - 78) / 12.0f);
    out.Mix(Bass(MidiToHz(48), 1.1f), 0.5, 0.4f);
    // the chord rings on after the held notes end
    for (int n : {60, 67, 72, 76})
        out.Mix(Marimba(MidiToHz(static_cast<float>(n)), 0.45f), 1.55, 0.22f, (n - 68) / 16.0f);
    out.Mix(Kick(), 0.5, 0.3f);
    for (int k = 0; k < 6; ++k) out.Mix(Shaker(160 + k, 0.05f), 0.5 + k * 0.12, 0.12f, k % 2 ? 0.5f : -0.5f);
    return Finish("win_sting.wav", out, 0.8f);
}

Sound Lose() {
    // The sad trombone, but kind: three falling "wah"s and a wobbling last one.
    Buffer out(2.4, 2, false);
    const float starts[4] = {0, 0.38f, 0.76f, 1.14f};
    const int notes[4] = {62, 61, 60, 59};
    for (int k = 0; k < 4; ++k) {
        float hz = MidiToHz(static_cast<float>(notes[k]));
        float len = k == 3 ? 1.1f : 0.34f;
        BandPass formant(700, 1.5f);
        float phase = 0;
        auto wah = Render(len + 0.05, [&](float t, size_t) {
            float vib = k == 3 ? 1 + 0.03f * std::sin(TAU * 6 * t) * std::min(1.0f, t / 0.2f) : 1.0f;
            float bend = k == 3 ? 1 - 0.05f * t / len : 1.0f;
            phase += hz * vib * bend / RATE;
            phase -= std::floor(phase);
            formant.Set(500 + 900 * std::sin(3.14159f * std::min(1.0f, t / len)), 1.5f);
            return formant.Process(2 * phase - 1) * 2 * Gate(t, 0.03f, len, 0.08f);
        });
        out.Mix(wah, starts[k], 0.6f);
    }
    return Finish("lose_sting.wav", out, 0.7f);
}

} // namespace

std::vector<Sound> AllSounds() {
    std::vector<Sound> all;
    all.push_back({"music_game_area1.wav", 2, true, GameMusic(0)});
    all.push_back({"music_game_area2.wav", 2, true, GameMusic(1)});
    all.push_back({"music_comics.wav", 2, true, ComicsMusic()});
    all.push_back(Ambience());
    all.push_back(Win());
    all.push_back(Lose());
    all.push_back(Rotation());
    all.push_back(Nailing());
    all.push_back(StarPickup());
    all.push_back(CoinPickup());
    all.push_back(CrateHit());
    all.push_back(CrateFalling());
    all.push_back(MixerPour());
    all.push_back(Footsteps(false));
    all.push_back(Push());
    all.push_back(Jump());
    all.push_back(Landing());
    all.push_back(Footsteps(true));
    all.push_back(Punch());
    all.push_back(GooseScream());
    all.push_back(GooseLanding());
    all.push_back(ConcreteSplash());
    all.push_back(ToolBreak());
    all.push_back(ToolHit());
    all.push_back(ButtonClick());
    all.push_back(ButtonHover());
    all.push_back(PageSlide());
    return all;
}

} // namespace synth
