#pragma once
// The layer collision matrix as the content sets it up.
#include <initializer_list>

namespace content {

// `layer` meets the listed layers and no other (itself only when listed).
void MeetOnly(int layer, std::initializer_list<int> others);

}  // namespace content
