// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Writing what the Lab shows to files. Each writer writes its file whole or not at all and, when
// it fails, says why in `error` for the user.

#include <QString>
#include <QStringList>

#include "FieldScene.h"

namespace corvane::labwindow {

struct TFieldPicture {
  TFieldScene Scene;
  TMapLayer Map;
  TOverlays Overlays;
  QColor TrailColour;
};

// The field at its designed size, one pixel per field pixel; a null image when the memory left
// cannot hold it.
QImage RenderField(const TFieldPicture& picture);
// The same field with `caption` beneath it on a white band as wide as the field, its words
// wrapped to that width, so that a picture saved from the Lab says what it shows.
QImage RenderCaptioned(const TFieldPicture& picture, const QString& caption);

// Fails, saying why in *error, for a null image (one there was no memory for) as for a file that
// cannot be written.
bool WritePng(const QString& file, const QImage& image, QString* error);
// The field with the same caption beneath it as RenderCaptioned's, the caption also the file's
// description.
bool WriteFieldSvg(const QString& file, const TFieldPicture& picture, const QString& title,
                   const QString& caption, QString* error);
// Text written as is, through a temporary file renamed into place.
bool WriteText(const QString& file, const QByteArray& text, QString* error);

}  // namespace corvane::labwindow
