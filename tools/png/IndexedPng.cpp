/*
 * Reads and writes palette-indexed PNG pictures through libpng, entirely in memory. Decoding first
 * checks the signature and the header's stated size from the raw bytes. DecodePng then runs libpng
 * with its errors routed to OnPngError, which records the message in a TPngErrorState and longjmps
 * back to the setjmp in the calling function. A final pass checks that no pixel indexes past the
 * palette. Encoding validates the picture, builds the colour and row arrays before libpng starts,
 * and EncodePng writes into a byte vector. The file functions wrap these and turn read or write
 * failures into PngException.
 */
#include "tools/png/IndexedPng.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "foundation/Stream.h"

namespace orv {

namespace {

// Also passed to png_set_user_limits, so libpng enforces the same side limit.
constexpr uint32_t kMaxSide = 65535;
// 2^28 = 268435456 pixels, the figure quoted in the error message.
constexpr uint64_t kMaxPixels = uint64_t{1} << 28;

// libpng reports errors through this function; the message is kept and control returns to the
// setjmp point of the calling function. No C++ object is constructed between those points.
struct TPngErrorState {
  // Fixed char arrays rather than strings, so filling them before png_longjmp leaves no destructor
  // skipped.
  char Message[256] = {};
  char Warning[256] = {};  // the first warning: libpng explains a bad header only in warnings
};

void OnPngError(png_structp png, png_const_charp message) {
  auto* state = static_cast<TPngErrorState*>(png_get_error_ptr(png));
  if (state) {
    // When libpng's error is "Invalid IHDR data" and a warning was recorded, the stored message is
    // the warning, which gives the actual reason.
    const bool header = message && std::strcmp(message, "Invalid IHDR data") == 0 && state->Warning[0];
    std::snprintf(state->Message, sizeof state->Message, "%s", header ? state->Warning : message ? message : "PNG error");
  }
  // Control must not return to libpng after an error; png_longjmp goes back to the setjmp point.
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp png, png_const_charp message) {
  auto* state = static_cast<TPngErrorState*>(png_get_error_ptr(png));
  // Only the first warning is kept.
  if (state && !state->Warning[0] && message) std::snprintf(state->Warning, sizeof state->Warning, "%s", message);
}

struct TMemorySource {
  const uint8_t* Data;
  size_t Size;
  size_t Pos;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
  auto* source = static_cast<TMemorySource*>(png_get_io_ptr(png));
  // Pos never exceeds Size, so Size - Pos cannot wrap. A short read raises a libpng error, which
  // longjmps.
  if (count > source->Size - source->Pos) png_error(png, "the file ends early");
  std::memcpy(out, source->Data + source->Pos, count);
  source->Pos += count;
}

void WriteToMemory(png_structp png, png_bytep data, png_size_t count) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  // No C++ exception may cross libpng's C frames, so an allocation failure becomes a png_error.
  try {
    out->insert(out->end(), data, data + count);
  } catch (...) {
    png_error(png, "out of memory");
  }
}

void FlushMemory(png_structp) {}

// PNG stores integers big-endian.
uint32_t Get32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// The size the header states, checked before libpng allocates anything for the pixels; ""
// when it is fine or there is no readable header (libpng then names the problem).
std::string SizeProblem(const uint8_t* data, size_t size, const TPngSizeCheck& sizeCheck) {
  // PNG layout: an 8-byte signature, a 4-byte chunk length, then the chunk type at offset 12, with
  // width at 16 and height at 20.
  if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return {};
  const uint32_t width = Get32(data + 16), height = Get32(data + 20);
  const std::string pictureSize = "picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
  if (width == 0 || height == 0) return pictureSize + " has no pixels";
  if (width > kMaxSide || height > kMaxSide) return pictureSize + " is too large (at most 65535 x 65535)";
  // Each side can pass the limit while the product does not. For 20000 x 20000, the 400000000
  // pixels exceed 268435456, so this message is returned.
  if (uint64_t{width} * height > kMaxPixels) return pictureSize + " is too large (at most 268435456 pixels)";
  // The caller's own check runs last, only when the built-in limits pass.
  return sizeCheck ? sizeCheck(width, height) : std::string();
}

// Decodes the picture; returns false with problem set on a libpng failure.
bool DecodePng(TMemorySource& source, TIndexedPng& out, std::vector<png_bytep>& rows, TPngErrorState& state,
               std::string& problem) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, OnPngError, OnPngWarning);
  if (!png) {
    problem = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    problem = "out of memory";
    return false;
  }
  // Any libpng failure after this point lands here with state.Message filled in.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    problem = state.Message;
    return false;
  }
  png_set_user_limits(png, kMaxSide, kMaxSide);
  png_set_read_fn(png, &source, ReadFromMemory);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const int colourType = png_get_color_type(png, info);
  const int depth = png_get_bit_depth(png, info);
  // Checked again on libpng's own reading of the header.
  if (static_cast<uint64_t>(width) * height > kMaxPixels) {
    png_destroy_read_struct(&png, &info, nullptr);
    problem = "picture too large";
    return false;
  }
  if (colourType != PNG_COLOR_TYPE_PALETTE) {
    png_destroy_read_struct(&png, &info, nullptr);
    problem = "not a palette-indexed PNG";
    return false;
  }
  png_colorp colours = nullptr;
  int colourCount = 0;
  // A palette picture is refused unless it has a PLTE chunk with at least one colour.
  if (png_get_PLTE(png, info, &colours, &colourCount) != PNG_INFO_PLTE || colourCount < 1) {
    png_destroy_read_struct(&png, &info, nullptr);
    problem = "PNG has no palette";
    return false;
  }
  png_bytep alpha = nullptr;
  int alphaCount = 0;
  // A missing tRNS chunk leaves no transparency entries.
  if (png_get_tRNS(png, info, &alpha, &alphaCount, nullptr) != PNG_INFO_tRNS || !alpha) alphaCount = 0;
  // Depths of 1, 2 and 4 are unpacked to one byte per index, so each row is exactly width bytes,
  // as checked below.
  if (depth < 8) png_set_packing(png);
  // Makes png_read_image undo interlacing, so rows come back in final order.
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != width) {
    png_destroy_read_struct(&png, &info, nullptr);
    problem = "unexpected PNG row layout";
    return false;
  }
  out.Width = width;
  out.Height = height;
  out.Palette.resize(static_cast<size_t>(colourCount));
  for (int i = 0; i < colourCount; ++i)
    out.Palette[static_cast<size_t>(i)] = TPngColour{colours[i].red, colours[i].green, colours[i].blue};
  out.Alpha.assign(alpha, alpha + alphaCount);
  out.Pixels.assign(static_cast<size_t>(width) * height, 0);
  rows.resize(height);
  // Rows point straight into out.Pixels, so libpng decodes in place.
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = out.Pixels.data() + static_cast<size_t>(y) * width;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

bool EncodePng(std::vector<uint8_t>& bytes, const TIndexedPng& picture, std::vector<png_bytep>& rows,
               std::vector<png_color>& colours, TPngErrorState& state, std::string& problem) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, OnPngError, OnPngWarning);
  if (!png) {
    problem = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    problem = "out of memory";
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    problem = state.Message;
    return false;
  }
  png_set_write_fn(png, &bytes, WriteToMemory, FlushMemory);
  // Always written at 8 bits per index and without interlacing.
  png_set_IHDR(png, info, picture.Width, picture.Height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
  // The tRNS chunk is written only when there are transparency entries.
  if (!picture.Alpha.empty())
    png_set_tRNS(png, info, picture.Alpha.data(), static_cast<int>(picture.Alpha.size()), nullptr);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

TIndexedPng DecodeIndexedPng(const uint8_t* data, size_t size, const std::string& name, const TPngSizeCheck& sizeCheck) {
  // The signature is checked before the header is read.
  if (size < 8 || png_sig_cmp(data, 0, 8) != 0) throw PngException(name, "not a PNG file");
  const std::string tooLarge = SizeProblem(data, size, sizeCheck);
  if (!tooLarge.empty()) throw PngException(name, tooLarge);
  TMemorySource source{data, size, 0};
  TIndexedPng out;
  std::vector<png_bytep> rows;
  TPngErrorState state;
  std::string problem;
  if (!DecodePng(source, out, rows, state, problem)) throw PngException(name, problem);
  // libpng lets a pixel name an entry past the palette; its colour would be anyone's guess.
  uint8_t highest = 0;
  for (const uint8_t index : out.Pixels) highest = index > highest ? index : highest;
  if (highest >= out.Palette.size())
    throw PngException(name, "palette entry " + std::to_string(highest) + " is used but the palette has only " +
                                 std::to_string(out.Palette.size()) + " colours");
  return out;
}

TIndexedPng ReadIndexedPng(const std::string& fileName, const TPngSizeCheck& sizeCheck) {
  std::vector<uint8_t> bytes;
  try {
    bytes = ReadWholeFile(fileName);
  } catch (const std::exception& e) {
    // A read failure is reported as a PngException naming the file.
    throw PngException(fileName, ProblemOf(e, fileName));
  }
  return DecodeIndexedPng(bytes.data(), bytes.size(), fileName, sizeCheck);
}

std::vector<uint8_t> EncodeIndexedPng(const TIndexedPng& picture, const std::string& name) {
  // These checks run before libpng, which would otherwise fail on such input.
  if (picture.Width == 0 || picture.Height == 0 || picture.Width > kMaxSide || picture.Height > kMaxSide)
    throw PngException(name, "picture size out of range");
  if (picture.Palette.empty() || picture.Palette.size() > 256)
    throw PngException(name, "palette must have 1 to 256 colours");
  if (picture.Alpha.size() > picture.Palette.size())
    throw PngException(name, "more transparency entries than colours");
  if (picture.Pixels.size() != static_cast<size_t>(picture.Width) * picture.Height)
    throw PngException(name, "pixel count does not match the size");
  std::vector<png_color> colours(picture.Palette.size());
  for (size_t i = 0; i < colours.size(); ++i)
    colours[i] = png_color{picture.Palette[i].Red, picture.Palette[i].Green, picture.Palette[i].Blue};
  std::vector<png_bytep> rows(picture.Height);
  for (uint32_t y = 0; y < picture.Height; ++y)
    rows[y] = const_cast<png_bytep>(picture.Pixels.data() + static_cast<size_t>(y) * picture.Width);
  std::vector<uint8_t> bytes;
  TPngErrorState state;
  std::string problem;
  if (!EncodePng(bytes, picture, rows, colours, state, problem)) throw PngException(name, problem);
  return bytes;
}

void WriteIndexedPng(const std::string& fileName, const TIndexedPng& picture) {
  // Encoding finishes before the file is opened, so an encoding failure writes nothing.
  const std::vector<uint8_t> bytes = EncodeIndexedPng(picture, fileName);
  try {
    WriteWholeFile(fileName, bytes);
  } catch (const std::exception& e) {
    throw PngException(fileName, ProblemOf(e, fileName));
  }
}

}  // namespace orv
