#pragma once

namespace hoofline {

class ScreenLines {};

}  // namespace hoofline
