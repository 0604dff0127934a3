// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace corvane {
namespace {

template <typename TDevice>
bool WriteAll(TDevice& device, std::string_view bytes) {
  const auto size = static_cast<qint64>(bytes.size());
  return device.write(bytes.data(), size) == size;
}

}  // namespace

bool WriteWholeFile(const std::string& file, std::string_view bytes) {
  const QString name = QString::fromStdString(file);
  const QFileInfo existing(name);
  // Renaming a new file over a device would replace the device, not write to it.
  if (existing.exists() && !existing.isFile()) {
    QFile device(name);
    return device.open(QIODevice::WriteOnly) && WriteAll(device, bytes) && device.flush();
  }
  // QSaveFile writes beside the target and renames onto it when committed; the part file goes
  // when it is not.
  QSaveFile save(name);
  if (!save.open(QIODevice::WriteOnly)) return false;
  if (!WriteAll(save, bytes)) {
    save.cancelWriting();
    return false;
  }
  return save.commit();
}

}  // namespace corvane
