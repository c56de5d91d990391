// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG pictures made by the tests, of every subsampling and scan layout
#pragma once

#include "tests/support/Fixtures.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
#include <random>
#include <turbojpeg.h>
#include <utility>
#include <vector>

// Pictures made for a test: colour detail in every channel and some grain, so that any
// difference in upsampling or colour conversion shows in the pixels.
inline std::vector<std::uint8_t> TestPixels(int width, int height, unsigned seed) {
    std::mt19937 gen(seed);
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            const unsigned grain = gen() % 48;
            p[0] = static_cast<std::uint8_t>((x * 5 + y * 2) % 200 + grain);
            p[1] = static_cast<std::uint8_t>(((x / 3) ^ (y / 5)) % 180 + grain);
            p[2] = static_cast<std::uint8_t>((x * y / 7) % 190 + grain);
        }
    return rgb;
}

// A JPEG by TurboJPEG: subsampling TJSAMP_444 ... TJSAMP_411 or TJSAMP_GRAY.
inline TBytes MakeJPEG(int width, int height, int subsampling, bool progressive,
                       unsigned seed = 1) {
    const std::vector<std::uint8_t> rgb = TestPixels(width, height, seed);
    tjhandle handle = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const int result = tjCompress2(handle, rgb.data(), width, 0, height, TJPF_RGB, &out, &size,
                                   subsampling, 85, progressive ? TJFLAG_PROGRESSIVE : 0);
    TBytes bytes;
    if (result == 0)
        bytes.assign(out, out + size);
    tjFree(out);
    tjDestroy(handle);
    return bytes;
}

// A progressive colour JPEG with many scans: every AC coefficient of every component in a scan
// of its own, sent in `steps` steps of successive approximation, after one DC scan; with
// restart markers every restartRows rows of blocks when that is not 0.
inline TBytes ManyScanJPEG(int width, int height, int steps, int restartRows = 0) {
    const std::vector<std::uint8_t> rgb = TestPixels(width, height, 3);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 85, TRUE);
    cinfo.restart_in_rows = restartRows;
    for (int c = 0; c < 3; ++c)
        cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    std::vector<jpeg_scan_info> scans;
    scans.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 0});
    for (int c = 0; c < 3; ++c)
        for (int k = 1; k < 64; ++k) {
            scans.push_back({1, {c, 0, 0, 0}, k, k, 0, steps - 1});
            for (int a = steps - 1; a > 0; --a)
                scans.push_back({1, {c, 0, 0, 0}, k, k, a, a - 1});
        }
    cinfo.scan_info = scans.data();
    cinfo.num_scans = static_cast<int>(scans.size());
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(&rgb[std::size_t{cinfo.next_scanline} * width * 3]);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    TBytes bytes(out, out + size);
    jpeg_destroy_compress(&cinfo);
    std::free(out);
    return bytes;
}

inline int ScansIn(const TBytes& jpeg) {
    int scans = 0;
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i)
        scans += jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA;
    return scans;
}

// How every picture was shown before only corners were decoded: the whole picture by
// TurboJPEG, then its top left corner of at most width x height.
inline std::vector<std::uint8_t> WholeThenCorner(const TBytes& jpeg, int width, int height,
                                                 bool* damaged = nullptr) {
    tjhandle handle = tjInitDecompress();
    int w = 0, h = 0, subsampling = 0, colorspace = 0;
    tjDecompressHeader3(handle, jpeg.data(), jpeg.size(), &w, &h, &subsampling, &colorspace);
    std::vector<std::uint8_t> whole(static_cast<std::size_t>(w) * h * 3, 0);
    const int result = tjDecompress2(handle, jpeg.data(), jpeg.size(), whole.data(), w, 0, h,
                                     TJPF_RGB, TJFLAG_LIMITSCANS);
    if (damaged)
        *damaged = result != 0;
    tjDestroy(handle);
    const int cw = std::min(w, width), ch = std::min(h, height);
    std::vector<std::uint8_t> corner;
    for (int y = 0; y < ch; ++y)
        corner.insert(corner.end(), whole.begin() + (static_cast<std::ptrdiff_t>(y) * w * 3),
                      whole.begin() + (static_cast<std::ptrdiff_t>(y) * w + cw) * 3);
    return corner;
}

// A colour JPEG by libjpeg's classic interface with the sampling factors (h, v) of each
// component, any that libjpeg takes; progressive, or sequential with every component in a
// scan of its own when not interleaved.
inline TBytes SampledJPEG(int width, int height, const std::array<std::pair<int, int>, 3>& sampling,
                          bool progressive, bool interleaved = true, unsigned seed = 5) {
    const std::vector<std::uint8_t> rgb = TestPixels(width, height, seed);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 85, TRUE);
    for (int c = 0; c < 3; ++c) {
        cinfo.comp_info[c].h_samp_factor = sampling[std::size_t(c)].first;
        cinfo.comp_info[c].v_samp_factor = sampling[std::size_t(c)].second;
    }
    if (progressive)
        jpeg_simple_progression(&cinfo);
    const jpeg_scan_info separate[3] = {{1, {0, 0, 0, 0}, 0, 63, 0, 0},
                                        {1, {1, 0, 0, 0}, 0, 63, 0, 0},
                                        {1, {2, 0, 0, 0}, 0, 63, 0, 0}};
    if (!progressive && !interleaved) {
        cinfo.scan_info = separate;
        cinfo.num_scans = 3;
    }
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(&rgb[std::size_t{cinfo.next_scanline} * width * 3]);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    TBytes bytes(out, out + size);
    jpeg_destroy_compress(&cinfo);
    std::free(out);
    return bytes;
}

// The whole picture as djpeg decodes it: libjpeg's classic interface, RGB.
inline std::vector<std::uint8_t> ClassicRGB(const TBytes& jpeg) {
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    std::vector<std::uint8_t> rgb(std::size_t{cinfo.output_width} * cinfo.output_height * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = &rgb[std::size_t{cinfo.output_scanline} * cinfo.output_width * 3];
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return rgb;
}

// The JPEG with `count` marker segments of the kind (a comment by default) holding `payload`
// bytes each, right after its start.
inline TBytes WithMarkers(const TBytes& jpeg, std::size_t count, std::uint8_t marker = 0xFE,
                          std::size_t payload = 0) {
    TBytes segment = {0xFF, marker, static_cast<std::uint8_t>((payload + 2) >> 8),
                      static_cast<std::uint8_t>(payload + 2)};
    segment.resize(4 + payload, 'x');
    TBytes bytes(jpeg.begin(), jpeg.begin() + 2);
    bytes.reserve(jpeg.size() + count * segment.size());
    for (std::size_t i = 0; i < count; ++i)
        bytes.insert(bytes.end(), segment.begin(), segment.end());
    bytes.insert(bytes.end(), jpeg.begin() + 2, jpeg.end());
    return bytes;
}
