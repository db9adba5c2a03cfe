/*
 * Finds the pointer interface of a component by asking the type table first and falling back to a
 * run-time cast.
 */
#include "engine/ui/PointerHandler.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace ln {

PointerHandler* AsPointerHandler(Component& c) {
    const TypeInfo& type = c.GetType();
    // PointerHandler is a second base of these types, so the cast goes through the concrete class,
    // which lets the compiler adjust the address.
    if (type.IsA(Selectable::StaticType())) return static_cast<Selectable*>(&c);
    if (type.IsA(Joystick::StaticType())) return static_cast<Joystick*>(&c);
    if (type.IsA(ScrollRect::StaticType())) return static_cast<ScrollRect*>(&c);
    if (type.IsA(EventTrigger::StaticType())) return static_cast<EventTrigger*>(&c);
    // Types here answer null before the cast is tried, and so does a class derived from one of
    // them, such as Text through Graphic.
    for (const TypeInfo* never : {&Transform::StaticType(), &RectTransform::StaticType(), &Graphic::StaticType(),
                                  &CanvasGroup::StaticType(), &SafeArea::StaticType(), &RectMask2D::StaticType(),
                                  &Canvas::StaticType()})
        if (type.IsA(*never)) return nullptr;
    return dynamic_cast<PointerHandler*>(&c);
}

}  // namespace ln
