// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the runner's --map spends its time, phase by phase, and what that leaves for its scaling:
// the runner started with --version (process start, dynamic linking and exit, no Qt), then in
// this process each phase the runner goes through (QGuiApplication on the offscreen platform, the
// map's font, the computation on one thread and on all, the picture, the PNG: Qt's writer, the
// deflate alone at its zlib settings, and a writer of the same bytes that filters the lines on
// several threads, ThreadedPng.h, on one thread, on four and on all). The phases that do not shrink
// with more threads give Amdahl's bound on the whole runner's scaling, printed beside the runner's
// measured one. usage: corvane_map_phases_bench [CORVANE_CHASE] With CORVANE_BENCH_QUICK set: one
// run of each, every 8th start only (see QuickMode.h).

#include <zlib.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ChaseImages.h"
#include "OutcomeMap.h"
#include "QuickMode.h"
#include "RunProcess.h"
#include "ThreadShare.h"
#include "ThreadedPng.h"

namespace corvane::bench {
namespace {

using Clock = std::chrono::steady_clock;

template <typename Work>
double Seconds(Work&& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

template <typename Work>
double MedianSeconds(int repeats, Work&& work) {
  std::vector<double> times;
  times.reserve(static_cast<size_t>(repeats));
  for (int i = 0; i < repeats; ++i) times.push_back(Seconds(work));
  return Median(times);
}

std::vector<std::string> MapArgs(const std::string& chase, const std::string& png, int threads,
                                 int step) {
  return {
      chase, "--map", png, "--threads", std::to_string(threads), "--step", std::to_string(step)};
}

// A PNG's pixel data as its writer handed it to zlib (each line of RGB bytes behind the filter
// byte libpng chose for it), and as zlib gave it back (the IDAT chunks' data, end to end).
struct TPixelData {
  std::string Lines;
  std::string Deflated;
};

TPixelData PixelData(const std::string& png) {
  std::string compressed;
  for (size_t at = 8; at + 12 <= png.size();) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(png[at + i]); };
    const size_t length = (size_t{byte(0)} << 24) | (size_t{byte(1)} << 16) |
                          (size_t{byte(2)} << 8) | size_t{byte(3)};
    if (png.compare(at + 4, 4, "IDAT") == 0) compressed.append(png, at + 8, length);
    at += length + 12;
  }
  std::string lines(size_t{64} << 20, '\0');
  uLongf size = lines.size();
  if (uncompress(reinterpret_cast<Bytef*>(lines.data()), &size,
                 reinterpret_cast<const Bytef*>(compressed.data()), compressed.size()) != Z_OK) {
    std::fprintf(stderr, "the runner's PNG does not inflate\n");
    std::exit(1);
  }
  lines.resize(size);
  return {lines, compressed};
}

// zlib's deflate of those bytes at libpng's default settings: its share of the PNG writer.
std::string Deflated(const std::string& lines) {
  z_stream z{};
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_FILTERED) != Z_OK) std::abort();
  std::string out(deflateBound(&z, lines.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(lines.data()));
  z.avail_in = static_cast<uInt>(lines.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  if (deflate(&z, Z_FINISH) != Z_STREAM_END) std::abort();
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

}  // namespace
}  // namespace corvane::bench

int main(int argc, char** argv) {
  using namespace corvane::bench;
  const std::string chase = argc > 1 ? argv[1] : CORVANE_CHASE;
  const bool quick = QuickMode();
  const int repeats = Repeats(7);
  const int step = quick ? 8 : 1;
  // As the runner counts them.
  const int cpus = static_cast<int>(corvane::UsableCpus());
  char folder[] = "/tmp/corvane_map_phases.XXXXXX";
  if (mkdtemp(folder) == nullptr) return 1;
  const std::string png = std::string(folder) + "/map.png";

  // The whole runner, and its start and exit alone, in turn.
  std::vector<double> version, many, one, manyComputation, oneComputation;
  for (int i = 0; i < repeats; ++i) {
    const TRun v = RunProcess({chase, "--version"}, false);
    const TRun m = RunProcess(MapArgs(chase, png, cpus, step), true);
    const TRun o = RunProcess(MapArgs(chase, png, 1, step), true);
    if (v.Code != 0 || m.Code != 0 || o.Code != 0) {
      std::fprintf(stderr, "the runner failed: exit codes %d, %d, %d\n", v.Code, m.Code, o.Code);
      return 1;
    }
    version.push_back(v.Wall);
    many.push_back(m.Wall);
    one.push_back(o.Wall);
    manyComputation.push_back(std::atof(m.Out.c_str() + m.Out.find(" in ") + 4));
    oneComputation.push_back(std::atof(o.Out.c_str() + o.Out.find(" in ") + 4));
  }
  std::string runnerPng;
  {
    FILE* f = std::fopen(png.c_str(), "rb");
    if (f == nullptr) return 1;
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) runnerPng.append(buffer, n);
    std::fclose(f);
  }
  std::remove(png.c_str());

  // The phases in this process, in the runner's order.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  std::optional<QGuiApplication> app;
  const double appStart = Seconds([&] { app.emplace(qtArgc, argv); });
  const double fonts = Seconds([] { corvane::LoadMapFonts(); });
  const corvane::TChaseSettings settings{2, 5, false};
  corvane::TOutcomeMap map;
  const auto compute = [&](int threads) {
    return MedianSeconds(repeats, [&] {
      map = corvane::ComputeOutcomeMap(settings, corvane::kFieldWidth, corvane::kFieldHeight, step,
                                       100000, static_cast<unsigned>(threads));
    });
  };
  const double computeOne = compute(1);
  const double computeMany = compute(cpus);
  QImage image;
  const double picture =
      MedianSeconds(repeats, [&] { image = corvane::OutcomeMapImage(map, settings); });
  // The PNG writers in turn: Qt's, zlib's deflate alone of what it deflated, and ThreadedPng on
  // one thread, on four and on all; each must give the runner's bytes.
  const TPixelData data = PixelData(runnerPng);
  std::vector<double> qtTimes, deflateTimes, oneTimes, fourTimes, manyTimes;
  for (int i = 0; i < 3 * repeats; ++i) {
    QByteArray written;
    qtTimes.push_back(Seconds([&] {
      QBuffer buffer(&written);
      buffer.open(QIODevice::WriteOnly);
      image.save(&buffer, "PNG");
    }));
    std::string deflated;
    deflateTimes.push_back(Seconds([&] { deflated = Deflated(data.Lines); }));
    std::string one;
    std::string four;
    std::string many;
    oneTimes.push_back(Seconds([&] { one = ThreadedPng(image, 1); }));
    fourTimes.push_back(Seconds([&] { four = ThreadedPng(image, 4); }));
    manyTimes.push_back(Seconds([&] { many = ThreadedPng(image, cpus); }));
    if (written.toStdString() != runnerPng || one != runnerPng || four != runnerPng ||
        many != runnerPng) {
      std::fprintf(stderr, "a PNG writer's bytes in this process are not the runner's\n");
      return 1;
    }
    // The same settings give the same bytes: the deflate timed is the one the writers run.
    if (deflated != data.Deflated) {
      std::fprintf(stderr, "zlib's deflate at libpng's settings is not the PNG's\n");
      return 1;
    }
  }
  const double qtWriter = Median(qtTimes);
  const double deflate = Median(deflateTimes);
  const double writerOne = Median(oneTimes);
  const double writerFour = Median(fourTimes);
  const double writerMany = Median(manyTimes);
  const double appEnd = Seconds([&] { app.reset(); });
  rmdir(folder);

  const double start = Median(version);
  const double wholeOne = Median(one);
  const double wholeMany = Median(many);
  std::printf("%s, default chase, medians of %d runs, %d CPUs\n",
              step == 1 ? "whole field (639 x 575 starts)" : "every 8th start only", repeats, cpus);
  std::printf("runner --map: %.3f s on 1 thread, %.3f s on %d: scaling %.1fx\n", wholeOne,
              wholeMany, cpus, wholeOne / wholeMany);
  std::printf("  its computation as it reports it: %.3f s on 1 thread, %.3f s on %d\n",
              Median(oneComputation), Median(manyComputation), cpus);
  std::printf("  the rest, which does not shrink: %.3f s on 1 thread, %.3f s on %d\n",
              wholeOne - Median(oneComputation), wholeMany - Median(manyComputation), cpus);
  std::printf("runner --version (process start, dynamic linking, exit): %.4f s\n", start);
  std::printf("in this process:\n");
  std::printf("  QGuiApplication, offscreen (beside the computation): %.4f s\n", appStart);
  std::printf("  the map's font (beside the computation):             %.4f s\n", fonts);
  std::printf("  computation: %.4f s on 1 thread, %.4f s on %d (%.1fx)\n", computeOne, computeMany,
              cpus, computeOne / computeMany);
  std::printf("  picture (%d threads):                                 %.4f s\n", map.Threads,
              picture);
  std::printf("  Qt's PNG writer (%zu bytes):                       %.4f s\n", runnerPng.size(),
              qtWriter);
  std::printf("    of which zlib's deflate of its %zu filtered bytes: %.4f s (%zu bytes)\n",
              data.Lines.size(), deflate, data.Deflated.size());
  std::printf("  ThreadedPng, the same bytes, on 1 / 4 / %d threads:  %.4f / %.4f / %.4f s\n", cpus,
              writerOne, writerFour, writerMany);
  std::printf("  QGuiApplication's end:                               %.4f s\n", appEnd);
  // Serial: process start and exit, the picture and the PNG; Qt's start and the font run beside
  // the computation and count only where they outlast it.
  const double besides = std::max(0.0, appStart + fonts - computeMany);
  const double serial = start + besides + picture + qtWriter + appEnd;
  const double bound = (serial + computeOne) / (serial + computeOne / cpus);
  std::printf(
      "serial: %.4f s (start and exit %.4f, Qt beyond the computation %.4f, picture %.4f, PNG "
      "%.4f, Qt's end %.4f)\n",
      serial, start, besides, picture, qtWriter, appEnd);
  std::printf(
      "Amdahl's bound on %d CPUs with that serial part and a perfectly shared computation: "
      "%.1fx; with the computation's own scaling (%.1fx): %.1fx; measured %.1fx\n",
      cpus, bound, computeOne / computeMany, (serial + computeOne) / (serial + computeMany),
      wholeOne / wholeMany);
  // What no writer of the same bytes can take off: the process's start and exit, and one deflate.
  const double least = start + deflate;
  std::printf(
      "the least serial part that keeps the PNG's bytes (start and exit, one deflate): %.4f s: "
      "bound %.1fx\n",
      least, (least + computeOne) / (least + computeOne / cpus));
  return 0;
}
