// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PackText.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

namespace corvane::lab {
namespace {

// Turns typed lists of animals into dog and rabbit records, and such records back into text.
// ReadList cuts the text at ';' and Words cuts each piece into words: the first is the start
// point, the rest go to ReadPairs, which finds each key in kDogKeys or kRabbitKeys and calls the
// reader stored there. Numbers pass through the caller's TNumberReaders. A fault travels up in
// why, and ReadList puts the animal's name in front of it.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Keeps empty pieces: "a;;b" gives three, and an empty text gives one empty piece, so the result
// is never empty. The pieces are views into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char by) {
  std::vector<std::string_view> parts;
  size_t from = 0;
  while (true) {
    const size_t at = text.find(by, from);
    // After a trailing separator from equals the text's length, which substr accepts, giving a
    // last empty piece.
    parts.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

// Spaces alone part the words; tabs are only trimmed off their ends. A run of spaces makes empty
// pieces, dropped here, so ReadPairs can rely on keys and values alternating.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::string_view part : Split(text, ' ')) {
    part = Trim(part);
    if (!part.empty()) words.push_back(part);
  }
  return words;
}

// Cuts at the first comma, so "3,4,5" hands "4,5" to the reader as Y. Words has already split at
// spaces, so a point has to be typed without any inside it.
std::optional<TPoint> ParsePoint(std::string_view text, const TNumberReaders& n, std::string& why) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) {
    why = "'" + std::string(text) + "' is not X,Y";
    return std::nullopt;
  }
  const auto x = n.Whole(text.substr(0, comma), why);
  if (!x) return std::nullopt;
  const auto y = n.Whole(text.substr(comma + 1), why);
  if (!y) return std::nullopt;
  return TPoint{*x, *y};
}

// One word of an animal's list: how its value is read into the animal. A reader is handed the
// front end's number readers and says why on a value it cannot take.
template <typename TAnimal>
struct TAnimalKey {
  std::string_view Name;
  bool (*Read)(std::string_view value, TAnimal& animal, const TNumberReaders& n, std::string& why);
};

// The member pointer is a template argument, so each use is a plain function that fits
// TAnimalKey's Read pointer. The field keeps its value when the reader fails.
template <auto Field, typename TAnimal>
bool ReadWhole(std::string_view value, TAnimal& animal, const TNumberReaders& n, std::string& why) {
  const auto v = n.Whole(value, why);
  if (v) animal.*Field = *v;
  return v.has_value();
}

template <auto Field, typename TAnimal>
bool ReadReal(std::string_view value, TAnimal& animal, const TNumberReaders& n, std::string& why) {
  const auto v = n.Real(value, why);
  if (v) animal.*Field = *v;
  return v.has_value();
}

const TAnimalKey<TPackDog> kDogKeys[] = {
    {"speed", ReadWhole<&TPackDog::Speed>},
    {"law",
     [](std::string_view value, TPackDog& dog, const TNumberReaders&, std::string& why) {
       const auto law = ParseLaw(value);
       if (!law) why = "'" + std::string(value) + "' is not a law";
       if (law) dog.Law = *law;
       return law.has_value();
     }},
    {"nav", ReadReal<&TPackDog::NavConstant>},
    {"lead", ReadReal<&TPackDog::LeadAngleDeg>},
    {"target",
     [](std::string_view value, TPackDog& dog, const TNumberReaders& n, std::string& why) {
       if (value == "nearest") {
         // Clears a number set by an earlier target pair in the same list, so the last one typed
         // wins.
         dog.Target.reset();
         return true;
       }
       const auto v = n.Whole(value, why);
       if (!v) return false;
       // Checks only against the largest number a list can hold, since the rabbits are not at hand
       // here.
       if (*v < 1 || *v > kMostPackAnimals) {
         why = "target '" + std::string(value) + "' is not nearest or a rabbit's number";
         return false;
       }
       // Typed from 1, stored from 0: "target 3" stores 2, and DogListText adds the 1 back.
       dog.Target = *v - 1;
       return true;
     }},
};

const TAnimalKey<TPackRabbit> kRabbitKeys[] = {
    {"speed", ReadWhole<&TPackRabbit::Speed>},
    {"path",
     [](std::string_view value, TPackRabbit& rabbit, const TNumberReaders&, std::string& why) {
       const auto path = ParsePath(value);
       if (!path) why = "'" + std::string(value) + "' is not a path";
       if (path) rabbit.Path = *path;
       return path.has_value();
     }},
    {"heading", ReadReal<&TPackRabbit::HeadingDeg>},
    {"radius", ReadReal<&TPackRabbit::Radius>},
    {"centre",
     [](std::string_view value, TPackRabbit& rabbit, const TNumberReaders& n, std::string& why) {
       const auto p = ParsePoint(value, n, why);
       if (p) rabbit.Centre = TPlanePoint{static_cast<double>(p->X), static_cast<double>(p->Y)};
       return p.has_value();
     }},
};

// An animal's words after its start, read as KEY VALUE pairs by keys: false with why set on the
// first it cannot read, a key without its value, or a word that is none of the keys ("'x' is
// not one of speed, law, ...", in the table's order).
template <typename TAnimal, size_t KeyCount>
bool ReadPairs(const std::vector<std::string_view>& words,
               const TAnimalKey<TAnimal> (&keys)[KeyCount], TAnimal& animal,
               const TNumberReaders& n, std::string& why) {
  // Word 0 is the start point, so pairs begin at 1. For "10,20 speed 4 law", k = 1 reads the
  // speed, then k = 3 finds law as the last of four words and reports the missing value. A key
  // given twice is read twice, and the later value stands.
  for (size_t k = 1; k < words.size(); k += 2) {
    const std::string_view key = words[k];
    if (k + 1 == words.size()) {
      why = "'" + std::string(key) + "' needs a value";
      return false;
    }
    const auto* known = std::find_if(std::begin(keys), std::end(keys),
                                     [&](const TAnimalKey<TAnimal>& c) { return c.Name == key; });
    if (known == std::end(keys)) {
      why = "'" + std::string(key) + "' is not one of ";
      for (size_t c = 0; c < KeyCount; ++c) why += (c > 0 ? ", " : "") + std::string(keys[c].Name);
      return false;
    }
    // The reader has set why itself. Pairs read before the fault stay in animal, which ReadList
    // then throws away.
    if (!known->Read(words[k + 1], animal, n, why)) return false;
  }
  return true;
}

bool ReadDog(const std::vector<std::string_view>& words, TPackDog& dog, const TNumberReaders& n,
             std::string& why) {
  return ReadPairs(words, kDogKeys, dog, n, why);
}

bool ReadRabbit(const std::vector<std::string_view>& words, TPackRabbit& rabbit,
                const TNumberReaders& n, std::string& why) {
  return ReadPairs(words, kRabbitKeys, rabbit, n, why);
}

// Reads a whole list into animals, each at defaultSpeed unless it says; false with why
// ("dog 2: ...") on the first fault.
template <typename TAnimal, typename TRead>
bool ReadList(std::string_view text, std::string_view noun, int32_t defaultSpeed,
              const TNumberReaders& n, std::vector<TAnimal>& animals, TRead read,
              std::string& why) {
  // Collected apart and moved into animals only after the last one is read, so a fault midway
  // leaves the caller's list untouched.
  std::vector<TAnimal> list;
  // A trailing ';' counts as one more animal: "10,20;" fails with dog 2 empty, and an empty text
  // fails with dog 1 empty.
  const std::vector<std::string_view> parts = Split(text, ';');
  if (parts.size() > static_cast<size_t>(kMostPackAnimals)) {
    why = "more than " + std::to_string(kMostPackAnimals) + " " + std::string(noun) + "s";
    return false;
  }
  for (size_t k = 0; k < parts.size(); ++k) {
    const std::string name = std::string(noun) + " " + std::to_string(k + 1) + ": ";
    const std::vector<std::string_view> words = Words(parts[k]);
    if (words.empty()) {
      why = name + "empty; write LEFT,TOP and its words";
      return false;
    }
    TAnimal animal;
    // Set before the words are read, so that a speed among them overrides it.
    animal.Speed = defaultSpeed;
    std::string fault;
    const auto at = ParsePoint(words[0], n, fault);
    // The point comes first and stops the rest when it fails, so fault holds the leftmost problem
    // of this animal.
    if (!at || !read(words, animal, n, fault)) {
      why = name + fault;
      return false;
    }
    animal.At = *at;
    list.push_back(animal);
  }
  animals = std::move(list);
  return true;
}

// Seventeen significant digits bring a finite double back exactly, at the price of texts such as
// 0.10000000000000001 for 0.1. The longest, with sign and three-digit exponent, takes 24
// characters, so the buffer has room to spare.
std::string Figure(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

}  // namespace

bool ParseDogList(std::string_view text, int32_t defaultSpeed, const TNumberReaders& n,
                  std::vector<TPackDog>& dogs, std::string& why) {
  return ReadList(text, "dog", defaultSpeed, n, dogs, ReadDog, why);
}

bool ParseRabbitList(std::string_view text, int32_t defaultSpeed, const TNumberReaders& n,
                     std::vector<TPackRabbit>& rabbits, std::string& why) {
  return ReadList(text, "rabbit", defaultSpeed, n, rabbits, ReadRabbit, why);
}

// The words written here must match the names in kDogKeys, or ParseDogList will refuse the text; a
// new key needs adding in both places.
std::string DogListText(const std::vector<TPackDog>& dogs) {
  std::string text;
  for (const TPackDog& d : dogs) {
    if (!text.empty()) text += "; ";
    text += std::to_string(d.At.X) + "," + std::to_string(d.At.Y) + " speed " +
            std::to_string(d.Speed) + " law " + std::string(LawName(d.Law)) + " nav " +
            Figure(d.NavConstant) + " lead " + Figure(d.LeadAngleDeg) + " target " +
            (d.Target ? std::to_string(*d.Target + 1) : std::string("nearest"));
  }
  return text;
}

std::string RabbitListText(const std::vector<TPackRabbit>& rabbits) {
  std::string text;
  for (const TPackRabbit& r : rabbits) {
    if (!text.empty()) text += "; ";
    text += std::to_string(r.At.X) + "," + std::to_string(r.At.Y) + " speed " +
            std::to_string(r.Speed) + " path " + std::string(PathName(r.Path)) + " heading " +
            Figure(r.HeadingDeg) + " radius " + Figure(r.Radius);
    // Written only when set, so that reading the text back leaves Centre unset for a rabbit that
    // had none.
    if (r.Centre) {
      // A centre is written in whole pixels, as it is read.
      text += " centre " + std::to_string(static_cast<int64_t>(r.Centre->X)) + "," +
              std::to_string(static_cast<int64_t>(r.Centre->Y));
    }
  }
  return text;
}

}  // namespace corvane::lab
