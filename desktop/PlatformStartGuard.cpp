// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlatformStartGuard.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace corvane {
namespace {

// A message held back, with copies of what its context points to.
struct THeldMessage {
  QtMsgType Type;
  std::string File;
  int Line;
  std::string Function;
  std::string Category;
  QString Text;
};

// The guard's state: the message handler is a plain function, so it lives here.
struct TGuardState {
  std::mutex Lock;
  bool Active = false;
  std::string Name;
  QtMessageHandler Previous = nullptr;
  std::vector<THeldMessage> Held;
};

TGuardState& State() {
  static TGuardState state;
  return state;
}

std::string Copy(const char* text) {
  return text != nullptr ? text : "";
}

bool FromPlatformLayer(const QMessageLogContext& context) {
  const std::string_view category = context.category != nullptr ? context.category : "";
  return category == "qt.qpa" || category.rfind("qt.qpa.", 0) == 0;
}

// Qt's fatal start messages run over several lines; the first says what failed.
std::string FirstLine(const QString& text) {
  const std::string all = text.toStdString();
  return all.substr(0, all.find('\n'));
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  TGuardState& state = State();
  std::unique_lock lock(state.Lock);
  if (type == QtFatalMsg) {
    std::string reason = FirstLine(text);
    for (const THeldMessage& held : state.Held) {
      if (held.Type == QtWarningMsg || held.Type == QtCriticalMsg) {
        reason = FirstLine(held.Text);
        break;
      }
    }
    std::fprintf(stderr, "%s: cannot open a window: Qt's platform plugin did not start (%s)\n",
                 state.Name.c_str(), reason.c_str());
    std::fflush(stderr);
    // Qt aborts once this handler returns, and its objects are half made: leave at once.
    std::_Exit(1);
  }
  if (FromPlatformLayer(context) && type != QtDebugMsg) {
    state.Held.push_back({type, Copy(context.file), context.line, Copy(context.function),
                          Copy(context.category), text});
    return;
  }
  const QtMessageHandler previous = state.Previous;
  lock.unlock();
  previous(type, context, text);
}

}  // namespace

TPlatformStartGuard::TPlatformStartGuard(std::string_view name) {
  TGuardState& state = State();
  const std::scoped_lock lock(state.Lock);
  Q_ASSERT_X(!state.Active, "TPlatformStartGuard", "one at a time");
  state.Active = true;
  state.Name = name;
  state.Held.clear();
  state.Previous = qInstallMessageHandler(Handle);
}

TPlatformStartGuard::~TPlatformStartGuard() {
  TGuardState& state = State();
  std::vector<THeldMessage> held;
  QtMessageHandler previous = nullptr;
  {
    const std::scoped_lock lock(state.Lock);
    qInstallMessageHandler(state.Previous);
    previous = state.Previous;
    held.swap(state.Held);
    state.Active = false;
  }
  for (const THeldMessage& message : held) {
    const QMessageLogContext context(message.File.c_str(), message.Line, message.Function.c_str(),
                                     message.Category.c_str());
    previous(message.Type, context, message.Text);
  }
}

}  // namespace corvane
