#pragma once

#include "screens/home/LayoutGeometry.h"

namespace corvella {

// What the layout knows about the scroll view that hosts it. The host updates
// it on every scroll step, resize and reload.
struct CollectionViewState
{
    Size frameSize;
    // The visible part of the content is (contentOffset, boundsSize).
    Size boundsSize;
    Point contentOffset;
    EdgeInsets adjustedContentInset;
    int numberOfItems = 0;
};

} // namespace corvella
