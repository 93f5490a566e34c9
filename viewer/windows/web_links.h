#pragma once

namespace hoofline {

class WebLinks {};

}  // namespace hoofline
