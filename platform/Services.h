// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string_view>

class QUrl;

namespace corvane {

class TForm;

// Pauses the calling thread for ms milliseconds (tests may put another pause in its place).
void Sleep(int ms);
using TSleepFunction = std::function<void(int ms)>;
// Replaces the pause; an empty function restores the real one. Returns the previous one.
TSleepFunction SetSleepFunction(TSleepFunction sleep);

// Sounds the desktop's warning beep (tests may put another beep in its place).
void Beep();
using TBeepFunction = std::function<void()>;
// Replaces the beep; an empty function restores the desktop's. Returns the previous one.
TBeepFunction SetBeepFunction(TBeepFunction beep);

constexpr int SW_SHOWNORMAL = 1;

// Asks the desktop to carry out Verb on File. Only "open" is known: it hands File, as a web
// address, to the desktop's URL opener, never to a shell. Parameters, directory and show command
// are accepted for the caller's sake and not needed. Nothing is reported back.
void ShellExecuteA(TForm* Owner, std::string_view Verb, std::string_view File,
                   const char* Parameters, const char* Directory, int ShowCmd);
using TUrlOpener = std::function<void(const QUrl& url)>;
// Replaces the URL opener; an empty function restores the desktop's. Returns the previous one.
TUrlOpener SetUrlOpener(TUrlOpener opener);

}  // namespace corvane
