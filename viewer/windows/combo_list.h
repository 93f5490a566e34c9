#pragma once

namespace hoofline {

class ComboList {};

}  // namespace hoofline
