#pragma once

namespace corvella {

// What a bounds change asks the layout to recompute.
struct InvalidationContext
{
    // Item sizes, spacing and insets must be asked for again.
    bool invalidateFlowLayoutDelegateMetrics = false;
};

} // namespace corvella
