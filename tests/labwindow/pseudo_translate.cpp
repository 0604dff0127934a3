// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a pseudo-translation of a Qt Linguist file: every message's translation is its source
// wrapped in "[!! " and " !!]" and lengthened by about a third, so that a window shown in it
// tells at a glance which texts never went through the translation (they lack the brackets) and
// which do not fit their widgets once a language is longer than English.
// Usage: corvane_pseudo_translate IN.ts OUT.ts

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>

namespace {

QString Pseudo(const QString& source) {
  // A third longer, counted without the wrapper; at least one character for the shortest.
  const qsizetype extra = (source.size() + 2) / 3;
  return QStringLiteral("[!! ") + source + QString(extra, QLatin1Char('~')) +
         QStringLiteral(" !!]");
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fputs("usage: corvane_pseudo_translate IN.ts OUT.ts\n", stderr);
    return 2;
  }
  QFile in(QString::fromLocal8Bit(argv[1]));
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "corvane_pseudo_translate: cannot open %s or %s\n", argv[1], argv[2]);
    return 1;
  }
  QXmlStreamReader reader(&in);
  QXmlStreamWriter writer(&out);
  writer.setAutoFormatting(true);
  QString source;
  int messages = 0;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartDocument()) {
      writer.writeStartDocument();
    } else if (reader.isDTD()) {
      writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    } else if (reader.isStartElement() && reader.name() == QStringLiteral("translation")) {
      // The translation of the message read so far, whatever the file held.
      reader.skipCurrentElement();
      writer.writeTextElement(QStringLiteral("translation"), Pseudo(source));
      ++messages;
    } else if (reader.isStartElement() && reader.name() == QStringLiteral("source")) {
      source = reader.readElementText();
      writer.writeTextElement(QStringLiteral("source"), source);
    } else if (reader.isStartElement()) {
      writer.writeStartElement(reader.name().toString());
      writer.writeAttributes(reader.attributes());
    } else if (reader.isEndElement()) {
      writer.writeEndElement();
    } else if (reader.isCharacters() && !reader.isWhitespace()) {
      writer.writeCharacters(reader.text().toString());
    } else if (reader.isEndDocument()) {
      writer.writeEndDocument();
    }
  }
  if (reader.hasError() || messages == 0) {
    std::fprintf(stderr, "corvane_pseudo_translate: %s: %s\n", argv[1],
                 reader.hasError() ? qPrintable(reader.errorString()) : "no message");
    return 1;
  }
  return 0;
}
