#pragma once

namespace hoofline {

class BookDirectory {};

}  // namespace hoofline
