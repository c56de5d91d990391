// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG headers and pixels through libjpeg's classic interface, with bounded memory
#include "platform/JPEGDecoder.h"

#include "platform/Exception.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

#include <jerror.h>

namespace JPEGDecoder {

namespace {

// What the decoder may hold at once, whatever it decodes: a net below the checks of the
// callers.
constexpr long MaxDecoderMemory = 256L << 20;
// More scans than this stops a progressive file with an endless run of them.
constexpr int MaxScans = 500;

// Carries the error state between libjpeg's callbacks and the function that called setjmp. Pub
// must stay the first member: libjpeg knows only that part, and the callbacks cast its address
// back to the whole struct.
struct TErrorManager {
    jpeg_error_mgr Pub;
    std::jmp_buf Jump;
    bool Warned;
    bool Shortened; // the rest of each scan is skipped on purpose
    // Holds the first warning's words, or those of the error that ended the work.
    char Problem[JMSG_LENGTH_MAX];
};

// libjpeg requires that this never returns, and its default would end the process. The text is
// formatted where the jump lands.
[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<TErrorManager*>(cinfo->err)->Jump, 1);
}

// Negative levels are warnings, the others mere traces. Only the first warning's text is kept,
// since later ones often follow from it.
void EmitMessage(j_common_ptr cinfo, int level) {
    auto* errors = reinterpret_cast<TErrorManager*>(cinfo->err);
    if (level >= 0 || (errors->Shortened && cinfo->err->msg_code == JWRN_EXTRANEOUS_DATA))
        return;
    if (!errors->Warned)
        (*cinfo->err->format_message)(cinfo, errors->Problem);
    errors->Warned = true;
}

// Stays silent, where libjpeg's default prints to standard error.
void OutputMessage(j_common_ptr) {}

void ProgressMonitor(j_common_ptr cinfo) {
    if (cinfo->is_decompressor &&
        reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > MaxScans) {
        std::snprintf(reinterpret_cast<TErrorManager*>(cinfo->err)->Problem, JMSG_LENGTH_MAX,
                      "more than %d scans", MaxScans);
        // The value 2 tells the landing place that Problem is already written; 1 would have it
        // overwritten with libjpeg's last message.
        std::longjmp(reinterpret_cast<TErrorManager*>(cinfo->err)->Jump, 2);
    }
}

void Prepare(jpeg_decompress_struct& cinfo, TErrorManager& errors, bool shortened) {
    // Zeroed so that jpeg_destroy_decompress finds no memory manager to free if creating the
    // decoder itself fails.
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&errors.Pub);
    errors.Pub.error_exit = ErrorExit;
    errors.Pub.emit_message = EmitMessage;
    errors.Pub.output_message = OutputMessage;
    errors.Warned = false;
    errors.Shortened = shortened;
    errors.Problem[0] = '\0';
}

// On a little-endian machine the word 0xFFRRGGBB lies in memory as BB GG RR FF, hence BGRX; on a
// big-endian one as FF RR GG BB, hence XRGB.
J_COLOR_SPACE SpaceOf(TPixels pixels) {
    switch (pixels) {
    case TPixels::Words:
        // 0xFFRRGGBB words, byte by byte in this machine's order.
        return std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    case TPixels::RGB:
        return JCS_RGB;
    case TPixels::Inks:
        break;
    }
    return JCS_CMYK;
}

std::size_t BytesOf(TPixels pixels) {
    return pixels == TPixels::RGB ? 3 : 4;
}

// Nothing here may need a destructor: the decoder leaves by longjmp.
bool DecodeInto(const TRequest& r, TErrorManager& errors) {
    jpeg_decompress_struct cinfo;
    jpeg_progress_mgr progress;
    std::memset(&progress, 0, sizeof progress);
    Prepare(cinfo, errors, r.Shortened);
    // Returns 0 on the direct call and comes back with 1 or 2 from the callbacks. Both end in the
    // same clean-up, which frees all that libjpeg allocated.
    switch (setjmp(errors.Jump)) {
    case 0:
        break;
    case 1: // an error; the monitor has said its own words
        (*cinfo.err->format_message)(reinterpret_cast<j_common_ptr>(&cinfo), errors.Problem);
        [[fallthrough]];
    default:
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    // Possible only now: jpeg_create_decompress makes the memory manager and clears the other
    // fields except err.
    cinfo.mem->max_memory_to_use = MaxDecoderMemory;
    progress.progress_monitor = ProgressMonitor;
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, r.Data, static_cast<unsigned long>(r.Size));
    jpeg_read_header(&cinfo, TRUE);
    // Reading the header sets defaults for these fields and starting the decoder fixes the output
    // size from them, so they must be set in between.
    cinfo.out_color_space = SpaceOf(r.Pixels);
    cinfo.scale_num = 1;
    cinfo.scale_denom = static_cast<unsigned>(r.Denominator);
    jpeg_start_decompress(&cinfo);
    const std::size_t pixelBytes = BytesOf(r.Pixels);
    const JDIMENSION columns = std::min<JDIMENSION>(r.Columns, cinfo.output_width);
    // The upsampling of the last column of a cropped row treats it as the picture's edge, so
    // the crop reaches well beyond the columns kept; they come out as from the whole row.
    const JDIMENSION reach = columns + 32;
    // For 100 columns of a row of 1000 the crop asks for 132; for 980 the reach of 1012 exceeds
    // the row, which is then decoded whole.
    if (reach < cinfo.output_width) {
        JDIMENSION x = 0;
        JDIMENSION width = reach;
        jpeg_crop_scanline(&cinfo, &x, &width);
    }
    // A cropped row is still wider than the part kept, so it lands here first and Out needs room
    // only for the columns copied. The row belongs to libjpeg's pool and is freed even after a
    // jump.
    JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                cinfo.output_width * pixelBytes, 1);
    // Rows must not exceed the reduced picture's height: libjpeg answers a read past the end with
    // a warning and no row, and the result would then be false.
    while (cinfo.output_scanline < r.Rows) {
        // Worked out before the read, which advances output_scanline.
        std::uint8_t* target = r.Out + std::size_t{cinfo.output_scanline} * r.Stride;
        if (jpeg_read_scanlines(&cinfo, row, 1) != 1)
            break;
        std::memcpy(target, row[0], std::size_t{columns} * pixelBytes);
    }
    const bool clean = !errors.Warned;
    // jpeg_finish_decompress would raise an error while rows are left unread, so the decoder is
    // destroyed directly.
    jpeg_destroy_decompress(&cinfo);
    return clean;
}

// Fills header from the markers before the first scan's data, without decoding pixels. Only errors
// give false; warnings do not.
bool ReadHeaderInto(const std::uint8_t* data, std::size_t size, THeader& header,
                    TErrorManager& errors) {
    jpeg_decompress_struct cinfo;
    Prepare(cinfo, errors, false);
    if (setjmp(errors.Jump)) {
        (*cinfo.err->format_message)(reinterpret_cast<j_common_ptr>(&cinfo), errors.Problem);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    header.Width = static_cast<std::int32_t>(cinfo.image_width);
    header.Height = static_cast<std::int32_t>(cinfo.image_height);
    const J_COLOR_SPACE space = cinfo.jpeg_color_space;
    header.Inks = space == JCS_CMYK || space == JCS_YCCK;
    header.KnownColours =
        header.Inks || space == JCS_GRAYSCALE || space == JCS_RGB || space == JCS_YCbCr;
    header.AllCoefficients = jpeg_has_multiple_scans(&cinfo) != 0;
    // The sampling arrays have four places, so further components are left out.
    header.Components = std::min(cinfo.num_components, 4);
    for (int c = 0; c < header.Components; ++c) {
        header.HSampling[c] = cinfo.comp_info[c].h_samp_factor;
        header.VSampling[c] = cinfo.comp_info[c].v_samp_factor;
    }
    jpeg_destroy_decompress(&cinfo);
    return true;
}

} // namespace

// For 100 by 50 pixels with sampling 2x2, 1x1, 1x1, the first component needs 13 by 7 blocks,
// rounded up to 14 by 8. That is 112 blocks of 128 bytes, 14336; the others take 7 by 4 blocks,
// 3584 bytes each, 21504 in all.
std::int64_t THeader::CoefficientBytes(std::int32_t rows) const {
    if (!AllCoefficients)
        return 0;
    const int hMax = *std::max_element(HSampling, HSampling + Components);
    const int vMax = *std::max_element(VSampling, VSampling + Components);
    const auto up = [](std::int64_t n, std::int64_t d) { return (n + d - 1) / d; };
    std::int64_t bytes = 0;
    for (int c = 0; c < Components; ++c) {
        const std::int64_t h = HSampling[c], v = VSampling[c];
        // Blocks of the component, rounded up to whole groups of its sampling, as libjpeg
        // keeps them.
        const std::int64_t across = up(up(std::int64_t{Width} * h, hMax * 8), h) * h;
        const std::int64_t down = up(up(std::int64_t{rows} * v, vMax * 8), v) * v;
        bytes += across * down * std::int64_t{sizeof(JBLOCK)};
    }
    return bytes;
}

THeader ReadHeader(const std::uint8_t* data, std::size_t size) {
    THeader header;
    TErrorManager errors;
    if (!ReadHeaderInto(data, size, header, errors))
        throw Exception(errors.Problem);
    return header;
}

bool Decode(const TRequest& request, std::string* problem) {
    // Lives outside the function that calls setjmp, so the text is still there after a jump.
    TErrorManager errors;
    const bool clean = DecodeInto(request, errors);
    if (!clean && problem != nullptr)
        *problem = errors.Problem;
    return clean;
}

namespace {

// Calls visit(marker, offset of its length, length) for every marker segment before the
// first scan, until it answers false.
template <typename F> void ForEachSegment(const std::uint8_t* d, std::size_t size, F visit) {
    // Skips the two bytes of the start marker without looking at them.
    std::size_t i = 2;
    while (i + 4 <= size && d[i] == 0xFF) {
        const std::uint8_t marker = d[i + 1];
        if (marker == 0xFF) {
            ++i; // fill byte
            continue;
        }
        // These markers stand alone, with no length after them.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            i += 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)
            return;
        // The length counts its own two bytes but not the marker. It is not compared with size
        // here, so each visitor must do that before reading the contents. Even a length of 0 moves
        // the walk on by two bytes.
        const std::size_t length = (std::size_t{d[i + 2]} << 8) | d[i + 3];
        if (!visit(marker, i + 2, length))
            return;
        i += 2 + length;
    }
}

} // namespace

bool HasAdobeMarker(const std::uint8_t* d, std::size_t size) {
    bool found = false;
    ForEachSegment(d, size, [&](std::uint8_t marker, std::size_t at, std::size_t length) {
        // The name starts after the two length bytes, at + 2 to at + 6, so at + 7 must lie within
        // the data.
        found = marker == 0xEE && length >= 14 && at + 7 <= size && d[at + 2] == 'A' &&
                d[at + 3] == 'd' && d[at + 4] == 'o' && d[at + 5] == 'b' && d[at + 6] == 'e';
        return !found;
    });
    return found;
}

int Orientation(const std::uint8_t* d, std::size_t size) {
    int orientation = 1;
    ForEachSegment(d, size, [&](std::uint8_t marker, std::size_t at, std::size_t length) {
        static const std::uint8_t exif[6] = {'E', 'x', 'i', 'f', 0, 0};
        // The least length covers the length field, the Exif signature and an 8-byte TIFF header.
        // Other APP1 segments, which may hold something else, are passed over and the walk goes
        // on.
        if (marker != 0xE1 || length < 2 + 6 + 8 || at + length > size ||
            std::memcmp(d + at + 2, exif, 6) != 0)
            return true;
        // A TIFF header and its first directory, in either byte order.
        const std::uint8_t* t = d + at + 8;
        // What is left for the TIFF part; the offsets below count from t and must stay under n.
        const std::size_t n = length - 8;
        const bool little = t[0] == 'I' && t[1] == 'I';
        if (!little && !(t[0] == 'M' && t[1] == 'M'))
            return false;
        // Neither reader checks its offset, so the bounds are tested before each call.
        const auto u16 = [&](std::size_t o) -> unsigned {
            return little ? t[o] | t[o + 1] << 8 : t[o] << 8 | t[o + 1];
        };
        const auto u32 = [&](std::size_t o) -> std::size_t {
            return little ? std::size_t{u16(o)} | std::size_t{u16(o + 2)} << 16
                          : std::size_t{u16(o)} << 16 | u16(o + 2);
        };
        if (u16(2) != 42)
            return false;
        const std::size_t directory = u32(4);
        // Comparing first keeps the unsigned subtraction from wrapping around.
        if (directory > n || n - directory < 2)
            return false;
        const std::size_t entries = u16(directory);
        for (std::size_t e = 0; e < entries; ++e) {
            // Entries of 12 bytes follow the two-byte count: with the directory at 8, entry 1
            // starts at 22 and its value lies at 30.
            const std::size_t entry = directory + 2 + 12 * e;
            if (entry > n || n - entry < 12)
                break;
            // Tag 0x0112 is the orientation, and type 3 a 16-bit number, held in the entry's value
            // field itself. A value outside 1 to 8 leaves the default of 1.
            if (u16(entry) == 0x0112 && u16(entry + 2) == 3) {
                const unsigned value = u16(entry + 8);
                if (value >= 1 && value <= 8)
                    orientation = static_cast<int>(value);
                break;
            }
        }
        return false; // the first Exif marker decides
    });
    return orientation;
}

std::size_t TEndFinder::Find(const std::uint8_t* d, std::size_t size) {
    if (FAt == 0) {
        if (size < 2)
            return 0;
        if (d[0] != 0xFF || d[1] != 0xD8)
            return 2;
        FAt = 2;
    }
    std::size_t i = FAt;
    for (;;) {
        // i is where a marker may start; the data walked so far ends there.
        FAt = i;
        if (i >= size)
            return 0;
        if (d[i] != 0xFF) {
            // Scan data, or a stray byte between segments, which libjpeg skips as well.
            ++i;
            continue;
        }
        std::size_t code = i + 1;
        while (code < size && d[code] == 0xFF)
            ++code;
        if (code >= size)
            return 0;
        const std::uint8_t marker = d[code];
        if (marker == 0xD9)
            return code + 1;
        // A scan runs on over stuffed zeros and restarts; any other marker ends it.
        const bool restart = marker >= 0xD0 && marker <= 0xD7;
        if (marker != 0x00 && !restart)
            FInScan = false;
        if (marker == 0x00 || restart || marker == 0x01 || marker == 0xD8) {
            i = code + 1;
            continue;
        }
        if (code + 2 >= size)
            return 0;
        const std::size_t length = std::size_t{d[code + 1]} << 8 | d[code + 2];
        // A segment takes its length's two bytes at least; the scan data follows the header.
        i = code + 1 + std::max<std::size_t>(length, 2);
        FInScan = marker == 0xDA;
    }
}

std::size_t EndOf(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || data[0] != 0xFF || data[1] != 0xD8)
        return size;
    TEndFinder finder;
    const std::size_t end = finder.Find(data, size);
    return end == 0 ? size : std::min(end, size);
}

} // namespace JPEGDecoder
