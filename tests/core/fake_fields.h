#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/field_access.h"

namespace qingyan::testing {

// A window's boxes as a map, with every error box it was asked to show.
class FakeFields final : public FieldAccess {
 public:
  FakeFields() = default;
  FakeFields(std::initializer_list<std::pair<const std::string, std::u16string>> boxes)
      : boxes_(boxes) {}

  [[nodiscard]] std::u16string Text(FieldName field) const override {
    const auto found = boxes_.find(std::string(field));
    return found == boxes_.end() ? std::u16string() : found->second;
  }
  void SetText(FieldName field, std::u16string_view text) override {
    boxes_[std::string(field)] = text;
  }
  void AppendText(FieldName field, std::u16string_view text) override {
    boxes_[std::string(field)] += text;
  }
  void ShowError(const Failure& failure) override { errors.push_back(failure); }

  [[nodiscard]] const std::map<std::string, std::u16string>& boxes() const { return boxes_; }

  std::vector<Failure> errors;

 private:
  std::map<std::string, std::u16string> boxes_;
};

}  // namespace qingyan::testing
