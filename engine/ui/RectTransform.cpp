/*
 * Gives the type system the five layout values by name; the cached chain and the generation
 * counter are runtime state and stay out.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/TypeBuilder.h"

namespace engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace engine
