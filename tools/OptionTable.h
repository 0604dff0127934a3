// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the runner's option groups (the lab's, the games') read their options from a table, and
// how any option refuses the others it cannot go with: one reading of --name VALUE and
// --name=VALUE, one "cannot be used with" complaint.

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// A complaint about one option: "NAME: WHY" on the runner's error line.
struct TOptionComplaint {
  std::string Name;
  std::string Why;
};

enum class TLabArgument { NotLab, Taken, Bad };

// One option of a group whose values go into TOptions: a value's reader (false, with why set,
// when the value is bad), or for a switch no reader and the flag it sets.
template <typename TOptions>
struct TTableOption {
  std::string_view Name;
  bool (*Read)(std::string_view value, TOptions& options, std::string& why) = nullptr;
  void (*Set)(TOptions& options) = nullptr;
  bool TakesValue() const { return Read != nullptr; }
};

// Reads args[i] (and its value, moving i past it) when it is an option of table, as --name VALUE
// or --name=VALUE, and notes its name in given, each once, in the order first given. NotLab for
// an argument of none of the table's options; Bad, with complaint set, for a missing or bad value
// or a value given to a switch.
template <typename TOptions>
TLabArgument TakeTableOption(std::span<const TTableOption<TOptions>> table,
                             std::span<const std::string_view> args, size_t& i, TOptions& options,
                             std::vector<std::string_view>& given, TOptionComplaint& complaint) {
  const auto find = [&](std::string_view name) -> const TTableOption<TOptions>* {
    const auto known =
        std::find_if(table.begin(), table.end(),
                     [&](const TTableOption<TOptions>& o) { return o.Name == name; });
    return known == table.end() ? nullptr : &*known;
  };
  const std::string_view arg = args[i];
  std::string_view name = arg;
  std::optional<std::string_view> attached;  // the value of --name=value
  const size_t equals = arg.find('=');
  if (arg.starts_with("--") && equals != std::string_view::npos) {
    const TTableOption<TOptions>* withValue = find(arg.substr(0, equals));
    if (withValue == nullptr) return TLabArgument::NotLab;
    if (!withValue->TakesValue()) {
      complaint = {std::string(withValue->Name), "takes no value"};
      return TLabArgument::Bad;
    }
    name = withValue->Name;
    attached = arg.substr(equals + 1);
  }
  const TTableOption<TOptions>* option = find(name);
  if (option == nullptr) return TLabArgument::NotLab;
  if (std::find(given.begin(), given.end(), option->Name) == given.end()) {
    given.push_back(option->Name);
  }
  if (!option->TakesValue()) {
    option->Set(options);
    return TLabArgument::Taken;
  }
  if (!attached && i + 1 == args.size()) {
    complaint = {std::string(option->Name), "missing value"};
    return TLabArgument::Bad;
  }
  const std::string_view value = attached ? *attached : args[++i];
  std::string why;
  if (!option->Read(value, options, why)) {
    complaint = {std::string(option->Name), why};
    return TLabArgument::Bad;
  }
  return TLabArgument::Taken;
}

// Another option, and whether the line gave it.
struct TOtherOption {
  bool Given = false;
  std::string_view Name;
};

// "NAME: cannot be used with OTHER" for the first of others given; empty when none is.
inline std::optional<TOptionComplaint> CannotGoWith(std::string_view name,
                                                    std::span<const TOtherOption> others) {
  for (const TOtherOption& other : others) {
    if (other.Given) {
      return TOptionComplaint{std::string(name), "cannot be used with " + std::string(other.Name)};
    }
  }
  return std::nullopt;
}

// The same for the first of the options given (a group's, in the order given) that is not one of
// allowed.
inline std::optional<TOptionComplaint> CannotGoWithBut(std::string_view name,
                                                       std::span<const std::string_view> given,
                                                       std::span<const std::string_view> allowed) {
  for (const std::string_view other : given) {
    if (std::find(allowed.begin(), allowed.end(), other) == allowed.end()) {
      return TOptionComplaint{std::string(name), "cannot be used with " + std::string(other)};
    }
  }
  return std::nullopt;
}

}  // namespace corvane
