#pragma once
// A PNG row's bytes (R G B, or R G B A) to 32-bit words 0xAARRGGBB and back, sixteen
// bytes at a time with SSSE3's byte shuffle. Each returns how many pixels it did, a
// multiple of four; the caller does the rest (and all of them where SSSE3 is missing).

#include <cstddef>

#if defined(__x86_64__)
#include <tmmintrin.h>

namespace pigmora {

inline bool HasSsse3()
{
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}

// R G B A to B G R A, which is the same shuffle as the way back.
__attribute__((target("ssse3"))) inline std::size_t SwapRedAndBlueSsse3(const unsigned char* in, std::size_t count,
                                                                          unsigned char* out)
{
    const __m128i order = _mm_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * i),
                         _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 4 * i)), order));
    return i;
}

// Reads up to four bytes past the last RGB pixel it does, never past `count` pixels'
// worth of bytes plus four.
__attribute__((target("ssse3"))) inline std::size_t BytesToWordsSsse3(const unsigned char* in, std::size_t count,
                                                                        bool alpha, unsigned char* out)
{
    if (alpha) return SwapRedAndBlueSsse3(in, count, out);
    std::size_t i = 0;
    const __m128i order = _mm_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= count; i += 4) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 3 * i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * i), _mm_or_si128(_mm_shuffle_epi8(bytes, order), opaque));
    }
    return i;
}

// Writes only within the `count` pixels' bytes: for RGB it stops while sixteen bytes
// still fit.
__attribute__((target("ssse3"))) inline std::size_t WordsToBytesSsse3(const unsigned char* in, std::size_t count,
                                                                        bool alpha, unsigned char* out)
{
    if (alpha) return SwapRedAndBlueSsse3(in, count, out);
    std::size_t i = 0;
    const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    for (; 3 * i + 16 <= 3 * count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 3 * i),
                         _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 4 * i)), order));
    return i;
}

}  // namespace pigmora
#endif
