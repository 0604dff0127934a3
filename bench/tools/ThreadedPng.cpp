// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ThreadedPng.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

namespace corvane::bench {
namespace {

constexpr size_t kIdatBytes = 8192;  // libpng's output buffer: one IDAT each time it fills

// A filtered byte's weight in libpng's choice: its distance from zero as a signed byte.
inline uint32_t Weight(uint8_t v) {
  return v < 128 ? v : 256u - v;
}

inline uint8_t Paeth(int a, int b, int c) {
  const int p = b - c;
  const int q = a - c;
  const int pa = std::abs(p);
  const int pb = std::abs(q);
  const int pc = std::abs(p + q);
  return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// The image's line y as RGB bytes.
void RgbLine(const QImage& image, int y, uint8_t* out) {
  const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
  for (int x = 0; x < image.width(); ++x) {
    *out++ = static_cast<uint8_t>(qRed(in[x]));
    *out++ = static_cast<uint8_t>(qGreen(in[x]));
    *out++ = static_cast<uint8_t>(qBlue(in[x]));
  }
}

constexpr size_t kBpp = 3;  // bytes per pixel

// Line `raw`'s byte i under filter F (0 None, 1 Sub, 2 Up, 3 Average, 4 Paeth), `up` the line
// above it; Left when the byte has a pixel to its left (i >= kBpp).
template <int F, bool Left>
inline uint8_t Filtered(const uint8_t* raw, const uint8_t* up, size_t i) {
  const int x = raw[i];
  const int a = Left ? raw[i - kBpp] : 0;
  const int b = up[i];
  const int c = Left ? up[i - kBpp] : 0;
  if constexpr (F == 0) return static_cast<uint8_t>(x);
  if constexpr (F == 1) return static_cast<uint8_t>(x - a);
  if constexpr (F == 2) return static_cast<uint8_t>(x - b);
  if constexpr (F == 3) return static_cast<uint8_t>(x - (a + b) / 2);
  return static_cast<uint8_t>(x - Paeth(a, b, c));
}

template <int F>
uint64_t Sum(const uint8_t* raw, const uint8_t* up, size_t n) {
  uint64_t sum = 0;
  size_t i = 0;
  for (; i < std::min(n, kBpp); ++i) sum += Weight(Filtered<F, false>(raw, up, i));
  for (; i < n; ++i) sum += Weight(Filtered<F, true>(raw, up, i));
  return sum;
}

template <int F>
void Put(const uint8_t* raw, const uint8_t* up, size_t n, uint8_t* out) {
  out[0] = F;
  size_t i = 0;
  for (; i < std::min(n, kBpp); ++i) out[1 + i] = Filtered<F, false>(raw, up, i);
  for (; i < n; ++i) out[1 + i] = Filtered<F, true>(raw, up, i);
}

// Writes line `raw` (the line above it `up`) filtered as libpng would: its filter byte, then its
// bytes, at out. (libpng stops a sum once it passes the least so far, which changes no choice.)
void FilterLine(const uint8_t* raw, const uint8_t* up, size_t n, uint8_t* out) {
  const uint64_t sums[5] = {Sum<0>(raw, up, n), Sum<1>(raw, up, n), Sum<2>(raw, up, n),
                            Sum<3>(raw, up, n), Sum<4>(raw, up, n)};
  int best = 0;
  for (int filter = 1; filter < 5; ++filter) {
    if (sums[filter] < sums[best]) best = filter;
  }
  switch (best) {
    case 0:
      return Put<0>(raw, up, n, out);
    case 1:
      return Put<1>(raw, up, n, out);
    case 2:
      return Put<2>(raw, up, n, out);
    case 3:
      return Put<3>(raw, up, n, out);
    default:
      return Put<4>(raw, up, n, out);
  }
}

void PutBig(std::string& out, uint32_t v) {
  out.push_back(static_cast<char>(v >> 24));
  out.push_back(static_cast<char>(v >> 16));
  out.push_back(static_cast<char>(v >> 8));
  out.push_back(static_cast<char>(v));
}

void PutChunk(std::string& out, const char* type, const uint8_t* data, size_t size) {
  PutBig(out, static_cast<uint32_t>(size));
  const size_t typeAt = out.size();
  out.append(type, 4);
  if (size > 0) out.append(reinterpret_cast<const char*>(data), size);
  const auto* crcFrom = reinterpret_cast<const Bytef*>(out.data() + typeAt);
  PutBig(out, static_cast<uint32_t>(crc32(0, crcFrom, static_cast<uInt>(size + 4))));
}

}  // namespace

std::string ThreadedPng(const QImage& image, int threads) {
  const int width = image.width();
  const int height = image.height();
  const size_t lineBytes = size_t{3} * static_cast<size_t>(width);
  std::vector<uint8_t> lines((lineBytes + 1) * static_cast<size_t>(height));
  const auto filterLines = [&](int first, int every) {
    std::vector<uint8_t> raw(lineBytes);
    std::vector<uint8_t> up(lineBytes, 0);
    for (int y = first; y < height; y += every) {
      if (y > 0) RgbLine(image, y - 1, up.data());
      RgbLine(image, y, raw.data());
      FilterLine(raw.data(), up.data(), lineBytes, &lines[(lineBytes + 1) * size_t(y)]);
    }
  };
  {
    std::vector<std::jthread> helpers;
    for (int t = 1; t < threads; ++t) helpers.emplace_back(filterLines, t, threads);
    filterLines(0, threads);
  }

  z_stream z{};
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_FILTERED) != Z_OK) std::abort();
  std::vector<uint8_t> deflated(deflateBound(&z, lines.size()));
  z.next_in = lines.data();
  z.avail_in = static_cast<uInt>(lines.size());
  z.next_out = deflated.data();
  z.avail_out = static_cast<uInt>(deflated.size());
  if (deflate(&z, Z_FINISH) != Z_STREAM_END) std::abort();
  deflated.resize(z.total_out);
  deflateEnd(&z);

  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  PutBig(header, static_cast<uint32_t>(width));
  PutBig(header, static_cast<uint32_t>(height));
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, filters, no interlace
  PutChunk(png, "IHDR", reinterpret_cast<const uint8_t*>(header.data()), header.size());
  if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
    std::string phys;
    PutBig(phys, static_cast<uint32_t>(image.dotsPerMeterX()));
    PutBig(phys, static_cast<uint32_t>(image.dotsPerMeterY()));
    phys.push_back('\x01');  // per metre
    PutChunk(png, "pHYs", reinterpret_cast<const uint8_t*>(phys.data()), phys.size());
  }
  for (size_t at = 0; at < deflated.size(); at += kIdatBytes) {
    PutChunk(png, "IDAT", deflated.data() + at, std::min(kIdatBytes, deflated.size() - at));
  }
  PutChunk(png, "IEND", nullptr, 0);
  return png;
}

}  // namespace corvane::bench
