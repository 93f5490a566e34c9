#pragma once

namespace hoofline {

class ChartBrowser {};

}  // namespace hoofline
