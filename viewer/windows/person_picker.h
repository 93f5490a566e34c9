#pragma once

namespace hoofline {

class PersonPicker {
 public:
  enum class Kind { Trainer, Jockey };
  explicit PersonPicker(Kind kind) : kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

}  // namespace hoofline
