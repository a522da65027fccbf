#pragma once

namespace corvella {

// Where an item should end up when the strip is scrolled to it.
enum class ScrollPosition { Left, CenteredHorizontally, Right };

} // namespace corvella
