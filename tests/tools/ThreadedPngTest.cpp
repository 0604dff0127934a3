// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The runner's PNG writer against Qt's, byte for byte: each image of the table is saved by Qt and
// written by ThreadedPng on one thread, on a few and on more threads than it has lines.

#include "ThreadedPng.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <functional>
#include <string>

#include "NamedCase.h"

namespace corvane {
namespace {

struct TImageCase : testing::TNamedCase {
  int Width;
  int Height;
  std::function<QRgb(int x, int y)> Pixel;
  bool Drawn = false;        // an antialiased ellipse and a line drawn over it
  bool PhysicalSize = true;  // Qt's default dots per metre, written as a pHYs chunk
};

// A pixel of noise that differs from its neighbours in every channel, so that no filter wins
// everywhere and each is chosen on some line.
QRgb Noise(int x, int y) {
  uint32_t v = static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 40503u;
  v ^= v >> 13;
  v *= 0x5bd1e995u;
  return qRgb(static_cast<int>(v & 255), static_cast<int>((v >> 8) & 255),
              static_cast<int>((v >> 16) & 255));
}

QImage Make(const TImageCase& c) {
  QImage image(c.Width, c.Height, QImage::Format_RGB32);
  for (int y = 0; y < c.Height; ++y) {
    for (int x = 0; x < c.Width; ++x) image.setPixel(x, y, c.Pixel(x, y));
  }
  if (c.Drawn) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2, Qt::DashLine));
    p.drawEllipse(QRectF(0.5, 0.5, c.Width - 1.0, c.Height - 1.0));
    p.drawLine(0, c.Height - 1, c.Width - 1, 0);
  }
  if (!c.PhysicalSize) {
    image.setDotsPerMeterX(0);
    image.setDotsPerMeterY(0);
  }
  return image;
}

std::string QtPng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

class ThreadedPngTest : public ::testing::TestWithParam<TImageCase> {};

TEST_P(ThreadedPngTest, WritesQtsBytes) {
  const QImage image = Make(GetParam());
  const std::string qt = QtPng(image);
  ASSERT_GT(qt.size(), 8u);
  for (const int threads : {1, 3, GetParam().Height + 2}) {
    EXPECT_EQ(ThreadedPng(image, threads), qt) << threads << " threads";
  }
}

const QRgb kFieldGreen = qRgb(0, 128, 0);

INSTANTIATE_TEST_SUITE_P(
    Images, ThreadedPngTest,
    ::testing::Values(
        // Large enough for zlib's whole window, over several IDAT chunks.
        TImageCase{{"a map sized image of noise over several chunks"}, 639, 634, Noise},
        TImageCase{{"a flat field with a drawn dog start"},
                   639,
                   634,
                   [](int, int) { return kFieldGreen; },
                   true},
        TImageCase{{"gradients that favour the line above and the average"},
                   300,
                   200,
                   [](int x, int y) { return qRgb(x & 255, (3 * y) & 255, (x + y) & 255); }},
        // libpng narrows the window, and the header's note of it, for images under 16 KiB.
        TImageCase{{"a small image narrows the window"}, 33, 17, Noise},
        TImageCase{{"a tiny image narrows the header's window too"}, 2, 2, Noise},
        // libpng leaves out the filters that would look at a line above or a pixel to the left.
        TImageCase{{"one line has no line above"}, 7, 1, Noise},
        TImageCase{{"one column has no pixel to the left"}, 1, 7, Noise},
        TImageCase{{"one pixel"}, 1, 1, Noise},
        TImageCase{{"no physical size writes no pHYs"}, 40, 30, Noise, false, false}),
    testing::ByName{});

}  // namespace
}  // namespace corvane
