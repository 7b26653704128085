/*
 * Removes a band's elements and measures how far right they reach.
 */
#include "platform/report/ReportBand.h"

#include <algorithm>

namespace platform::report {

void Band::Remove(const Element& element)
{
    // Matches by address, not content, and destroys the element, so references to it end here.
    std::erase_if(elements_, [&](const std::unique_ptr<Element>& e) { return e.get() == &element; });
}

double Band::RightmostEdgeMm() const
{
    double right = 0;
    for (const auto& element : elements_)
        right = std::max(right, element->RightMm());
    return right;
}

}  // namespace platform::report
