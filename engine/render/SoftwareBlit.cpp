#include "engine/render/SoftwareBlit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::render::software {

namespace {

inline uint32_t BlendPixel(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return s;
    // Each channel as SDL rounds it: (source * alpha >> 8) + (under * (255 - alpha) >> 8), red and blue
    // side by side in one multiply; alpha's own channel takes the source at 255.
    const uint32_t na = 255 - a;
    const uint32_t rb = (((s & 0x00FF00FFu) * a >> 8) & 0x00FF00FFu) + (((d & 0x00FF00FFu) * na >> 8) & 0x00FF00FFu);
    const uint32_t g = (((s >> 8) & 255) * a >> 8) + (((d >> 8) & 255) * na >> 8);
    const uint32_t alpha = (a * 255 >> 8) + ((d >> 24) * na >> 8);
    return rb | (g << 8) | (alpha << 24);
}

} // namespace

uint32_t Blend(uint32_t s, uint32_t d) { return BlendPixel(s, d); }

namespace {

// Keeps a rectangle to the clip and the target; false when nothing is left.
bool ClipTo(RectI& r, RectI clip, const Pixels& dst) {
    const int x0 = std::max({r.x, clip.x, 0}), y0 = std::max({r.y, clip.y, 0});
    const int x1 = std::min({r.x + r.w, clip.x + clip.w, dst.width});
    const int y1 = std::min({r.y + r.h, clip.y + clip.h, dst.height});
    if (x1 <= x0 || y1 <= y0) return false;
    r = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

#if defined(__SSE2__)
// Four pixels blended over four as BlendPixel blends one.
inline __m128i Blend4(__m128i src, __m128i dst) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i keepAlpha = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    auto mix = [&](__m128i s16, __m128i d16) {
        // Alpha of each of the two pixels spread over its four lanes.
        __m128i a = _mm_shufflelo_epi16(s16, 0xFF);
        a = _mm_shufflehi_epi16(a, 0xFF);
        const __m128i sa = _mm_or_si128(_mm_andnot_si128(keepAlpha, a), alphaLane);
        const __m128i da = _mm_sub_epi16(full, a);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, sa), 8), _mm_srli_epi16(_mm_mullo_epi16(d16, da), 8));
    };
    const __m128i lo = mix(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
    const __m128i hi = mix(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
    __m128i mixed = _mm_packus_epi16(lo, hi);
    // Clear pixels keep what is under them, solid ones are the source as it is.
    const __m128i alpha = _mm_and_si128(src, alphaMask);
    const __m128i clearMask = _mm_cmpeq_epi32(alpha, zero);
    const __m128i solid = _mm_cmpeq_epi32(alpha, alphaMask);
    mixed = _mm_or_si128(_mm_and_si128(clearMask, dst), _mm_andnot_si128(clearMask, mixed));
    return _mm_or_si128(_mm_and_si128(solid, src), _mm_andnot_si128(solid, mixed));
}
#endif

void BlendRow(const uint32_t* s, uint32_t* d, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= n; i += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i alpha = _mm_and_si128(src, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xFFFF) continue; // four clear
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), src);
            continue;
        }
        __m128i* at = reinterpret_cast<__m128i*>(d + i);
        _mm_storeu_si128(at, Blend4(src, _mm_loadu_si128(at)));
    }
#endif
    for (; i < n; ++i) d[i] = BlendPixel(s[i], d[i]);
}

// x / 255 rounded down, exact for every x below 65536.
inline uint32_t Div255(uint32_t x) { return (x * 0x8081u) >> 23; }

// A picture faded by `fade` (below 255) blended as SDL blends a faded ARGB8888 copy: the faded alpha
// and the colours it weights divided by 255 exactly, not the shift of its unfaded blend.
inline uint32_t FadedBlendPixel(uint32_t s, uint32_t d, uint32_t fade) {
    const uint32_t a = Div255((s >> 24) * fade), na = 255 - a;
    uint32_t out = (a + Div255(na * (d >> 24))) << 24;
    for (int shift = 0; shift < 24; shift += 8)
        out |= (Div255(((s >> shift) & 255) * a) + Div255(na * ((d >> shift) & 255))) << shift;
    return out;
}

void FadedBlendRow(const uint32_t* s, uint32_t* d, int n, uint32_t fade) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i magic = _mm_set1_epi16(static_cast<short>(0x8081));
    const __m128i fade16 = _mm_set1_epi16(static_cast<short>(fade));
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    auto div255 = [&](__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, magic), 7); };
    auto mix = [&](__m128i s16, __m128i d16) {
        __m128i a = _mm_shufflelo_epi16(s16, 0xFF);
        a = div255(_mm_mullo_epi16(_mm_shufflehi_epi16(a, 0xFF), fade16));
        __m128i weighted = div255(_mm_mullo_epi16(s16, a));
        weighted = _mm_or_si128(_mm_andnot_si128(alphaLanes, weighted), _mm_and_si128(alphaLanes, a));
        return _mm_add_epi16(weighted, div255(_mm_mullo_epi16(_mm_sub_epi16(full, a), d16)));
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(src, 24), zero)) == 0xFFFF) continue;
        const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i lo = mix(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
        const __m128i hi = mix(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) d[i] = FadedBlendPixel(s[i], d[i], fade);
}

constexpr int64_t STREAM_BYTES = 4 << 20;

// Asks for the cache lines of a row before they are needed: short rows far apart (a sprite's in the
// atlas, or under it in the frame) are not ones the processor fetches ahead by itself.
inline void PrefetchRow(const uint32_t* p, int n) {
#if defined(__GNUC__)
    const char* c = reinterpret_cast<const char*>(p);
    for (int b = 0; b < n * 4; b += 64) __builtin_prefetch(c + b, 0, 3);
    __builtin_prefetch(c + n * 4 - 1, 0, 3);
#else
    (void)p;
    (void)n;
#endif
}

// Copies a row with stores that bypass the caches.
void StreamRow(const uint32_t* s, uint32_t* d, int n) {
    int i = 0;
#if defined(__SSE2__)
    for (; i < n && (reinterpret_cast<uintptr_t>(d + i) & 15) != 0; ++i) d[i] = s[i];
    for (; i + 4 <= n; i += 4)
        _mm_stream_si128(reinterpret_cast<__m128i*>(d + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
#endif
    for (; i < n; ++i) d[i] = s[i];
}

// The region of a picture as read by a turned quad: texels outside it repeat its edge.
struct Region {
    const uint32_t* base; // its top-left texel
    int pitch, lastX, lastY;
    Region(const ConstPixels& src, const RectI& from)
        : base(src.data + from.y * src.pitch + from.x), pitch(src.pitch), lastX(from.w - 1), lastY(from.h - 1) {}
    uint32_t At(int x, int y) const {
        x = x < 0 ? 0 : x > lastX ? lastX : x;
        y = y < 0 ? 0 : y > lastY ? lastY : y;
        return base[y * pitch + x];
    }
    // Four texels mixed by 8-bit weights, channel by channel; u and v in 1/65536 of a texel.
    template <bool CLAMP> uint32_t Bilinear(int32_t u, int32_t v) const {
        u -= 32768; // centres of texels
        v -= 32768;
        const int x = u >> 16, y = v >> 16;
        const uint32_t wx = (static_cast<uint32_t>(u) >> 8) & 255, wy = (static_cast<uint32_t>(v) >> 8) & 255;
        uint32_t p00, p10, p01, p11;
        if constexpr (CLAMP) {
            p00 = At(x, y), p10 = At(x + 1, y), p01 = At(x, y + 1), p11 = At(x + 1, y + 1);
        } else {
            const uint32_t* p = base + y * pitch + x;
            p00 = p[0], p10 = p[1], p01 = p[pitch], p11 = p[pitch + 1];
        }
        if ((p00 | p10 | p01 | p11) >> 24 == 0) return 0;
        // Red-blue and alpha-green pairs, two channels a multiply.
        auto lerp = [](uint32_t a, uint32_t b, uint32_t w) {
            const uint32_t rb = ((a & 0x00FF00FFu) * (256 - w) + (b & 0x00FF00FFu) * w) >> 8;
            const uint32_t ag = (((a >> 8) & 0x00FF00FFu) * (256 - w) + ((b >> 8) & 0x00FF00FFu) * w) >> 8;
            return (rb & 0x00FF00FFu) | ((ag & 0x00FF00FFu) << 8);
        };
        return lerp(lerp(p00, p01, wy), lerp(p10, p11, wy), wx);
    }
};

#if defined(__SSE2__)
// Two pixels read as Region::Bilinear reads one (no clamping), in the 16-bit lanes of one register. The
// same rounding, so the two agree to the bit on every pixel that is not fully clear, and those blend to
// nothing either way.
inline __m128i Bilinear2(const Region& r, int32_t u0, int32_t v0, int32_t u1, int32_t v1) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i c256 = _mm_set1_epi16(256);
    const __m128i secondTexel = _mm_set_epi16(-1, -1, -1, -1, 0, 0, 0, 0);
    auto one = [&](int32_t u, int32_t v) {
        u -= 32768; // centres of texels
        v -= 32768;
        const uint32_t* p = r.base + (v >> 16) * r.pitch + (u >> 16);
        const __m128i wy = _mm_set1_epi16(static_cast<short>((static_cast<uint32_t>(v) >> 8) & 255));
        const __m128i wx = _mm_set1_epi16(static_cast<short>((static_cast<uint32_t>(u) >> 8) & 255));
        const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
        const __m128i low = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + r.pitch)), zero);
        __m128i mixed =
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(top, _mm_sub_epi16(c256, wy)), _mm_mullo_epi16(low, wy)), 8);
        const __m128i wh =
            _mm_or_si128(_mm_and_si128(secondTexel, wx), _mm_andnot_si128(secondTexel, _mm_sub_epi16(c256, wx)));
        mixed = _mm_mullo_epi16(mixed, wh);
        return _mm_srli_epi16(_mm_add_epi16(mixed, _mm_srli_si128(mixed, 8)), 8);
    };
    return _mm_unpacklo_epi64(one(u0, v0), one(u1, v1));
}
#endif

// One row of a turned quad, u and v stepping in 1/65536 of a texel.
template <bool BLEND, bool LINEAR, bool CLAMP>
void Row(const Region r, uint32_t* __restrict d, int count, int32_t u, int32_t v, const int32_t du, const int32_t dv) {
    int i = 0;
#if defined(__SSE2__)
    if constexpr (BLEND && LINEAR && !CLAMP)
        for (; i + 4 <= count; i += 4, u += 4 * du, v += 4 * dv) {
            const __m128i texels = _mm_packus_epi16(Bilinear2(r, u, v, u + du, v + dv),
                                                    Bilinear2(r, u + 2 * du, v + 2 * dv, u + 3 * du, v + 3 * dv));
            __m128i* at = reinterpret_cast<__m128i*>(d + i);
            _mm_storeu_si128(at, Blend4(texels, _mm_loadu_si128(at)));
        }
#endif
    for (; i < count; ++i, u += du, v += dv) {
        uint32_t texel;
        if constexpr (LINEAR)
            texel = r.Bilinear<CLAMP>(u, v);
        else
            texel = CLAMP ? r.At(u >> 16, v >> 16) : r.base[(v >> 16) * r.pitch + (u >> 16)];
        if constexpr (BLEND)
            d[i] = BlendPixel(texel, d[i]);
        else
            d[i] = texel;
    }
}

// Where along a row lo <= f0 + i * df <= hi holds, narrowed inside [first, last). The estimate may
// fall short by a pixel (those are then read the careful way), never past the region.
void KeepWithin(int64_t f0, int64_t df, int64_t lo, int64_t hi, int& first, int& last) {
    auto ok = [&](int i) {
        const int64_t f = f0 + df * i;
        return f >= lo && f <= hi;
    };
    if (df != 0) {
        const float inverse = 1.0f / static_cast<float>(df);
        float a = static_cast<float>(lo - f0) * inverse, b = static_cast<float>(hi - f0) * inverse;
        if (a > b) std::swap(a, b);
        if (a > static_cast<float>(first))
            first = std::min(last, static_cast<int>(std::min(a, static_cast<float>(last))) + 1);
        if (b < static_cast<float>(last - 1)) last = std::max(first, static_cast<int>(std::max(b, -1.0f)));
    }
    while (first < last && !ok(first)) ++first;
    while (last > first && !ok(last - 1)) --last;
}

template <bool BLEND, bool LINEAR>
void Row(const Region r, uint32_t* d, int count, int32_t u, int32_t v, int32_t du, int32_t dv) {
    // Only the pixels whose reads reach past the region's edge (a few at each end) are clamped.
    const int64_t margin = LINEAR ? 32768 : 0;
    const int64_t uMax = (int64_t{r.lastX} << 16) + (LINEAR ? 32767 : 65535);
    const int64_t vMax = (int64_t{r.lastY} << 16) + (LINEAR ? 32767 : 65535);
    int first = 0, last = count;
    KeepWithin(u, du, margin, uMax, first, last);
    KeepWithin(v, dv, margin, vMax, first, last);
    if (first >= last) {
        Row<BLEND, LINEAR, true>(r, d, count, u, v, du, dv);
        return;
    }
    Row<BLEND, LINEAR, true>(r, d, first, u, v, du, dv);
    Row<BLEND, LINEAR, false>(r, d + first, last - first, u + du * first, v + dv * first, du, dv);
    Row<BLEND, LINEAR, true>(r, d + last, count - last, u + du * last, v + dv * last, du, dv);
}

} // namespace

RectI VisibleBounds(ConstPixels src, RectI from) {
    int x0 = from.w, y0 = from.h, x1 = -1, y1 = -1;
    for (int y = 0; y < from.h; ++y) {
        const uint32_t* row = src.data + (from.y + y) * src.pitch + from.x;
        for (int x = 0; x < from.w; ++x)
            if (row[x] >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = y;
            }
    }
    if (x1 < 0) return {from.x, from.y, 0, 0};
    return {from.x + x0, from.y + y0, x1 - x0 + 1, y1 - y0 + 1};
}

void Copy(ConstPixels src, RectI from, Pixels dst, int x, int y, RectI clip, bool blend, uint8_t fade) {
    RectI to{x, y, from.w, from.h};
    if (!ClipTo(to, clip, dst)) return;
    const uint32_t* s = src.data + (from.y + to.y - y) * src.pitch + from.x + (to.x - x);
    uint32_t* d = dst.data + to.y * dst.pitch + to.x;
    // A copy larger than the caches (a full-view backdrop) goes past them: reading the old frame in
    // only to overwrite it costs as much as the copy.
    const bool stream = !blend && int64_t{to.w} * to.h * 4 > STREAM_BYTES;
    constexpr int AHEAD = 2;
    for (int row = 0; row < to.h; ++row, s += src.pitch, d += dst.pitch) {
        if (blend) {
            if (row + AHEAD < to.h) {
                PrefetchRow(s + AHEAD * src.pitch, to.w);
                PrefetchRow(d + AHEAD * dst.pitch, to.w);
            }
            if (fade == 255)
                BlendRow(s, d, to.w);
            else
                FadedBlendRow(s, d, to.w, fade);
        } else if (stream)
            StreamRow(s, d, to.w);
        else
            std::memcpy(d, s, static_cast<size_t>(to.w) * 4);
    }
#if defined(__SSE2__)
    if (stream) _mm_sfence();
#endif
}

namespace {

// An edge of a quad from its upper end, so two quads sharing it find the same crossings.
struct Edge {
    float top, bottom, x, slope;
};

std::array<Edge, 4> EdgesOf(const std::array<Vec2, 4>& c) {
    std::array<Edge, 4> edges;
    for (size_t i = 0; i < 4; ++i) {
        Vec2 a = c[i], b = c[(i + 1) % 4];
        if (a.y > b.y) std::swap(a, b);
        edges[i] = {a.y, b.y, a.x, b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.0f};
    }
    return edges;
}

// The rows whose pixel centres the quad may cover, across the whole clip.
RectI RowsOf(const std::array<Vec2, 4>& c, RectI clip, const Pixels& dst) {
    float top = c[0].y, bottom = c[0].y;
    for (const Vec2& p : c) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int first = static_cast<int>(std::ceil(top - 0.5f));
    const int x = std::max(clip.x, 0);
    return {x, first, std::min(clip.x + clip.w, dst.width) - x, static_cast<int>(std::ceil(bottom - 0.5f)) - first};
}

} // namespace

void DrawQuad(ConstPixels src, RectI from, const std::array<Vec2, 4>& c, Pixels dst, RectI clip, bool blend,
              Sampling sampling) {
    if (from.w <= 0 || from.h <= 0) return;
    // A corner far off any screen (or not a number) is a broken transform, not a picture to fill.
    for (const Vec2& p : c)
        if (!(std::fabs(p.x) < 1e6f && std::fabs(p.y) < 1e6f)) return;
    // Screen pixel -> place in the region: p = c0 + s * (c1 - c0) + t * (c3 - c0).
    const Vec2 ex{c[1].x - c[0].x, c[1].y - c[0].y}, ey{c[3].x - c[0].x, c[3].y - c[0].y};
    const float det = ex.x * ey.y - ex.y * ey.x;
    if (std::fabs(det) < 1e-6f) return;
    const float uPerX = ey.y / det * from.w, vPerX = -ex.y / det * from.h;
    const float uPerY = -ey.x / det * from.w, vPerY = ex.x / det * from.h;
    const int32_t du = static_cast<int32_t>(uPerX * 65536.0f), dv = static_cast<int32_t>(vPerX * 65536.0f);

    // A turned quad walks its picture across the rows, which lie a whole texture's width apart in
    // memory: their cache lines fight over the same few sets. A small picture is read from a packed copy.
    constexpr int64_t PACKED_TEXELS = 16 << 10;
    thread_local std::vector<uint32_t> packed;
    Region region(src, from);
    if (int64_t{from.w} * from.h <= PACKED_TEXELS) {
        for (int y = 0; y < from.h; ++y) PrefetchRow(region.base + y * region.pitch, from.w);
        packed.resize(static_cast<size_t>(from.w) * static_cast<size_t>(from.h));
        for (int y = 0; y < from.h; ++y)
            std::memcpy(packed.data() + static_cast<size_t>(y) * static_cast<size_t>(from.w),
                        region.base + y * region.pitch, static_cast<size_t>(from.w) * 4);
        region = Region({packed.data(), from.w, from.w, from.h}, {0, 0, from.w, from.h});
    }
    RectI box = RowsOf(c, clip, dst);
    if (!ClipTo(box, clip, dst)) return;
    const std::array<Edge, 4> edges = EdgesOf(c);
    for (int y = box.y; y < box.y + box.h; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        float left = 1e30f, right = -1e30f;
        for (const Edge& e : edges) {
            if (!(yc >= e.top && yc < e.bottom)) continue;
            const float x = e.x + (yc - e.top) * e.slope;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left >= right) continue;
        const int x0 = std::max(static_cast<int>(std::ceil(left - 0.5f)), box.x);
        const int x1 = std::min(static_cast<int>(std::ceil(right - 0.5f)), box.x + box.w);
        if (x1 <= x0) continue;
        // Texel coordinates in 1/65536, stepped along the row.
        const float px = static_cast<float>(x0) + 0.5f - c[0].x, py = yc - c[0].y;
        const int32_t u = static_cast<int32_t>((px * uPerX + py * uPerY) * 65536.0f);
        const int32_t v = static_cast<int32_t>((px * vPerX + py * vPerY) * 65536.0f);
        uint32_t* d = dst.data + y * dst.pitch + x0;
        const int n = x1 - x0;
        if (blend && y + 2 < box.y + box.h) {
            // What is under the quad two rows on, about where this row is.
            const int ahead0 = std::max(x0 - 16, 0), ahead1 = std::min(x1 + 16, dst.width);
            PrefetchRow(dst.data + (y + 2) * dst.pitch + ahead0, ahead1 - ahead0);
        }
        if (sampling == Sampling::Nearest)
            blend ? Row<true, false>(region, d, n, u, v, du, dv) : Row<false, false>(region, d, n, u, v, du, dv);
        else
            blend ? Row<true, true>(region, d, n, u, v, du, dv) : Row<false, true>(region, d, n, u, v, du, dv);
    }
}

} // namespace engine::render::software
