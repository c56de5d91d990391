// SPDX-License-Identifier: GPL-3.0-or-later
// Scrambling and restoring set-file payloads, with a fast path of vector gathers
#include "model/HData.h"

#include "platform/Exception.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <iterator>
#include <mutex>
#include <vector>

#if defined(__SSE2__) || defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

constexpr std::size_t GroupLength = 10;
constexpr std::size_t KeyDigits = 4 * GroupLength;

void Swap(std::uint8_t* b, std::int64_t k, std::int64_t p) {
    const std::uint8_t t = b[k];
    b[k] = b[p];
    b[p] = t;
}

// The exchanges of one pass; each depends only on k, n and the key, never on the data.
// A partner lies at most 255 bytes on, so it wraps past the end only for the last 255
// bytes; below them the exchanges run in blocks of 16, one per key byte, without a test.
void Exchange(std::uint8_t* b, std::int64_t n, const std::uint8_t (&key)[16], bool forward) {
    if (n < 256) {
        for (std::int64_t i = 0; i < n; ++i) {
            const std::int64_t k = forward ? i : n - 1 - i;
            Swap(b, k, (k + key[k & 15]) % n);
        }
        return;
    }
    const std::int64_t noWrap = n - 255; // bytes below this have partners before the end
    const auto wrapping = [&](std::int64_t k) {
        std::int64_t p = k + key[k & 15];
        if (p >= n)
            p -= n;
        Swap(b, k, p);
    };
    if (forward) {
        std::int64_t k = 0;
        for (; k + 16 <= noWrap; k += 16)
            for (int j = 0; j < 16; ++j)
                Swap(b, k + j, k + j + key[j]);
        for (; k < n; ++k)
            wrapping(k);
    } else {
        std::int64_t k = n - 1;
        for (; k >= noWrap; --k)
            wrapping(k);
        for (; k >= 0 && (k & 15) != 15; --k)
            Swap(b, k, k + key[k & 15]);
        for (; k >= 15; k -= 16)
            for (int j = 15; j >= 0; --j)
                Swap(b, k - 15 + j, k - 15 + j + key[j]);
    }
}

} // namespace

// The fast path. Below the exchanges that wrap past the end, step k exchanges bytes k and
// k + key[k mod 16], both within the 256 bytes from k on. Seen from a window of the 256
// positions [k, k + 256), sixteen steps from a k that is a multiple of 16 always do the same
// thing: sixteen new bytes enter at the bottom, sixteen leave the top for good, and the rest
// are moved about in the same way every time. Followed through, every byte that leaves came
// in a fixed number of blocks earlier at a fixed offset: out[j] = in[j + E[j mod 16]]. Some
// slots of the window may instead keep what they hold for ever, passing it round among
// themselves (a byte that rides down with the window); they are followed exactly. Only the
// two ends are run step by step, on positions instead of bytes.
struct HScrambleKey::TFastPath {
    static constexpr int Window = 256;
    static constexpr int Ext = Window + 16;

    std::int32_t E[16] = {};
    std::int32_t EMin = 0;
    std::int32_t EMax = 0;
    // Blocks after which a byte that entered the window has left it, at most.
    std::int32_t Latency = 0;
    // Window slot s holds in[base + s + D[s]] once the window is steady, unless it is on a
    // cycle: then after a block it holds what slot Back[s] held before.
    std::int32_t D[Window] = {};
    std::int16_t Back[Window] = {};
    bool OnCycle[Window] = {};
    // The distinct offsets of E and the lanes that take each.
    int Groups = 0;
    std::int32_t GroupOffset[16] = {};
    alignas(32) std::uint8_t GroupMask[16][32] = {};
    // The same as rows of 16: lane r reads row K[r] on (floored), at lane L[r].
    std::int32_t K[16] = {};
    std::int32_t L[16] = {};
    std::int32_t KMin = 0;
    std::int32_t KMax = 0;

    explicit TFastPath(const std::uint8_t (&key)[16]) {
        // After one block, ext slot e (position - (k - 16)) holds what ext slot From[e] held.
        std::int16_t from[Ext];
        for (int e = 0; e < Ext; ++e)
            from[e] = static_cast<std::int16_t>(e);
        for (int i = 15; i >= 0; --i)
            std::swap(from[i], from[i + key[i]]);

        // 0 unknown, 1 being walked, 2 known.
        std::uint8_t state[Window] = {};
        std::int32_t latency[Window] = {};
        for (int s = 0; s < Window; ++s) {
            Back[s] = static_cast<std::int16_t>(from[s] - 16);
            if (state[s] == 2)
                continue;
            // Walk back to a slot that was filled from below, or round a cycle.
            int path[Window + 1];
            int length = 0;
            int t = s;
            while (state[t] == 0 && from[t] >= 16) {
                state[t] = 1;
                path[length++] = t;
                t = from[t] - 16;
            }
            if (state[t] == 1) {
                // Round a cycle: from t on the path is the cycle. The map of a block is one
                // to one, so nothing can lead into a cycle from outside it.
                int first = 0;
                while (first < length && path[first] != t)
                    ++first;
                Valid = Valid && first == 0;
                for (int i = 0; i < length; ++i) {
                    state[path[i]] = 2;
                    OnCycle[path[i]] = true;
                }
                continue;
            }
            if (state[t] == 0) { // filled from below
                D[t] = from[t] - t;
                latency[t] = 1;
                state[t] = 2;
            }
            Valid = Valid && !OnCycle[t];
            for (int i = length - 1; i >= 0; --i) {
                const int u = path[i];
                const int b = from[u] - 16;
                D[u] = from[u] - u + D[b];
                latency[u] = latency[b] + 1;
                state[u] = 2;
            }
        }
        for (int s = 0; s < Window; ++s)
            Latency = std::max(Latency, latency[s] + 1);
        for (int i = 0; i < 16; ++i) {
            const int f = from[Window + i];
            E[i] = f < 16 ? f - Window - i : f + D[f - 16] - Window - i;
            Valid = Valid && (f < 16 || !OnCycle[f - 16]);
        }
        EMin = *std::min_element(E, E + 16);
        EMax = *std::max_element(E, E + 16);
        for (int r = 0; r < 16; ++r) {
            int g = 0;
            while (g < Groups && GroupOffset[g] != E[r])
                ++g;
            if (g == Groups)
                GroupOffset[Groups++] = E[r];
            GroupMask[g][r] = GroupMask[g][r + 16] = 0xFF;
            const int v = r + E[r];
            K[r] = v >= 0 ? v / 16 : -((15 - v) / 16);
            L[r] = v - 16 * K[r];
        }
        KMin = *std::min_element(K, K + 16);
        KMax = *std::max_element(K, K + 16);
        if (Valid)
            for (int residue = 0; residue < 16; ++residue)
                Ends[residue] = TopEnd(key, residue);
    }

    // The top end's exchanges, which wrap into the head, depend on the length only modulo
    // 16; they are followed once per key on positions counted from the end of the payload
    // (stored negative) or from its start (the head, stored as they are).
    struct TEnd {
        std::vector<std::int32_t> Top; // from the steady window's start to the end
        std::int32_t Head[Window - 1] = {};
        // The bottom end as well, where no slot of the window is on a cycle (then it does
        // not depend on how many blocks lie between the ends).
        bool HasBottom = false;
        std::int32_t Bottom[2 * Window] = {};
    };
    TEnd Ends[16];

    TEnd TopEnd(const std::uint8_t (&key)[16], int residue) const {
        const std::int32_t n = (std::int32_t{1} << 24) + residue;
        const std::int32_t kA = (n - (Window - 1)) / 16 * 16;
        const std::int32_t kT = kA - 16 * (Latency + 1);
        TEnd end;
        end.Top.resize(static_cast<std::size_t>(n - kT));
        for (std::size_t i = 0; i < end.Top.size(); ++i)
            end.Top[i] = kT + static_cast<std::int32_t>(i);
        for (std::int32_t i = 0; i < Window - 1; ++i)
            end.Head[i] = i;
        const auto at = [&](std::int32_t x) -> std::int32_t& {
            return x >= kT ? end.Top[static_cast<std::size_t>(x - kT)] : end.Head[x];
        };
        for (std::int32_t k = n - 1; k >= kT; --k) {
            std::int32_t p = k + key[k & 15];
            if (p >= n)
                p -= n;
            std::swap(at(k), at(p));
        }
        const auto relative = [&](std::int32_t& v) {
            if (v >= Window - 1)
                v -= n;
        };
        std::for_each(end.Top.begin(), end.Top.end(), relative);
        std::for_each(std::begin(end.Head), std::end(end.Head), relative);
        if (std::none_of(OnCycle, OnCycle + Window, [](bool c) { return c; })) {
            for (int x = 0; x < 2 * Window; ++x)
                end.Bottom[x] = x < Window - 1 ? end.Head[x] : x < Window ? x : x + D[x - Window];
            for (int k = Window - 1; k >= 0; --k)
                std::swap(end.Bottom[k], end.Bottom[k + key[k & 15]]);
            end.HasBottom = true;
        }
        return end;
    }

    // False if the key's map broke what the fast path relies on; it never should.
    bool Valid = true;
};

namespace {

using TFast = HScrambleKey::TFastPath;

// out[j] = in[j + E[j mod 16]] for 16 bytes at a time; src points at in[j], with every byte
// from src + EMin to src + 16 * blocks + EMax + 15 readable, none of them in dst's range.
void GatherScalar(const TFast& f, const std::uint8_t* src, std::uint8_t* dst, std::int64_t blocks) {
    // The offsets in a local copy, which the byte stores cannot be taken to change; eight
    // bytes are put together and stored at once.
    std::int32_t e[16];
    std::copy(f.E, f.E + 16, e);
    for (std::int64_t q = 0; q < blocks; ++q, src += 16, dst += 16) {
        for (int half = 0; half < 16; half += 8) {
            std::uint64_t word = 0;
            for (int r = 0; r < 8; ++r)
                word |= std::uint64_t{src[half + r + e[half + r]]} << (8 * r);
            if constexpr (std::endian::native == std::endian::big)
                word = __builtin_bswap64(word);
            std::memcpy(dst + half, &word, 8);
        }
    }
}

#if defined(__SSE2__)
void GatherSSE2(const TFast& f, const std::uint8_t* src, std::uint8_t* dst, std::int64_t blocks) {
    std::int64_t q = 0;
    // Four vectors at a time, so that each mask is loaded once for 64 bytes.
    for (; q + 4 <= blocks; q += 4, src += 64, dst += 64) {
        __m128i v0 = _mm_setzero_si128(), v1 = v0, v2 = v0, v3 = v0;
        for (int g = 0; g < f.Groups; ++g) {
            const __m128i m = _mm_load_si128(reinterpret_cast<const __m128i*>(f.GroupMask[g]));
            const std::uint8_t* s = src + f.GroupOffset[g];
            v0 = _mm_or_si128(
                v0, _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)), m));
            v1 = _mm_or_si128(
                v1, _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16)), m));
            v2 = _mm_or_si128(
                v2, _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 32)), m));
            v3 = _mm_or_si128(
                v3, _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 48)), m));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), v0);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 16), v1);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 32), v2);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 48), v3);
    }
    GatherScalar(f, src, dst, blocks - q);
}
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TESSARIN_HAVE_AVX2_PATH 1
__attribute__((target("avx2"))) void GatherAVX2(const TFast& f, const std::uint8_t* src,
                                                std::uint8_t* dst, std::int64_t blocks) {
    std::int64_t q = 0;
    // Four vectors at a time, so that each mask is loaded once for 128 bytes.
    for (; q + 8 <= blocks; q += 8, src += 128, dst += 128) {
        __m256i v0 = _mm256_setzero_si256(), v1 = v0, v2 = v0, v3 = v0;
        for (int g = 0; g < f.Groups; ++g) {
            const __m256i m = _mm256_load_si256(reinterpret_cast<const __m256i*>(f.GroupMask[g]));
            const std::uint8_t* s = src + f.GroupOffset[g];
            v0 = _mm256_or_si256(
                v0, _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s)), m));
            v1 = _mm256_or_si256(
                v1,
                _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 32)), m));
            v2 = _mm256_or_si256(
                v2,
                _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 64)), m));
            v3 = _mm256_or_si256(
                v3,
                _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + 96)), m));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), v0);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 32), v1);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 64), v2);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 96), v3);
    }
    for (; q + 2 <= blocks; q += 2, src += 32, dst += 32) {
        __m256i v = _mm256_setzero_si256();
        for (int g = 0; g < f.Groups; ++g) {
            const __m256i in =
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + f.GroupOffset[g]));
            v = _mm256_or_si256(
                v, _mm256_and_si256(
                       in, _mm256_load_si256(reinterpret_cast<const __m256i*>(f.GroupMask[g]))));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), v);
    }
    GatherScalar(f, src, dst, blocks - q);
}

// The same by columns: each lane r of the output is column L[r] of the input moved down by
// K[r] rows. A span of input rows is turned into 16 columns, each output lane is then one
// plain load from its column, and the result is turned back into rows. Two 16 x 16 tiles
// are turned at once, one in each half of the register. Whole rows are read, from up to 15
// bytes below src + EMin.
__attribute__((target("avx2"))) inline void Transpose16(__m256i (&x)[16]) {
    __m256i a[16];
    for (int i = 0; i < 8; ++i) {
        a[i] = _mm256_unpacklo_epi8(x[2 * i], x[2 * i + 1]);
        a[i + 8] = _mm256_unpackhi_epi8(x[2 * i], x[2 * i + 1]);
    }
    for (int i = 0; i < 8; ++i) {
        x[i] = _mm256_unpacklo_epi16(a[2 * i], a[2 * i + 1]);
        x[i + 8] = _mm256_unpackhi_epi16(a[2 * i], a[2 * i + 1]);
    }
    for (int i = 0; i < 8; ++i) {
        a[i] = _mm256_unpacklo_epi32(x[2 * i], x[2 * i + 1]);
        a[i + 8] = _mm256_unpackhi_epi32(x[2 * i], x[2 * i + 1]);
    }
    for (int i = 0; i < 8; ++i) {
        x[i] = _mm256_unpacklo_epi64(a[2 * i], a[2 * i + 1]);
        x[i + 8] = _mm256_unpackhi_epi64(a[2 * i], a[2 * i + 1]);
    }
}

// After Transpose16, column c is in register Reversed[c] (its four bits reversed).
constexpr int Reversed[16] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};
constexpr std::int64_t ColumnSpan = 1024; // output rows per pass, a multiple of 32
constexpr std::int64_t ColumnReach = 256; // rows of K beyond the span that fit

// Whether the columns of a span hold every row the key reaches; and a key whose lanes all
// read from below is left to the other gathers.
bool ColumnsFit(const TFast& f) {
    return f.KMax >= 0 && std::int64_t{f.KMax} - f.KMin + 32 <= ColumnReach;
}

// Also in place (src == dst): the rows below a span that earlier spans overwrote are kept
// from the columns of the span before. Needs ColumnsFit.
__attribute__((target("avx2"), always_inline)) inline void
ColumnsBody(const TFast& f, const std::uint8_t* src, std::uint8_t* dst, std::int64_t blocks) {
    const std::int64_t kMin = f.KMin;
    const std::int64_t kSpan = std::int64_t{f.KMax} - f.KMin;
    const std::int64_t carry = std::max<std::int64_t>(0, -kMin);
    alignas(32) std::uint8_t column[16][ColumnSpan + ColumnReach];
    // Where output lane r of the span's first row is found.
    const std::uint8_t* lane[16];
    for (int r = 0; r < 16; ++r)
        lane[r] = column[f.L[r]] + (f.K[r] - kMin);
    std::int64_t kept = 0; // rows at the front of the columns that are already there
    for (std::int64_t q = 0; q < blocks;) {
        const std::int64_t rows = std::min(ColumnSpan, blocks - q);
        const std::int64_t need = rows + kSpan;
        const std::uint8_t* base = src + 16 * (q + kMin);
        std::int64_t i = kept;
        for (; i + 32 <= need; i += 32) {
            __m256i x[16];
            for (int t = 0; t < 16; ++t)
                x[t] = _mm256_inserti128_si256(
                    _mm256_castsi128_si256(
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + 16 * (i + t)))),
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(base + 16 * (i + 16 + t))), 1);
            Transpose16(x);
            for (int c = 0; c < 16; ++c)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(column[c] + i), x[Reversed[c]]);
        }
        for (; i < need; ++i)
            for (int c = 0; c < 16; ++c)
                column[c][i] = base[16 * i + c];
        std::int64_t o = 0;
        for (; o + 32 <= rows; o += 32) {
            __m256i x[16];
            for (int r = 0; r < 16; ++r)
                x[r] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lane[r] + o));
            Transpose16(x);
            std::uint8_t* out = dst + 16 * (q + o);
            for (int t = 0; t < 16; ++t) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16 * t),
                                 _mm256_castsi256_si128(x[Reversed[t]]));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16 * (t + 16)),
                                 _mm256_extracti128_si256(x[Reversed[t]], 1));
            }
        }
        for (; o < rows; ++o)
            for (int r = 0; r < 16; ++r)
                dst[16 * (q + o) + r] = lane[r][o];
        q += rows;
        kept = carry;
        for (int c = 0; c < 16; ++c)
            std::memmove(column[c], column[c] + rows, static_cast<std::size_t>(kept));
    }
}

__attribute__((target("avx2"))) void GatherAVX2Columns(const TFast& f, const std::uint8_t* src,
                                                       std::uint8_t* dst, std::int64_t blocks) {
    if (ColumnsFit(f))
        ColumnsBody(f, src, dst, blocks);
    else
        GatherAVX2(f, src, dst, blocks);
}

// The same where AVX-512 gives twice the registers, so that the tiles stay in them.
__attribute__((target("avx2,avx512f,avx512vl,avx512bw"))) void
GatherAVX512Columns(const TFast& f, const std::uint8_t* src, std::uint8_t* dst,
                    std::int64_t blocks) {
    if (ColumnsFit(f))
        ColumnsBody(f, src, dst, blocks);
    else
        GatherAVX2(f, src, dst, blocks);
}

#endif

using TGather = void (*)(const TFast&, const std::uint8_t*, std::uint8_t*, std::int64_t);

TGather ChooseGather() {
#if defined(TESSARIN_HAVE_AVX2_PATH)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512bw"))
        return GatherAVX512Columns;
    if (__builtin_cpu_supports("avx2"))
        return GatherAVX2Columns;
#endif
#if defined(__SSE2__)
    return GatherSSE2;
#else
    return GatherScalar;
#endif
}

// Which gather runs; tests set it to compare each with the plain exchanges.
std::atomic<TGather>& Gather() {
    static std::atomic<TGather> chosen{ChooseGather()};
    return chosen;
}

// The fast path; false (and nothing changed) where it does not apply.
bool FastPath(std::uint8_t* b, std::int64_t n, const std::uint8_t (&key)[16], const TFast& f) {
    constexpr std::int64_t W = TFast::Window;
    if (!f.Valid || n < 4096 || n > 0x7FFFFFFF)
        return false;
    // Steps from kA down never wrap; from kT on the window is steady; kB is the lowest
    // block whose bytes coming in were not touched by the wrapping exchanges.
    const std::int64_t kA = (n - (W - 1)) / 16 * 16;
    const std::int64_t kT = kA - 16 * (std::int64_t{f.Latency} + 1);
    const std::int64_t kB = W;
    const std::int64_t chunkPad = 16;
    if (kT < kB + 16 || kT + W + f.EMax + 16 + chunkPad > n || kB + W + f.EMin - 16 < 0)
        return false;

    // The top end, from the key's table for this length modulo 16.
    const TFast::TEnd& end = f.Ends[n & 15];
    if (static_cast<std::int64_t>(end.Top.size()) != n - kT)
        return false;
    const auto top = [&](std::int64_t i) -> std::int32_t {
        const std::int32_t v = end.Top[static_cast<std::size_t>(i)];
        return v < 0 ? static_cast<std::int32_t>(n + v) : v;
    };
    // The window at kT must be the steady one; anything else is not understood here.
    for (int s = 0; s < W; ++s)
        if (!f.OnCycle[s] && top(s) != kT + s + f.D[s])
            return false;

    // Both ends read bytes from anywhere, so they are taken before anything is written.
    const std::int64_t topFrom = kT + W;
    std::vector<std::uint8_t> topBytes(static_cast<std::size_t>(n - topFrom));
    for (std::int64_t j = topFrom; j < n; ++j)
        topBytes[static_cast<std::size_t>(j - topFrom)] = b[top(j - kT)];
    std::uint8_t bottomBytes[kB + W];
    if (end.HasBottom) {
        for (std::int64_t j = 0; j < kB + W; ++j)
            bottomBytes[j] = b[end.Bottom[j] < 0 ? n + end.Bottom[j] : end.Bottom[j]];
    } else {
        // The bottom end: the window at kB follows from the one at kT, then step by step.
        std::int32_t head[W - 1];
        for (int i = 0; i < W - 1; ++i)
            head[i] = end.Head[i] < 0 ? static_cast<std::int32_t>(n + end.Head[i]) : end.Head[i];
        const std::int64_t blocks = (kT - kB) / 16;
        std::int32_t bottom[kB + W];
        for (std::int64_t x = 0; x < kB + W; ++x)
            bottom[x] =
                x < W - 1 ? head[x] : static_cast<std::int32_t>(x < kB ? x : x + f.D[x - kB]);
        bool seen[W] = {};
        for (int s = 0; s < W; ++s) {
            if (!f.OnCycle[s] || seen[s])
                continue;
            int cycle[W];
            int length = 0;
            for (int t = s; !seen[t]; t = f.Back[t]) {
                seen[t] = true;
                cycle[length++] = t;
            }
            // After a block slot cycle[i] holds what cycle[i + 1] held.
            for (int i = 0; i < length; ++i)
                bottom[kB + cycle[i]] = top(cycle[(i + blocks) % length]);
        }
        for (std::int64_t k = kB - 1; k >= 0; --k)
            std::swap(bottom[k], bottom[k + key[k & 15]]);
        for (std::int64_t j = 0; j < kB + W; ++j)
            bottomBytes[j] = b[bottom[j]];
    }

    const TGather gather = Gather();
#if defined(TESSARIN_HAVE_AVX2_PATH)
    // The column gather works in place and keeps what it overwrites itself.
    if ((gather == GatherAVX2Columns || gather == GatherAVX512Columns) && ColumnsFit(f)) {
        gather(f, b + kB + W, b + kB + W, (topFrom - kB - W) / 16);
        std::memcpy(b + topFrom, topBytes.data(), topBytes.size());
        std::memcpy(b, bottomBytes, sizeof bottomBytes);
        return true;
    }
#endif
    // The middle, in place from the bottom up: a chunk is gathered from a copy of the bytes
    // it reads, the bytes below it that earlier chunks overwrote being kept from their copy.
    constexpr std::int64_t Chunk = 16 * 1024;
    const std::int64_t lo = std::min<std::int64_t>(f.EMin, 0);
    const std::int64_t hi = std::max<std::int64_t>(f.EMax, 0) + 16;
    std::vector<std::uint8_t> copy(static_cast<std::size_t>(Chunk - lo + hi));
    std::int64_t previous = 0;
    for (std::int64_t c = kB + W; c < topFrom; c += Chunk) {
        const std::int64_t length = std::min(Chunk, topFrom - c);
        if (c == kB + W) {
            std::memcpy(copy.data(), b + c + lo, static_cast<std::size_t>(length - lo + hi));
        } else {
            std::memmove(copy.data(), copy.data() + previous, static_cast<std::size_t>(-lo));
            std::memcpy(copy.data() - lo, b + c, static_cast<std::size_t>(length + hi));
        }
        gather(f, copy.data() - lo, b + c, length / 16);
        previous = length;
    }
    std::memcpy(b + topFrom, topBytes.data(), topBytes.size());
    std::memcpy(b, bottomBytes, sizeof bottomBytes);
    return true;
}

void Run(TStream& stream, const HScrambleKey& key, bool forward) {
    if (!key.HasKey())
        throw Exception("Error scramble key: no key set");
    const std::int64_t n = stream.Size();
    // A memory stream is restored where it lies; any other is read into one buffer.
    if (auto* memory = dynamic_cast<TMemoryStream*>(&stream)) {
        if (forward)
            key.Scramble(memory->Memory(), n);
        else
            key.Unscramble(memory->Memory(), n);
        stream.SetPosition(0);
        return;
    }
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(n));
    stream.SetPosition(0);
    stream.ReadBuffer(buffer.data(), n);
    if (forward)
        key.Scramble(buffer.data(), n);
    else
        key.Unscramble(buffer.data(), n);
    stream.SetPosition(0);
    stream.WriteBuffer(buffer.data(), n);
    stream.SetPosition(0);
}

// What the fast path knows of a key is worked out once per key and shared: the loader makes
// a holder for every file, and the files mostly share one key. Loaders may run in parallel.
std::shared_ptr<const HScrambleKey::TFastPath> SharedFastPath(const std::uint8_t (&key)[16]) {
    static std::mutex lock;
    static std::vector<std::pair<std::array<std::uint8_t, 16>, std::shared_ptr<const TFast>>> known;
    std::array<std::uint8_t, 16> bytes;
    std::copy(key, key + 16, bytes.begin());
    const std::lock_guard<std::mutex> guard(lock);
    for (const auto& [k, fast] : known)
        if (k == bytes)
            return fast;
    auto fast = std::make_shared<const TFast>(key);
    if (known.size() >= 4)
        known.erase(known.begin());
    known.emplace_back(bytes, fast);
    return fast;
}

} // namespace

std::uint32_t HScrambleKey::StringToUnInt(const std::string& text) {
    if (text.size() != GroupLength)
        throw Exception("Error StringToUnInt");
    const char first = text[0];
    if (first < '0' || first > '9')
        throw EConvertError(std::string("'") + first + "' is not a valid integer value");
    if (first - '0' >= 5)
        throw Exception("Error StringToUnInt");
    // Only the first character is tested; the others are taken to be digits, as they come.
    std::uint32_t result = 0;
    std::uint32_t weight = 1000000000u;
    for (const char c : text) {
        result += (static_cast<std::uint32_t>(static_cast<unsigned char>(c)) - 48u) * weight;
        weight /= 10u;
    }
    return result;
}

void HScrambleKey::SetKeyFromDigits(const std::string& digits) {
    if (digits.size() != KeyDigits)
        throw Exception("Error StringToUnInt");
    std::uint32_t values[4];
    for (std::size_t g = 0; g < 4; ++g)
        values[g] = StringToUnInt(digits.substr(g * GroupLength, GroupLength));
    for (std::size_t g = 0; g < 4; ++g)
        for (std::size_t b = 0; b < 4; ++b)
            FKey[g * 4 + b] = static_cast<std::uint8_t>(values[g] >> (8 * b));
    FHasKey = true;
    FFast = SharedFastPath(FKey);
}

void HScrambleKey::Unscramble(TStream& stream) const {
    Run(stream, *this, false);
}

void HScrambleKey::Scramble(TStream& stream) const {
    Run(stream, *this, true);
}

bool HScrambleKey::UseGather(TGatherKind kind) {
    switch (kind) {
    case TGatherKind::Scalar:
        Gather() = GatherScalar;
        return true;
    case TGatherKind::SSE2:
#if defined(__SSE2__)
        Gather() = GatherSSE2;
        return true;
#else
        return false;
#endif
    case TGatherKind::AVX2:
#if defined(TESSARIN_HAVE_AVX2_PATH)
        if (!__builtin_cpu_supports("avx2"))
            return false;
        Gather() = GatherAVX2;
        return true;
#else
        return false;
#endif
    case TGatherKind::AVX2Columns:
#if defined(TESSARIN_HAVE_AVX2_PATH)
        if (!__builtin_cpu_supports("avx2"))
            return false;
        Gather() = GatherAVX2Columns;
        return true;
#else
        return false;
#endif
    case TGatherKind::AVX512Columns:
#if defined(TESSARIN_HAVE_AVX2_PATH)
        if (!__builtin_cpu_supports("avx512vl") || !__builtin_cpu_supports("avx512bw"))
            return false;
        Gather() = GatherAVX512Columns;
        return true;
#else
        return false;
#endif
    }
    return false;
}

void HScrambleKey::Unscramble(std::uint8_t* bytes, std::int64_t n) const {
    if (!FHasKey)
        throw Exception("Error scramble key: no key set");
    if (FFast && FastPath(bytes, n, FKey, *FFast))
        return;
    Exchange(bytes, n, FKey, false);
}

bool HScrambleKey::UnscrambleFast(std::uint8_t* bytes, std::int64_t n) const {
    return FFast && FastPath(bytes, n, FKey, *FFast);
}

void HScrambleKey::UnscramblePlain(std::uint8_t* bytes, std::int64_t n) const {
    if (!FHasKey)
        throw Exception("Error scramble key: no key set");
    Exchange(bytes, n, FKey, false);
}

void HScrambleKey::Scramble(std::uint8_t* bytes, std::int64_t n) const {
    if (!FHasKey)
        throw Exception("Error scramble key: no key set");
    Exchange(bytes, n, FKey, true);
}
