// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the program's icon for installation: ID.svg and ID-SIZE.png for every raster size, into
// the folder given. Runs at build time, so no picture is kept in the sources. The sizes are the
// build's (kIconSizes), the same the install rules and the window icon use.
//   corvane_icon_tool OUTPUT_DIR ID

#include <QDir>
#include <QFile>
#include <cstdio>
#include <string>

#include "AppIcon.h"
#include "FieldDesign.h"
#include "ProgramFacts.h"

namespace {

// In the colours the window gives the field and its figures.
constexpr corvane::TIconPalette kPalette{.Field = corvane::kFieldColor,
                                         .Hole = corvane::kHoleColor,
                                         .Rabbit = corvane::kRabbitColor,
                                         .Dog = corvane::kDogColor};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: corvane_icon_tool OUTPUT_DIR ID\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  const QString id = QString::fromLocal8Bit(argv[2]);
  if (!QDir().mkpath(dir.path())) {
    std::fprintf(stderr, "corvane_icon_tool: cannot create %s\n", argv[1]);
    return 1;
  }
  QFile svg(dir.filePath(id + ".svg"));
  const std::string text = corvane::AppIconSvg(kPalette);
  if (!svg.open(QIODevice::WriteOnly) || svg.write(text.data(), static_cast<qint64>(text.size())) !=
                                             static_cast<qint64>(text.size())) {
    std::fprintf(stderr, "corvane_icon_tool: cannot write %s\n", qPrintable(svg.fileName()));
    return 1;
  }
  for (int size : corvane::kIconSizes) {
    const QString path = dir.filePath(QStringLiteral("%1-%2.png").arg(id).arg(size));
    if (!corvane::RenderAppIcon(size, kPalette).save(path, "PNG")) {
      std::fprintf(stderr, "corvane_icon_tool: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
