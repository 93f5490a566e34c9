#pragma once

// A database whose chosen file lists the requests ahead that a store makes of its bytes, for
// the tests of those requests.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "raw_fixture.h"
#include "viewer/database/byte_source.h"
#include "viewer/database/database_source.h"
#include "viewer/database/keyed_search.h"

namespace hoofline::testing {

// The requests ahead that a store makes of one file's bytes, in order.
struct Requests {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges;  // offset, length
  // When set: for each request, how many positions this trace held when it was made.
  const SearchTrace* trace = nullptr;
  std::vector<std::size_t> tracedBefore;
};

class CountingSource final : public ByteSource {
 public:
  CountingSource(std::unique_ptr<ByteSource> inner, Requests& requests)
      : inner_(std::move(inner)), requests_(requests) {
    data_ = inner_->Data();
    size_ = inner_->Size();
    guardSlot_ = inner_->GuardSlot();
    identity_ = inner_->Identity();
  }
  std::optional<FileIdentity> IdentityNow() const override { return inner_->IdentityNow(); }
  void Advise(ReadAccess access) const override { inner_->Advise(access); }
  void WillNeed(std::uint64_t offset, std::uint64_t length) const override {
    requests_.ranges.emplace_back(offset, length);
    if (requests_.trace != nullptr)
      requests_.tracedBefore.push_back(requests_.trace->positions.size());
  }

 private:
  std::unique_ptr<ByteSource> inner_;
  Requests& requests_;
};

// The memory database, with the requests made of the file `counted` listed.
class CountingDatabase final : public DatabaseSource {
 public:
  CountingDatabase(const MemoryDatabase& files, std::string counted, Requests& requests)
      : files_(files), counted_(std::move(counted)), requests_(requests) {}
  const std::string& Folder() const override { return files_.Folder(); }
  ResolvedName Resolve(const std::string& wanted) const override { return files_.Resolve(wanted); }
  std::unique_ptr<ByteSource> Open(const std::string& name, ReadAccess access) const override {
    std::unique_ptr<ByteSource> inner = files_.Open(name, access);
    if (name != counted_) return inner;
    return std::make_unique<CountingSource>(std::move(inner), requests_);
  }

 private:
  const MemoryDatabase& files_;
  std::string counted_;
  Requests& requests_;
};

}  // namespace hoofline::testing
