#pragma once

#include <string>

namespace hoofline {

// The 80-character templates the horse report copies each line from (CP437 box characters).
const std::string& HeaderTemplate();  // "-" at 3, the box top in columns 38..60
const std::string& StartTemplate();   // "-" at 3, bars at 38, 47 and 60
const std::string& RestTemplate();    // "+" at 8, tees at 38 and 60, "+" at 47
const std::string& BottomTemplate();  // the box bottom in columns 38..60

}  // namespace hoofline
