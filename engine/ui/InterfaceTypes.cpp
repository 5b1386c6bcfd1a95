/*
 * Registers the interface components with a TypeRegistry, each under the name given as a string.
 * No fields are listed here; the shown types list theirs in a static Describe.
 */
#include "engine/ui/InterfaceTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

void RegisterInterfaceTypes(TypeRegistry& r) {
    r.Component<RectTransform>("RectTransform");
    r.Component<Canvas>("Canvas");
    // Graphic is registered as abstract and ahead of Text, which derives from it; RichText in turn
    // follows its base, Text.
    r.AbstractComponent<Graphic>("Graphic");
    r.Component<Text>("Text");
    r.Component<RichText>("RichText");
    r.Component<Image>("Image");
    r.Component<Button>("Button");
    r.Component<CanvasRenderer>("CanvasRenderer");
    r.Component<Toggle>("Toggle");
    r.Component<InputField>("InputField");
}

}  // namespace engine
