// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShellExecute.h"

#include <QUrl>

#include "Services.h"
#include "TForm.h"

namespace corvane {

// Turns an "open" request into one OpenUrl call on the owner's services or the shared ones.
void ShellExecuteA(TForm* Owner, std::string_view Verb, std::string_view File, const char*,
                   const char*, int) {
  if (Verb != "open") return;
  const QUrl url(QString::fromUtf8(File.data(), static_cast<qsizetype>(File.size())));
  // An empty File stops here too, since QUrl counts an empty URL as invalid.
  if (!url.isValid()) return;
  const TServices& services = Owner != nullptr ? Owner->Services() : SharedDesktopServices();
  services.OpenUrl(url);
}

}  // namespace corvane
