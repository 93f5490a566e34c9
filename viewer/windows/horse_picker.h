#pragma once

namespace hoofline {

class HorsePicker {};

}  // namespace hoofline
