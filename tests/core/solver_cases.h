#pragma once

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "core/calculator.h"
#include "core/solver.h"
#include "fake_fields.h"

namespace qingyan::testing {

// Test texts in UTF-8 for the names of the cases (no surrogate pairs occur in them).
inline std::string Utf8(std::u16string_view text) {
  std::string out;
  for (const char16_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

using Boxes = std::map<std::string, std::u16string>;

// A fresh calculator of the kind, its boxes holding the typed texts, running the commands in
// order as their buttons would: the outcome of the last one.
inline Outcome RunInOrder(const char* kind,
                          const std::vector<std::pair<std::string, std::u16string>>& typed,
                          const std::vector<const char*>& commands) {
  const auto calculator = FindCalculator(kind)->create();
  FakeFields fields;
  for (const auto& [box, text] : typed) fields.SetText(box, text);
  Outcome last = Solution{};
  for (const char* command : commands) last = calculator->Run(command, fields);
  return last;
}

// "row 0 timeHours=2 speedKmPerHour=60": the button pressed and what the boxes hold.
inline void PrintPress(std::size_t row, const Boxes& boxes, std::ostream* out) {
  *out << "row " << row;
  for (const auto& [name, text] : boxes) *out << ' ' << name << '=' << Utf8(text);
}

// A press of a row's compute button on boxes holding these texts (boxes not named are blank)
// that fills the target box and writes the solution.
struct Solve {
  Boxes boxes;
  std::size_t row;
  const char* target;
  std::u16string result;
  std::u16string solution;
  friend void PrintTo(const Solve& c, std::ostream* out) {
    PrintPress(c.row, c.boxes, out);
    *out << " gives " << c.target << '=' << Utf8(c.result);
  }
};

// A press that shows one error box and changes nothing.
struct Refuse {
  Boxes boxes;
  std::size_t row;
  std::u16string_view prompt;
  const char* culprit;
  friend void PrintTo(const Refuse& c, std::ostream* out) {
    PrintPress(c.row, c.boxes, out);
    *out << " refused at " << c.culprit << ": " << Utf8(c.prompt);
  }
};

inline FakeFields Holding(const Boxes& boxes) {
  FakeFields fields;
  for (const auto& [name, text] : boxes) fields.SetText(name, text);
  return fields;
}

// Only the target and the output box change; the inputs keep their text as typed.
inline void ExpectSolves(const SolverTable& table, const Solve& c) {
  FakeFields fields = Holding(c.boxes);
  PressRow(table, c.row, fields);
  EXPECT_TRUE(fields.errors.empty()) << Utf8(fields.errors[0].prompt);
  EXPECT_EQ(fields.Text(c.target), c.result);
  EXPECT_EQ(fields.Text(kSolution), c.solution);
  Boxes expected = c.boxes;
  expected[c.target] = c.result;
  expected[kSolution] = c.solution;
  EXPECT_EQ(fields.boxes(), expected);
}

inline void ExpectRefuses(const SolverTable& table, const Refuse& c) {
  FakeFields fields = Holding(c.boxes);
  fields.SetText(kSolution, u"earlier solution");
  const Boxes before = fields.boxes();
  PressRow(table, c.row, fields);
  ASSERT_EQ(fields.errors.size(), 1u);
  EXPECT_EQ(fields.errors[0].prompt, c.prompt);
  EXPECT_EQ(fields.errors[0].culprit, c.culprit);
  EXPECT_EQ(fields.boxes(), before);
}

}  // namespace qingyan::testing
