#include "tools/png/IndexedPng.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace orv {

namespace {

// libpng reports errors through this function; the message is kept and control returns to the
// setjmp point of the calling function. No C++ object is constructed between those points.
struct TPngErrorState {
  char Message[256] = {};
};

void OnPngError(png_structp png, png_const_charp message) {
  auto* state = static_cast<TPngErrorState*>(png_get_error_ptr(png));
  if (state) std::snprintf(state->Message, sizeof state->Message, "%s", message ? message : "PNG error");
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

struct TFileCloser {
  std::FILE* File = nullptr;
  ~TFileCloser() {
    if (File) std::fclose(File);
  }
};

// Reads the picture; returns false with state.Message set on a libpng failure.
bool ReadPng(std::FILE* file, TIndexedPng& out, std::vector<png_bytep>& rows, TPngErrorState& state,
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
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    problem = state.Message;
    return false;
  }
  png_set_user_limits(png, 65535, 65535);
  png_init_io(png, file);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const int colourType = png_get_color_type(png, info);
  const int depth = png_get_bit_depth(png, info);
  if (static_cast<uint64_t>(width) * height > (uint64_t{1} << 28)) {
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
  if (png_get_PLTE(png, info, &colours, &colourCount) != PNG_INFO_PLTE || colourCount < 1) {
    png_destroy_read_struct(&png, &info, nullptr);
    problem = "PNG has no palette";
    return false;
  }
  if (depth < 8) png_set_packing(png);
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
  out.Pixels.assign(static_cast<size_t>(width) * height, 0);
  rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = out.Pixels.data() + static_cast<size_t>(y) * width;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

bool WritePng(std::FILE* file, const TIndexedPng& picture, std::vector<png_bytep>& rows,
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
  png_init_io(png, file);
  png_set_IHDR(png, info, picture.Width, picture.Height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

TIndexedPng ReadIndexedPng(const std::string& fileName) {
  TFileCloser closer;
  closer.File = std::fopen(fileName.c_str(), "rb");
  if (!closer.File) throw PngException(fileName, std::strerror(errno));
  unsigned char signature[8] = {};
  if (std::fread(signature, 1, 8, closer.File) != 8 || png_sig_cmp(signature, 0, 8) != 0)
    throw PngException(fileName, "not a PNG file");
  std::rewind(closer.File);
  TIndexedPng out;
  std::vector<png_bytep> rows;
  TPngErrorState state;
  std::string problem;
  if (!ReadPng(closer.File, out, rows, state, problem)) throw PngException(fileName, problem);
  return out;
}

void WriteIndexedPng(const std::string& fileName, const TIndexedPng& picture) {
  if (picture.Width == 0 || picture.Height == 0 || picture.Width > 65535 || picture.Height > 65535)
    throw PngException(fileName, "picture size out of range");
  if (picture.Palette.empty() || picture.Palette.size() > 256)
    throw PngException(fileName, "palette must have 1 to 256 colours");
  if (picture.Pixels.size() != static_cast<size_t>(picture.Width) * picture.Height)
    throw PngException(fileName, "pixel count does not match the size");
  std::vector<png_color> colours(picture.Palette.size());
  for (size_t i = 0; i < colours.size(); ++i)
    colours[i] = png_color{picture.Palette[i].Red, picture.Palette[i].Green, picture.Palette[i].Blue};
  std::vector<png_bytep> rows(picture.Height);
  for (uint32_t y = 0; y < picture.Height; ++y)
    rows[y] = const_cast<png_bytep>(picture.Pixels.data() + static_cast<size_t>(y) * picture.Width);
  TFileCloser closer;
  closer.File = std::fopen(fileName.c_str(), "wb");
  if (!closer.File) throw PngException(fileName, std::strerror(errno));
  TPngErrorState state;
  std::string problem;
  const bool ok = WritePng(closer.File, picture, rows, colours, state, problem);
  const bool closed = std::fclose(closer.File) == 0;
  closer.File = nullptr;
  if (!ok) throw PngException(fileName, problem);
  if (!closed) throw PngException(fileName, std::strerror(errno));
}

}  // namespace orv
