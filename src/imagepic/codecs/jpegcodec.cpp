// JPEG through libjpeg-turbo's IJG interface. Pixels go straight between the
// library and the QImage's scanlines. Library errors jump back with longjmp
// to the one function that set the jump; everything with a destructor lives
// in the caller's frame, so nothing is skipped and nothing leaks.

#include "filebytes.h"
#include "jpegdecode.h"
#include "jpegmarkers.h"
#include "picturelimits.h"
#include "storage/atomicfile.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t first
#include <cstring>
#include <jerror.h>
#include <jpeglib.h>
#include <memory>
#include <vector>

namespace picturecodecs {

namespace {

// RGB32 is 0xFFRRGGBB in a 32-bit word: B, G, R, A in memory on little-endian.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE kRgb32Out = JCS_EXT_BGRA; // sets the fourth byte to 0xFF
constexpr J_COLOR_SPACE kRgb32In = JCS_EXT_BGRX;
#else
constexpr J_COLOR_SPACE kRgb32Out = JCS_EXT_ARGB;
constexpr J_COLOR_SPACE kRgb32In = JCS_EXT_XRGB;
#endif

struct ErrorManager {
    jpeg_error_mgr pub; // first, so the library's pointer is ours too
    std::jmp_buf jump;
    JpegResult result = JpegResult::Damaged;
};

[[noreturn]] void stop(j_common_ptr cinfo, JpegResult why) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    err->result = why;
    std::longjmp(err->jump, 1);
}

template <typename Info> [[noreturn]] void stop(Info* cinfo, JpegResult why) {
    stop(reinterpret_cast<j_common_ptr>(cinfo), why);
}

// The library's errors, and the warnings that fail a read.
[[noreturn]] void failJpeg(j_common_ptr cinfo) {
    const int code = cinfo->err->msg_code;
    stop(cinfo, code == JERR_OUT_OF_MEMORY || code == JERR_NO_BACKING_STORE
                    ? JpegResult::OutOfMemory
                    : JpegResult::Damaged);
}

// Warnings about missing or damaged picture data fail the read: the result
// would be grey or garbled blocks. Harmless ones (stray bytes between
// markers, odd version numbers) are let through.
void onMessage(j_common_ptr cinfo, int level) {
    if (level >= 0)
        return;
    switch (cinfo->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_BOGUS_PROGRESSION:
        failJpeg(cinfo);
    default:
        break;
    }
}

void silent(j_common_ptr) {}

// The marker walk counts the scans first; this catches those it could not follow.
void onProgress(j_common_ptr cinfo) {
    if (cinfo->is_decompressor &&
        reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxJpegScans)
        stop(cinfo, JpegResult::TooManyScans);
}

jpeg_error_mgr* errorManager(ErrorManager& err) {
    jpeg_std_error(&err.pub);
    err.pub.error_exit = failJpeg;
    err.pub.emit_message = onMessage;
    err.pub.output_message = silent;
    return &err.pub;
}

struct Decoder {
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    jpeg_progress_mgr progress{};
    QImage image;
    std::vector<JSAMPROW> rows;
};

// Adobe writes CMYK inverted (0 is full ink); other writers do not.
void cmykToRgb32(uchar* row, JDIMENSION width, bool inverted) {
    for (JDIMENSION x = 0; x < width; ++x, row += 4) {
        int c = row[0], m = row[1], y = row[2], k = row[3];
        if (!inverted) {
            c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
        }
        const QRgb rgb = qRgb(c * k / 255, m * k / 255, y * k / 255);
        std::memcpy(row, &rgb, 4);
    }
}

// The smallest of the decoder's reductions 1/1, 1/2, 1/4 and 1/8 that brings
// a width x height picture within `maxPixels`; 0 when none does.
int reductionWithin(qint64 width, qint64 height, qint64 maxPixels) {
    for (int denom = 1; denom <= 8; denom *= 2) {
        const qint64 w = (width + denom - 1) / denom, h = (height + denom - 1) / denom;
        if (w <= maxPixels && h <= maxPixels && w * h <= maxPixels)
            return denom;
    }
    return 0;
}

qint64 roundUp(qint64 value, qint64 multiple) {
    return (value + multiple - 1) / multiple * multiple;
}

// The coefficient buffers a file of several scans needs: every block of
// every component at full size, in whole MCUs, as the decoder allocates them.
qint64 coefficientBytes(const jpeg_decompress_struct& cinfo) {
    qint64 bytes = 0;
    for (int c = 0; c < cinfo.num_components; ++c) {
        const jpeg_component_info& comp = cinfo.comp_info[c];
        bytes += roundUp(comp.width_in_blocks, comp.h_samp_factor) *
                 roundUp(comp.height_in_blocks, comp.v_samp_factor) * qint64(sizeof(JBLOCK));
    }
    return bytes;
}

// The decoder's memory beside a width x height picture.
qint64 decoderMemory(qint64 width, qint64 height) {
    return std::max(kLeastDecoderMemory, kDecoderMemoryPerPictureByte * width * height * 4);
}

// The only function that sets the jump; it touches `d` only through the
// reference, so no local changed after setjmp is read after a jump.
JpegResult decode(Decoder& d, const uchar* data, qint64 size, qint64 maxPixels, int& reduction) {
    const JpegMarkers markers = walkJpegMarkers(data, size);
    if (markers.undefinedTable)
        return JpegResult::Damaged;
    if (markers.scans > kMaxJpegScans)
        return JpegResult::TooManyScans;
    if (setjmp(d.err.jump)) {
        jpeg_destroy_decompress(&d.cinfo);
        return d.err.result;
    }
    d.cinfo.err = errorManager(d.err);
    jpeg_create_decompress(&d.cinfo);
    d.progress.progress_monitor = onProgress;
    d.cinfo.progress = &d.progress;
    jpeg_mem_src(&d.cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&d.cinfo, TRUE);
    // A photo over the limit is decoded smaller: the decoder scales while it
    // decodes, so the full-size picture never exists.
    reduction = reductionWithin(d.cinfo.image_width, d.cinfo.image_height, maxPixels);
    if (reduction == 0)
        stop(&d.cinfo, JpegResult::TooLarge);
    d.cinfo.scale_num = 1;
    d.cinfo.scale_denom = unsigned(reduction);
    jpeg_calc_output_dimensions(&d.cinfo);
    const JDIMENSION width = d.cinfo.output_width;
    const JDIMENSION height = d.cinfo.output_height;
    if (!pictureSizeAllowed(width, height))
        stop(&d.cinfo, JpegResult::TooLarge);
    // Only a file of several scans keeps the full frame; one scan is decoded
    // a row of blocks at a time. The library's own limit backs this up: with
    // no backing store, a request beyond it fails instead of being granted.
    const qint64 memory = decoderMemory(width, height);
    if (jpeg_has_multiple_scans(&d.cinfo) && coefficientBytes(d.cinfo) > memory)
        stop(&d.cinfo, JpegResult::TooLarge);
    d.cinfo.mem->max_memory_to_use = long(memory + kLeastDecoderMemory);
    const bool cmyk = d.cinfo.jpeg_color_space == JCS_CMYK || d.cinfo.jpeg_color_space == JCS_YCCK;
    d.cinfo.out_color_space = cmyk ? JCS_CMYK : kRgb32Out;
    d.image = newPicture(width, height);
    if (d.image.isNull())
        stop(&d.cinfo, JpegResult::OutOfMemory);
    d.rows.resize(height);
    uchar* bits = d.image.bits();
    for (JDIMENSION y = 0; y < height; ++y)
        d.rows[y] = bits + qsizetype(y) * d.image.bytesPerLine();
    jpeg_start_decompress(&d.cinfo);
    if (d.cinfo.output_width != width || d.cinfo.output_height != height ||
        d.cinfo.output_components != 4)
        stop(&d.cinfo, JpegResult::Damaged);
    while (d.cinfo.output_scanline < height) {
        const JDIMENSION first = d.cinfo.output_scanline;
        const JDIMENSION got = jpeg_read_scanlines(&d.cinfo, d.rows.data() + first, height - first);
        for (JDIMENSION y = first; cmyk && y < first + got; ++y)
            cmykToRgb32(d.rows[y], width, d.cinfo.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&d.cinfo);
    jpeg_destroy_decompress(&d.cinfo);
    return JpegResult::Decoded;
}

// Compressed bytes go to the save file through a fixed buffer.
struct Destination {
    jpeg_destination_mgr pub; // first, as the library casts to it
    storage::AtomicFile* file = nullptr;
    uchar buffer[64 * 1024];
};

void startDestination(j_compress_ptr cinfo) {
    auto* dest = reinterpret_cast<Destination*>(cinfo->dest);
    dest->pub.next_output_byte = dest->buffer;
    dest->pub.free_in_buffer = sizeof dest->buffer;
}

boolean flushFullBuffer(j_compress_ptr cinfo) {
    auto* dest = reinterpret_cast<Destination*>(cinfo->dest);
    if (!dest->file->write(reinterpret_cast<char*>(dest->buffer), sizeof dest->buffer))
        failJpeg(reinterpret_cast<j_common_ptr>(cinfo));
    startDestination(cinfo);
    return TRUE;
}

void flushRest(j_compress_ptr cinfo) {
    auto* dest = reinterpret_cast<Destination*>(cinfo->dest);
    const qint64 used = qint64(sizeof dest->buffer - dest->pub.free_in_buffer);
    if (!dest->file->write(reinterpret_cast<char*>(dest->buffer), used))
        failJpeg(reinterpret_cast<j_common_ptr>(cinfo));
}

struct Encoder {
    jpeg_compress_struct cinfo{};
    ErrorManager err{};
    Destination dest{};
};

bool encode(Encoder& e, const QImage& source, int quality) {
    if (setjmp(e.err.jump)) {
        jpeg_destroy_compress(&e.cinfo);
        return false;
    }
    e.cinfo.err = errorManager(e.err);
    jpeg_create_compress(&e.cinfo);
    e.dest.pub.init_destination = startDestination;
    e.dest.pub.empty_output_buffer = flushFullBuffer;
    e.dest.pub.term_destination = flushRest;
    e.cinfo.dest = &e.dest.pub;
    e.cinfo.image_width = JDIMENSION(source.width());
    e.cinfo.image_height = JDIMENSION(source.height());
    e.cinfo.input_components = 4;
    e.cinfo.in_color_space = kRgb32In;
    jpeg_set_defaults(&e.cinfo);
    jpeg_set_quality(&e.cinfo, quality, TRUE);
    jpeg_start_compress(&e.cinfo, TRUE);
    while (e.cinfo.next_scanline < e.cinfo.image_height) {
        // The library only reads the row; its interface just lacks the const.
        auto* row = const_cast<uchar*>(source.constScanLine(int(e.cinfo.next_scanline)));
        jpeg_write_scanlines(&e.cinfo, &row, 1);
    }
    jpeg_finish_compress(&e.cinfo);
    jpeg_destroy_compress(&e.cinfo);
    return true;
}

} // namespace

bool readJpeg(const QString& path, QImage& out, int* reduction, qint64 maxPixels) {
    const FileBytes file(path);
    return file.ok() && readJpeg(file.data(), file.size(), out, reduction, maxPixels);
}

bool readJpeg(const uchar* data, qint64 size, QImage& out, int* reduction, qint64 maxPixels) {
    int reducedBy = 1;
    if (decodeJpeg(data, size, out, reducedBy, maxPixels) != JpegResult::Decoded)
        return false;
    if (reduction)
        *reduction = reducedBy;
    return true;
}

JpegResult decodeJpeg(const uchar* data, qint64 size, QImage& out, int& reduction,
                      qint64 maxPixels) {
    if (size <= 0)
        return JpegResult::Damaged;
    Decoder decoder;
    int reducedBy = 1;
    const JpegResult result =
        decode(decoder, data, size, std::min(maxPixels, kMaxPixels), reducedBy);
    if (result == JpegResult::Decoded) {
        out = std::move(decoder.image);
        reduction = reducedBy;
    }
    return result;
}

bool writeJpeg(const QString& path, const QImage& picture, int quality) {
    if (picture.isNull() || !pictureSizeAllowed(picture.width(), picture.height()))
        return false;
    const QImage source = rgb32View(picture);
    storage::AtomicFile file(path);
    if (!file.open())
        return false;
    auto encoder = std::make_unique<Encoder>();
    encoder->dest.file = &file;
    return encode(*encoder, source, qBound(1, quality, 100)) && file.commit();
}

} // namespace picturecodecs
