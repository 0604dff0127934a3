// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace corvane {

// The folder a program keeps its sockets and other runtime files in when XDG_RUNTIME_DIR names
// none (a root shell, a bare login, a cron job): the one Qt itself falls back to,
// TEMP/runtime-USER, made here if it is absent, as a folder of ours that no one else may enter
// (0700). Qt warns at every start that it had to fall back; a program that makes the folder and
// names it in XDG_RUNTIME_DIR before its application object exists is spared the warning, and Qt
// uses the same folder it would have chosen. A folder of that name that is not a plain folder of
// ours (someone else's, a symbolic link, a file) is left alone and a fresh private folder is made
// beside it instead. Nothing when no folder could be made.
std::optional<std::filesystem::path> PrivateRuntimeDir(const std::filesystem::path& temp,
                                                       const std::string& user);

// Names PrivateRuntimeDir(the temporary folder, the user) in XDG_RUNTIME_DIR, unless that is set
// already; a folder the user names is the user's business and Qt judges it.
void ProvideRuntimeDir();

}  // namespace corvane
