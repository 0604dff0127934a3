// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "TControl.h"

namespace corvane {

enum TPosition { poDesigned, poScreenCenter };

// A top-level window whose size is its client area (the frame is the desktop's). It knows its
// controls by name and its handlers by name, so that a layout held as data can be bound to it.
// A close request only asks the application to end (TApplication::Terminate); the window stays
// until the program does.
//
// A name looked up that the form does not know (a control, or a handler a layout names) is a
// fault in the program and ends it with a message naming it, in every build.
//
// The published handlers call into the derived window, which is already gone when TForm's own
// destructor runs; so that nothing Qt does while it takes the window down can reach them, the
// form then unbinds every handler it bound and cancels a drag of any of its controls.
class TForm : public QWidget, public TControl {
 public:
  TForm();
  ~TForm() override;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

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

  void RegisterControl(TControl& control);
  // The control of that name, or none.
  TControl* FindComponent(std::string_view name) const;
  // The control of that name and kind; fatal when there is none.
  template <typename T>
  T& Component(std::string_view name) const;

  // The handler published under the name, none for an empty name; fatal for a name never
  // published.
  TNotifyEvent NotifyHandler(std::string_view name) const;
  TDragOverEvent DragOverHandler(std::string_view name) const;
  TEndDragEvent EndDragHandler(std::string_view name) const;

  // Sets an event of the owner, the form or one of its controls, to the handler published under
  // the name (as above), until the form is destroyed.
  void Bind(std::string_view name, TControl& owner, TNotifyEvent& event);
  void Bind(std::string_view name, TControl& owner, TDragOverEvent& event);
  void Bind(std::string_view name, TControl& owner, TEndDragEvent& event);

  // Places the window at its first showing: its frame centred on the primary screen when asked
  // to, and never past the screen's left or top edge.
  void PlaceOnScreen();

 protected:
  void PublishNotify(std::string name, TNotifyEvent handler);
  void PublishDragOver(std::string name, TDragOverEvent handler);
  void PublishEndDrag(std::string name, TEndDragEvent handler);

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::map<std::string, TControl*, std::less<>> controls_;
  std::map<std::string, TNotifyEvent, std::less<>> notifyHandlers_;
  std::map<std::string, TDragOverEvent, std::less<>> dragOverHandlers_;
  std::map<std::string, TEndDragEvent, std::less<>> endDragHandlers_;
  // Each clears one bound event, unless its owner is gone already.
  std::vector<std::function<void()>> unbind_;
  TPosition position_ = poDesigned;
  QSize designedExtra_{0, 0};
  bool doubleBuffered_ = false;
  bool activated_ = false;
};

[[noreturn]] void NoSuchComponent(std::string_view name);

template <typename T>
T& TForm::Component(std::string_view name) const {
  auto* control = dynamic_cast<T*>(FindComponent(name));
  if (control == nullptr) NoSuchComponent(name);
  return *control;
}

}  // namespace corvane
