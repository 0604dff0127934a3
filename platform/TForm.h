// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "Services.h"
#include "TControl.h"

namespace corvane {

enum TPosition { poDesigned, poScreenCenter };

// A top-level window whose size is its client area (the frame is the desktop's). It uses the
// services it is given for what it and its controls ask of the desktop. A close request only
// reports itself (OnCloseRequest: the application ends for its main form); without a callback the
// window hides.
//
// The bound handlers call into the derived window, which is already gone when TForm's own
// destructor runs; so that nothing Qt does while it takes the window down can reach them, the
// form then unbinds every handler it bound and cancels a drag of any of its controls.
class TForm : public QWidget, public TControl, public TServicesHolder {
 public:
  explicit TForm(const TServices& services = SharedDesktopServices());
  ~TForm() override;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  const TServices& Services() const override { return services_; }

  std::string Caption() const { return windowTitle().toStdString(); }
  void SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }
  void SetClientSize(int width, int height) { resize(width, height); }
  // The outer size the window was designed with, frame included, given after its client size:
  // until the window manager frames the window, its frame is taken to add to the client area what
  // the design adds. Undesigned, no frame is assumed.
  void SetDesignedOuterSize(int width, int height) {
    designedExtra_ = QSize(width, height) - size();
  }
  // What the frame adds to the client area: the window manager's real frame once it has framed
  // the window, else the designed one.
  QSize FrameExtraOrDesigned() const;
  void SetPosition(TPosition position) { position_ = position; }
  bool DoubleBuffered() const { return doubleBuffered_; }
  // Qt paints every widget through a back buffer already; the flag is kept for what reads it.
  void SetDoubleBuffered(bool on) { doubleBuffered_ = on; }

  // Runs once, when the form first becomes the active window: as it is first shown, before it
  // is first painted. Later activations (after a modal box, after switching applications) do not.
  TNotifyEvent OnActivate;
  // Runs in place of hiding the window when it is asked to close.
  std::function<void()> OnCloseRequest;

  // Sets an event of the owner, the form or one of its controls, to the handler until the form
  // is destroyed.
  template <typename Event>
  void Bind(TControl& owner, Event& event, std::type_identity_t<Event> handler) {
    event = std::move(handler);
    unbind_.emplace_back([&event, alive = QPointer<QWidget>(&owner.Widget())] {
      if (alive != nullptr) event = nullptr;
    });
  }

  // Places the window at its first showing: its frame centred on the primary screen when asked
  // to, and never past the screen's left or top edge.
  void PlaceOnScreen();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  const TServices& services_;
  // Each clears one bound event, unless its owner is gone already.
  std::vector<std::function<void()>> unbind_;
  TPosition position_ = poDesigned;
  QSize designedExtra_{0, 0};
  bool doubleBuffered_ = false;
  bool activated_ = false;
};

}  // namespace corvane
