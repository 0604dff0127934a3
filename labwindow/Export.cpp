// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Export.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "FieldPainter.h"

namespace corvane::labwindow {

// Draws the field, alone or above a caption, and writes pictures and text to files. CaptionBand
// measures the caption before anything is drawn, and the PNG and SVG routes share that layout and
// PaintCaptioned, so both place the words alike. Pictures are encoded in memory and handed to
// WriteText when complete, so a failed encoding does not touch the file. An image that could not
// be allocated is passed on as null for WritePng to report.
QImage RenderField(const TFieldPicture& picture) {
  QImage image(FieldSize(), QImage::Format_RGB32);
  if (image.isNull()) return image;  // no memory for it: WritePng says so
  QPainter p(&image);
  PaintField(p, picture.Scene, &picture.Map, picture.Overlays, picture.TrailColour);
  return image;
}

namespace {

// The caption's band beneath the field: its font, and the rectangle its wrapped words fill.
struct TCaptionBand {
  QFont Font;
  QRect Words;
  QSize Whole;  // the field and the band
};

// Wraps the caption at the field's width less both margins, in a rectangle too tall to matter, to
// learn its height. For a field of 640 by 480 and words 32 high, Words starts at (6, 486) and is
// 628 wide, and Whole is 640 by 524.
TCaptionBand CaptionBand(const QString& caption) {
  QFont font;
  // A size in pixels rather than points keeps the wrapping independent of the screen's resolution.
  font.setPixelSize(13);
  const QFontMetrics metrics(font);
  constexpr int kMargin = 6;
  const QSize field = FieldSize();
  const QRect words = metrics.boundingRect(QRect(kMargin, 0, field.width() - 2 * kMargin, 1 << 20),
                                           Qt::TextWordWrap, caption);
  return {font,
          QRect(kMargin, field.height() + kMargin, field.width() - 2 * kMargin, words.height()),
          QSize(field.width(), field.height() + words.height() + 2 * kMargin)};
}

// The field with the caption on a white band beneath it, into a painter of band.Whole.
void PaintCaptioned(QPainter& p, const TFieldPicture& picture, const TCaptionBand& band,
                    const QString& caption) {
  // Filled first because a new QImage holds undefined pixels, and a later fill would cover the
  // field.
  p.fillRect(QRect(QPoint(0, 0), band.Whole), Qt::white);
  PaintField(p, picture.Scene, &picture.Map, picture.Overlays, picture.TrailColour);
  p.setFont(band.Font);
  p.setPen(Qt::black);
  // Font, width and wrap flag must be those CaptionBand measured with, or the words could need
  // more lines than the band holds.
  p.drawText(band.Words, Qt::TextWordWrap, caption);
}

}  // namespace

QImage RenderCaptioned(const TFieldPicture& picture, const QString& caption) {
  const TCaptionBand band = CaptionBand(caption);
  QImage image(band.Whole, QImage::Format_RGB32);
  if (image.isNull()) return image;  // no memory for it: WritePng says so
  QPainter p(&image);
  PaintCaptioned(p, picture, band, caption);
  return image;
}

bool WriteText(const QString& file, const QByteArray& text, QString* error) {
  QSaveFile out(file);
  // The order matters: commit() replaces the file and is reached only after every byte was
  // accepted. On failure QSaveFile discards its temporary file and an existing one stays as it
  // was.
  if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
    if (error) *error = out.errorString();
    return false;
  }
  return true;
}

bool WritePng(const QString& file, const QImage& image, QString* error) {
  if (image.isNull()) {
    if (error) *error = QObject::tr("Not enough memory for the picture.");
    return false;
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(image)) {
    if (error) *error = writer.errorString();
    return false;
  }
  return WriteText(file, bytes, error);
}

bool WriteFieldSvg(const QString& file, const TFieldPicture& picture, const QString& title,
                   const QString& caption, QString* error) {
  const TCaptionBand band = CaptionBand(caption);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(band.Whole);
    // The view box equals the size, so one drawing unit is one pixel and PaintCaptioned needs no
    // scaling.
    svg.setViewBox(QRect(QPoint(0, 0), band.Whole));
    svg.setTitle(title);
    svg.setDescription(caption);
    QPainter p;
    if (!p.begin(&svg)) {
      if (error) *error = QObject::tr("Could not draw the picture.");
      return false;
    }
    PaintCaptioned(p, picture, band, caption);
    // Ending the painter completes the document in the buffer, so it has to come before `bytes` is
    // written out.
    p.end();
  }
  return WriteText(file, bytes, error);
}

}  // namespace corvane::labwindow
