#pragma once

namespace hoofline {

class GlassModel {};

}  // namespace hoofline
