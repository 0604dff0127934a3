// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "DragAndDrop.h"
#include "Services.h"
#include "TForm.h"

namespace corvane {

// The application object: owns Qt's application and the forms, runs the event loop until it is
// asked to end, and lets a running handler handle pending events (ProcessMessages). A request to
// end made while a handler runs only marks the application as ending (Terminated); the loop ends
// when control is back in it.
class TApplication {
 public:
  // How Qt scales and paints is the program's choice, made in the environment before this.
  // The program takes no command line: Qt sees the program's name only, so its own options
  // (-reverse, -style, -platform...) have no effect.
  // The services are what the application and its forms ask of the desktop and of time.
  TApplication(int& argc, char** argv, TServices services = DesktopServices());
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  const TServices& Services() const { return services_; }
  // Automatic dragging in this application's windows.
  TDragManager& DragManager() const { return *dragManager_; }

  void Initialize();

  // Creates a form, given the application if it takes one, else the application's services. The
  // first one created becomes the main form, whose close request ends the application.
  template <typename F>
  F& CreateForm() {
    std::unique_ptr<F> form;
    if constexpr (std::is_constructible_v<F, TApplication&>) {
      form = std::make_unique<F>(*this);
    } else {
      form = std::make_unique<F>(services_);
    }
    if (mainForm_ == nullptr) {
      mainForm_ = form.get();
      form->OnCloseRequest = [this] { Terminate(); };
    }
    forms_.push_back(std::move(form));
    return static_cast<F&>(*forms_.back());
  }

  // Shows the main form and handles events until the application is asked to end.
  void Run();
  // The first half of Run, for tests that drive the window themselves.
  void ShowMainForm();
  // Handles every pending event, until none is left, and returns; it never waits.
  void ProcessMessages();

  void Terminate();
  bool Terminated() const { return terminated_; }

  TForm* MainForm() const { return mainForm_; }
  // The executable's name without directory, cut at the first dot, lower case after the first
  // character.
  const std::string& Title() const { return title_; }

  // Destroys every form and forgets that the application was asked to end, so a test can start
  // from a fresh window.
  void ReleaseForms();

 private:
  // Qt's argument list, which must outlive Qt's application.
  std::string programName_;
  int qtArgc_ = 1;
  std::vector<char*> qtArgv_;
  std::unique_ptr<QApplication> qt_;
  // Outlives the forms, which hold it.
  TServices services_;
  TDragManager* dragManager_ = nullptr;
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  std::string title_;
};

// The title rule applied to an executable's path.
std::string TitleFromExecutable(std::string_view path);

}  // namespace corvane
