#pragma once

#include <string>

namespace hoofline::dbwriter {

// The folder a database is written into beside its target (".NAME.new-XXXXXX"), locked while it
// is in use so that a later run can tell it from one a killed run left behind, and removed with
// everything in it unless it was handed over.
class StagingFolder {
 public:
  // Makes a new folder in `parent` for the target folder called `name`. First removes the
  // staging folders of `name` that earlier runs left behind: those of this user that no running
  // writer holds. Raises WriterError.
  StagingFolder(const std::string& parent, const std::string& name);
  ~StagingFolder();
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;

  const std::string& Path() const { return path_; }
  // The folder now stands where it was meant to: it is no longer removed.
  void Release() { path_.clear(); }

 private:
  std::string path_;
  int lock_ = -1;  // the folder open and locked while the write runs
};

// The name of a staging folder of `name` ("." + name + ".new-" + six characters)?
bool IsStagingFolderName(const std::string& entry, const std::string& name);

// Removes the staging folders of `name` in `parent` that no running writer holds, that are
// folders (not links) and belong to this user. Returns how many it removed.
int RemoveLeftStagingFolders(const std::string& parent, const std::string& name);

}  // namespace hoofline::dbwriter
