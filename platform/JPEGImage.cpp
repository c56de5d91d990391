#include "platform/JPEGImage.h"

#include "platform/Exception.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <turbojpeg.h>

#include <jpeglib.h>

#include <jerror.h>

namespace {

class TDecompressor {
public:
    TDecompressor() : FHandle(tjInitDecompress()) {
        if (FHandle == nullptr)
            throw Exception("JPEG error: cannot start the decoder");
    }
    ~TDecompressor() { tjDestroy(FHandle); }
    TDecompressor(const TDecompressor&) = delete;
    TDecompressor& operator=(const TDecompressor&) = delete;
    tjhandle Handle() const { return FHandle; }

private:
    tjhandle FHandle;
};

// Adobe's APP14 marker means CMYK is stored inverted (Photoshop's convention).
bool HasAdobeMarker(const std::uint8_t* d, std::size_t size) {
    std::size_t i = 2;
    while (i + 4 <= size && d[i] == 0xFF) {
        const std::uint8_t marker = d[i + 1];
        if (marker == 0xFF) {
            ++i; // fill byte
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            i += 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)
            break;
        const std::size_t length = (std::size_t{d[i + 2]} << 8) | d[i + 3];
        if (marker == 0xEE && length >= 14 && i + 9 <= size && d[i + 4] == 'A' && d[i + 5] == 'd' &&
            d[i + 6] == 'o' && d[i + 7] == 'b' && d[i + 8] == 'e')
            return true;
        i += 2 + length;
    }
    return false;
}

std::uint8_t Times(unsigned a, unsigned b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

// What the decoder may hold at once; a progressive picture keeps all its coefficients.
// Far above what any picture of the whole-picture limits needs.
constexpr long MaxDecoderMemory = 256L << 20;
// More scans than this stops a progressive file with an endless run of them.
constexpr int MaxScans = 500;

struct TErrorManager {
    jpeg_error_mgr Pub;
    std::jmp_buf Jump;
    bool Warned;
    bool Shortened; // the rest of each scan is skipped on purpose
};

[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<TErrorManager*>(cinfo->err)->Jump, 1);
}

void EmitMessage(j_common_ptr cinfo, int level) {
    auto* errors = reinterpret_cast<TErrorManager*>(cinfo->err);
    if (level < 0 && !(errors->Shortened && cinfo->err->msg_code == JWRN_EXTRANEOUS_DATA))
        errors->Warned = true;
}

// Rows decoded below the last one kept: the upsampling and the smoothing of progressive
// blocks look a few block rows down, and must see there what the whole picture has.
constexpr std::int32_t RowsBelow = 128;

// Where the frame header's height lies, or 0.
std::size_t HeightOffset(const std::uint8_t* d, std::size_t size) {
    std::size_t i = 2;
    while (i + 4 <= size && d[i] == 0xFF) {
        const std::uint8_t marker = d[i + 1];
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            i += 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)
            break;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame)
            return i + 8 <= size ? i + 5 : 0;
        i += 2 + ((std::size_t{d[i + 2]} << 8) | d[i + 3]);
    }
    return 0;
}

void OutputMessage(j_common_ptr) {}

void ProgressMonitor(j_common_ptr cinfo) {
    if (cinfo->is_decompressor &&
        reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > MaxScans)
        ErrorExit(cinfo);
}

// Decodes the top left columns x rows of the picture in the given colour space, pixelBytes
// a pixel, into out, rows outStride bytes apart. Reading stops after the last row needed,
// and columns far to the right are not reconstructed. The rows it does not reach stay as
// they were. False when the data was damaged. Nothing here may need a destructor: the
// decoder leaves by longjmp.
bool DecodeCorner(const std::uint8_t* data, std::size_t size, bool shortened, J_COLOR_SPACE space,
                  JDIMENSION columns, JDIMENSION rows, std::uint8_t* out, std::size_t outStride,
                  std::size_t pixelBytes) {
    jpeg_decompress_struct cinfo;
    std::memset(&cinfo, 0, sizeof cinfo);
    TErrorManager errors;
    jpeg_progress_mgr progress;
    std::memset(&progress, 0, sizeof progress);
    cinfo.err = jpeg_std_error(&errors.Pub);
    errors.Pub.error_exit = ErrorExit;
    errors.Pub.emit_message = EmitMessage;
    errors.Pub.output_message = OutputMessage;
    errors.Warned = false;
    errors.Shortened = shortened;
    if (setjmp(errors.Jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = MaxDecoderMemory;
    progress.progress_monitor = ProgressMonitor;
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = space;
    jpeg_start_decompress(&cinfo);
    // The upsampling of the last column of a cropped row treats it as the picture's edge, so
    // the crop reaches well beyond the columns kept; they come out as from the whole row.
    const JDIMENSION reach = columns + 32;
    if (reach < cinfo.output_width) {
        JDIMENSION x = 0;
        JDIMENSION width = reach;
        jpeg_crop_scanline(&cinfo, &x, &width);
    }
    JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                cinfo.output_width * pixelBytes, 1);
    while (cinfo.output_scanline < rows) {
        std::uint8_t* target = out + std::size_t{cinfo.output_scanline} * outStride;
        if (jpeg_read_scanlines(&cinfo, row, 1) != 1)
            break;
        std::memcpy(target, row[0], std::size_t{columns} * pixelBytes);
    }
    const bool clean = !errors.Warned;
    jpeg_destroy_decompress(&cinfo);
    return clean;
}

// 32-bit 0xFFRRGGBB words, byte by byte in this machine's order.
constexpr J_COLOR_SPACE WordSpace =
    std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;

} // namespace

TJPEGImage::TJPEGImage(std::int32_t visibleWidth, std::int32_t visibleHeight)
    : FVisibleWidth(std::max(visibleWidth, 1)), FVisibleHeight(std::max(visibleHeight, 1)) {}

std::int32_t TJPEGImage::VisibleWidth() const {
    return FVisibleWidth > 0 ? std::min(FWidth, FVisibleWidth) : FWidth;
}

std::int32_t TJPEGImage::VisibleHeight() const {
    return FVisibleHeight > 0 ? std::min(FHeight, FVisibleHeight) : FHeight;
}

void TJPEGImage::LoadFromStream(TStream& stream) {
    const auto size = static_cast<std::size_t>(stream.Remaining());
    std::shared_ptr<std::uint8_t[]> data(new std::uint8_t[std::max<std::size_t>(size, 1)]);
    stream.ReadBuffer(data.get(), static_cast<std::int64_t>(size));
    const std::uint8_t* bytes = data.get();
    LoadFromMemory(std::move(data), bytes, size);
}

void TJPEGImage::LoadFromMemory(std::shared_ptr<const std::uint8_t[]> owner,
                                const std::uint8_t* data, std::size_t size) {
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        throw Exception("JPEG error: not a JPEG image");

    // One decoder a thread: making one costs more than reading a header. A header that fails
    // leaves the decoder halfway, so it is made anew after that.
    thread_local std::unique_ptr<TDecompressor> decoder;
    if (!decoder)
        decoder = std::make_unique<TDecompressor>();
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    if (tjDecompressHeader3(decoder->Handle(), data, size, &width, &height, &subsampling,
                            &colorspace) != 0) {
        const std::string error = tjGetErrorStr2(decoder->Handle());
        decoder.reset();
        throw Exception("JPEG error: " + error);
    }
    const std::string pictureSize = std::to_string(width) + " x " + std::to_string(height);
    if (width <= 0 || height <= 0)
        throw Exception("JPEG error: picture of " + pictureSize + " is too large");
    if (width > MaxSide || height > MaxSide || std::int64_t{width} * height > MaxPixels) {
        // Only a corner is decoded, so size costs nothing; but the scan data spends at least
        // a bit on every 8 x 8 block, and a header that claims more blocks than the file has
        // bits describes no picture.
        const std::int64_t blocks =
            (std::int64_t{width} + 7) / 8 * ((std::int64_t{height} + 7) / 8);
        if (FVisibleWidth == 0)
            throw Exception("JPEG error: picture of " + pictureSize + " is too large");
        if (blocks > static_cast<std::int64_t>(size) * 8)
            throw Exception("JPEG error: picture of " + pictureSize +
                            " is larger than its file can hold");
    }
    if (colorspace < TJCS_RGB || colorspace > TJCS_YCCK)
        throw Exception("JPEG error: unknown colour space");

    FAdobe = HasAdobeMarker(data, size);
    FOwner = std::move(owner);
    FBytes = data;
    FSize = size;
    FWidth = width;
    FHeight = height;
    FColorspace = colorspace;
    FDamaged = -1;
}

bool TJPEGImage::DecodeRGB32(std::uint32_t* pixels, std::size_t stride) const {
    const std::int32_t width = VisibleWidth();
    const std::int32_t height = VisibleHeight();
    for (std::int32_t y = 0; y < height; ++y)
        std::fill_n(pixels + static_cast<std::size_t>(y) * stride, width, 0xFF000000u);
    if (width <= 0 || height <= 0)
        return true;
    const auto columns = static_cast<JDIMENSION>(width);
    const auto rows = static_cast<JDIMENSION>(height);
    // Far taller than what is seen, the picture is told to the decoder as only a little
    // taller: the width, and with it the order of the blocks in every scan, stays, so the top
    // rows come out the same, while the rest of every scan is skipped instead of decoded. A
    // progressive picture with hundreds of scans would otherwise be decoded whole each time.
    std::vector<std::uint8_t> shortenedData;
    const std::size_t heightAt = HeightOffset(FBytes, FSize);
    const bool shortened = heightAt != 0 && FHeight - height > RowsBelow;
    if (shortened) {
        shortenedData.assign(FBytes, FBytes + FSize);
        const std::int32_t told = height + RowsBelow;
        shortenedData[heightAt] = static_cast<std::uint8_t>(told >> 8);
        shortenedData[heightAt + 1] = static_cast<std::uint8_t>(told);
    }
    const std::uint8_t* data = shortened ? shortenedData.data() : FBytes;
    if (FColorspace != TJCS_CMYK && FColorspace != TJCS_YCCK) {
        const bool clean = DecodeCorner(data, FSize, shortened, WordSpace, columns, rows,
                                        reinterpret_cast<std::uint8_t*>(pixels), stride * 4, 4);
        FDamaged = clean ? 0 : 1;
        return clean;
    }
    // Inks the decoder does not reach are 0, as they always were.
    const std::size_t count = std::size_t{columns} * rows;
    std::vector<std::uint8_t> inks(count * 4, 0);
    const bool clean = DecodeCorner(data, FSize, shortened, JCS_CMYK, columns, rows, inks.data(),
                                    std::size_t{columns} * 4, 4);
    for (std::size_t y = 0; y < rows; ++y) {
        for (std::size_t x = 0; x < columns; ++x) {
            const std::uint8_t* s = &inks[(y * columns + x) * 4];
            unsigned r, g, b;
            if (FAdobe) {
                // Stored values are 255 - ink: they already are the light that passes.
                r = Times(s[0], s[3]);
                g = Times(s[1], s[3]);
                b = Times(s[2], s[3]);
            } else {
                r = Times(255u - s[0], 255u - s[3]);
                g = Times(255u - s[1], 255u - s[3]);
                b = Times(255u - s[2], 255u - s[3]);
            }
            pixels[y * stride + x] = 0xFF000000u | r << 16 | g << 8 | b;
        }
    }
    FDamaged = clean ? 0 : 1;
    return clean;
}

std::vector<std::uint8_t> TJPEGImage::RGBPixels() const {
    const std::size_t width = static_cast<std::size_t>(VisibleWidth());
    const std::size_t count = width * static_cast<std::size_t>(VisibleHeight());
    std::vector<std::uint32_t> words(count);
    DecodeRGB32(words.data(), width);
    std::vector<std::uint8_t> rgb(count * 3);
    for (std::size_t i = 0; i < count; ++i) {
        rgb[i * 3] = static_cast<std::uint8_t>(words[i] >> 16);
        rgb[i * 3 + 1] = static_cast<std::uint8_t>(words[i] >> 8);
        rgb[i * 3 + 2] = static_cast<std::uint8_t>(words[i]);
    }
    return rgb;
}

bool TJPEGImage::Damaged() const {
    if (FDamaged < 0)
        RGBPixels();
    return FDamaged > 0;
}
