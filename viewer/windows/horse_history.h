#pragma once

namespace hoofline {

class HorseHistory {};

}  // namespace hoofline
