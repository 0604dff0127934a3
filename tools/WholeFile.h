// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// Writes bytes as the whole content of file. A regular file, or a new one, is replaced only once
// every byte is on disk, so a failed write leaves whatever was there before and no part file; a
// device or a pipe is written in place. A symbolic link is followed: the file it names is
// replaced, not the link. Returns nothing once all of it is written, or the reason it could not
// be, in the system's words ("No such file or directory").
std::optional<std::string> WriteWholeFile(const std::string& file, std::string_view bytes);

}  // namespace corvane
