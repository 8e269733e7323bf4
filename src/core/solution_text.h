#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace qingyan {

// The line break of every text the program writes.
inline constexpr std::u16string_view kLineBreak = u"\r\n";

// Line openings of a worked solution.
inline constexpr std::u16string_view kGiven = u"已知：";
inline constexpr std::u16string_view kBecause = u"∵";
inline constexpr std::u16string_view kTherefore = u"∴";

// The pieces joined with nothing between them.
std::u16string Concat(std::initializer_list<std::u16string_view> pieces);

// The pieces with the separator between them: "m=5kg，g取9.8N/kg".
std::u16string Joined(const std::vector<std::u16string>& pieces, std::u16string_view separator);

// The lines joined with CR LF, with nothing after the last.
std::u16string JoinLines(std::initializer_list<std::u16string_view> lines);

// An exponent in superscript digits: "⁻⁵", "¹²".
std::u16string Superscript(int exponent);

// "×10⁻⁴": the factor of a number written as a power of ten.
std::u16string TimesPowerOfTen(int exponent);

}  // namespace qingyan
