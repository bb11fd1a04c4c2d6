#pragma once

#include "object/ObjectBinder.h"

namespace Sarnic {

class UIObject;

// Connects the script events of a visual object ("OnClick" ... "OnEvent") to script
// handlers. Created by the object's GetBinder and destroyed with the object, before the
// object's events.
class UIObjectBinder : public ObjectBinder {
public:
    explicit UIObjectBinder(UIObject& owner);
    ~UIObjectBinder() override;

private:
    // The events in the order of the name table.
    enum EventIndex {
        CLICK,
        DBL_CLICK,
        MOUSE_DOWN,
        MOUSE_UP,
        MOUSE_MOVE,
        MOUSE_HOVER,
        MOUSE_ENTER,
        MOUSE_LEAVE,
        GET_VALUE,
        SET_VALUE,
        CUSTOM_EVENT,
        EVENT_COUNT
    };
    static const char* const kEventNames[EVENT_COUNT];

    void Subscribe(int event, Subscription subscription) override;

    // Delivery functions, one per event, with the event's signature.
    void DeliverClick(const UIObject* sender, unsigned button);
    void DeliverDblClick(const UIObject* sender, unsigned button);
    void DeliverMouseDown(const UIObject* sender, const Type::SNPoint& point, unsigned button,
                          unsigned keys);
    void DeliverMouseUp(const UIObject* sender, const Type::SNPoint& point, unsigned button,
                        unsigned keys);
    void DeliverMouseMove(const UIObject* sender, const Type::SNPoint& point);
    void DeliverMouseHover(const Object* sender);
    void DeliverMouseEnter(const Object* sender);
    void DeliverMouseLeave(const Object* sender);
    void DeliverGetValue(const UIObject* sender, SNData& out, const SNData& in);
    void DeliverSetValue(const UIObject* sender, SNData& out, const SNData& in);
    void DeliverEvent(const UIObject* sender, const char* name, const SNData& value);

    UIObject& owner_;
};

} // namespace Sarnic
