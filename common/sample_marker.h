#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hoofline {

// The file the sample writer (`hoofline sample-db`) leaves in a data folder beside the twelve
// database files, so that the viewer and `hoofline info` can tell the bundled sample from the
// user's own data. It names each file it vouches for with its size and modification time: a
// delivery copied over the sample later no longer matches, and the folder no longer counts as
// the sample, even with the marker left behind.
inline constexpr const char* kSampleMarkerFileName = "SAMPLE";

// The marker's text for the files `names` of `folder` as they are now; nullopt when one of them
// cannot be looked at.
std::optional<std::string> SampleMarkerText(const std::string& folder,
                                            const std::vector<std::string>& names);
// Whether `dataFolder` holds a marker (a regular file, never a link) whose files are all
// unchanged since it was written.
bool HoldsSampleMarker(const std::string& dataFolder);

}  // namespace hoofline
