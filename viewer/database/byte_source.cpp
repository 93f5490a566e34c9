/*
 * Presents a shared vector, kept alive by bytes_, as a ByteSource.
 */
#include "viewer/database/byte_source.h"

#include <utility>

namespace hoofline {

ByteBuffer::ByteBuffer(std::shared_ptr<const std::vector<std::uint8_t>> bytes)
    : bytes_(std::move(bytes)) {
  // A null vector counts as an empty one: size 0.
  if (bytes_ != nullptr && !bytes_->empty()) {
    data_ = bytes_->data();
    size_ = bytes_->size();
  }
  identity_.size = size_;
}

}  // namespace hoofline
