// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ThreadedPng.h"

#include <zlib.h>

#include <QBuffer>
#include <QByteArray>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "ThreadShare.h"

namespace corvane::bench {
namespace {

constexpr size_t kIdatBytes = 8192;  // libpng's output buffer: one IDAT each time it fills
constexpr int kBlockLines = 16;      // lines a thread takes at a time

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
  const int width = image.width();
  for (int x = 0; x < width; ++x) {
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

// The five filters' sums over bytes [from, to) of the line, added to sums.
template <bool Left>
void AddSums(const uint8_t* raw, const uint8_t* up, size_t from, size_t to, uint64_t* sums) {
  uint64_t none = 0, sub = 0, above = 0, average = 0, paeth = 0;
  for (size_t i = from; i < to; ++i) {
    none += Weight(Filtered<0, Left>(raw, up, i));
    sub += Weight(Filtered<1, Left>(raw, up, i));
    above += Weight(Filtered<2, Left>(raw, up, i));
    average += Weight(Filtered<3, Left>(raw, up, i));
    paeth += Weight(Filtered<4, Left>(raw, up, i));
  }
  sums[0] += none;
  sums[1] += sub;
  sums[2] += above;
  sums[3] += average;
  sums[4] += paeth;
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
// libpng tries only None and Sub on an image one line high, only None and Up on one a pixel wide.
void FilterLine(const uint8_t* raw, const uint8_t* up, size_t n, uint8_t* out, bool oneLine,
                bool onePixel) {
  const bool tried[5] = {true, !onePixel, !oneLine, !oneLine && !onePixel, !oneLine && !onePixel};
  uint64_t sums[5] = {};
  AddSums<false>(raw, up, 0, std::min(n, kBpp), sums);
  AddSums<true>(raw, up, std::min(n, kBpp), n, sums);
  int best = 0;
  for (int filter = 1; filter < 5; ++filter) {
    if (tried[filter] && sums[filter] < sums[best]) best = filter;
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
  if (image.format() != QImage::Format_RGB32) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toStdString();
  }
  const int width = image.width();
  const int height = image.height();
  const size_t lineBytes = size_t{3} * static_cast<size_t>(width);
  std::vector<uint8_t> lines((lineBytes + 1) * static_cast<size_t>(height));
  // The threads take the lines kBlockLines at a time, each block from the line above its first.
  std::atomic<int> nextBlock{0};
  const int blocks = (height + kBlockLines - 1) / kBlockLines;
  const auto filterBlocks = [&](bool) {
    std::vector<uint8_t> raw(lineBytes);
    std::vector<uint8_t> up(lineBytes);
    for (int block; (block = nextBlock.fetch_add(1)) < blocks;) {
      const int first = block * kBlockLines;
      if (first > 0) {
        RgbLine(image, first - 1, up.data());
      } else {
        std::fill(up.begin(), up.end(), uint8_t{0});
      }
      for (int y = first; y < std::min(height, first + kBlockLines); ++y) {
        RgbLine(image, y, raw.data());
        FilterLine(raw.data(), up.data(), lineBytes, &lines[(lineBytes + 1) * size_t(y)],
                   height == 1, width == 1);
        std::swap(raw, up);
      }
    }
  };
  ShareAmongThreads(static_cast<unsigned>(std::clamp(threads, 1, std::max(blocks, 1))),
                    filterBlocks);

  z_stream z{};
  // Only memory can fail it.
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_FILTERED) != Z_OK) {
    throw std::bad_alloc();
  }
  std::vector<uint8_t> deflated(deflateBound(&z, lines.size()));
  z.next_in = lines.data();
  z.avail_in = static_cast<uInt>(lines.size());
  z.next_out = deflated.data();
  z.avail_out = static_cast<uInt>(deflated.size());
  // deflateBound leaves room for the whole stream at once.
  const int finished = deflate(&z, Z_FINISH);
  deflateEnd(&z);
  if (finished != Z_STREAM_END) throw std::bad_alloc();
  deflated.resize(z.total_out);
  // For an image under 16 KiB libpng narrows zlib's window to what the data needs, which changes
  // no byte of the stream but its header's note of the window: the least that holds all the data.
  if (lines.size() <= 16384 && deflated.size() >= 2 && (deflated[0] & 0x0f) == 8) {
    unsigned info = deflated[0] >> 4;
    size_t half = size_t{1} << (info + 7);
    if (lines.size() <= half) {
      do {
        half >>= 1;
        --info;
      } while (info > 0 && lines.size() <= half);
      deflated[0] = static_cast<uint8_t>((deflated[0] & 0x0f) | (info << 4));
      unsigned check = deflated[1] & 0xe0u;
      check += 0x1f - ((unsigned{deflated[0]} << 8) + check) % 0x1f;
      deflated[1] = static_cast<uint8_t>(check);
    }
  }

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
