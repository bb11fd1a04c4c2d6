#pragma once

#include "core/RefPtr.h"
#include "markup/ElementIndex.h"
#include "markup/SerializerLabel.h"
#include "markup/UIObjectSerializer.h"
#include "snOrvix.h"

#if defined(_WIN32)
#  define SN_VIEW_CALLBACK_CALL __cdecl
#else
#  define SN_VIEW_CALLBACK_CALL
#endif

namespace Sarnic {

class Layout;
class View;
class ViewController;

// The host's callback of snCreateView: called as (element, object) for every object read
// from a child element, after the object was read completely, so descendants come before
// their ancestors. The element is the child inside the host's tree.
using CreateViewCallback = void(SN_VIEW_CALLBACK_CALL*)(const snOrvixTag* element,
                                                        UIObject* object);

// Reads a "View" element into a view: "template" first (a registered template or a markup
// file read into the view, markup/TemplateAttribute.h; then its children may be re-read by
// id), the attributes of every visual object,
// "floating", then the child elements in document order. After the last one the view takes
// its controller and layout (the last of each wins) and lays itself out, and its floating
// views join its floating list.
//
// Child views are read here; the other parts ("Texture", "Image", "Text", "Controller",
// ...) belong to classes above this layer, whose readers are handed to the view reader
// once, when the library loads (RegisterViewPartReader; the list is ViewSerializerParts.h).
// Parts without a reader are ignored like unknown elements.
class ViewSerializer : public UIObjectSerializer, public SerializerLabel<ViewSerializer> {
public:
    using ObjectType = View;

    // Markup deeper than this (views inside views, templates inside templates) is not
    // read: every level is a frame on the stack. A view tree read from markup is therefore
    // never deeper than View::kMaxTreeDepth either.
    static constexpr int kMaxReadDepth = 256;

    void Read(const snOrvixTag* element, View* view, CreateViewCallback callback = nullptr) const;
};

// One reading of a "View" element, as the readers of its parts see it.
class ViewReading {
public:
    ViewReading(View& view, CreateViewCallback callback);
    ~ViewReading();
    ViewReading(const ViewReading&) = delete;
    ViewReading& operator=(const ViewReading&) = delete;

    View& GetView() const { return view_; }
    CreateViewCallback GetCallback() const { return callback_; }

    // Links a child object read from the element and reports it to the callback; the
    // reader's reference goes with the call. Null does nothing.
    void AdoptChild(RefPtr<UIObject> child, const snOrvixTag* element);
    // Reports an object the reading made or re-read (not for parts from templates).
    void Report(const snOrvixTag* element, UIObject* object) const;
    // The view takes them after its last child element; a later one replaces an earlier
    // one, null (an element the factory made nothing for) changes nothing.
    void KeepController(RefPtr<ViewController> controller);
    void KeepLayout(RefPtr<Layout> layout);
    // Hands the kept controller and layout to the view (or lays it out without one).
    void Finish();

private:
    View& view_;
    CreateViewCallback callback_;
    RefPtr<ViewController> controller_;
    RefPtr<Layout> layout_;
};

// How the view reader reads one kind of part.
struct ViewPartReader {
    // Reads a new part from the element into the reading; never null.
    void (*read)(const snOrvixTag* element, ViewReading& reading);
    // For child objects: re-reads the element into an existing child (a view's template
    // made it), answering the child, or null when it is not of the reader's class. Null for
    // parts that are no child objects.
    UIObject* (*readInto)(UIObject* child, const snOrvixTag* element, CreateViewCallback callback);
};

// Hands the view reader the reader of a kind of part. The first registration of a kind
// wins.
void RegisterViewPartReader(ElementKind kind, const ViewPartReader& reader);

// The part reader of a visual class read by R (ImageSerializer, TextSerializer, ...): the
// object is created from the element, linked into the view and reported.
template <typename R>
void RegisterVisualPartReader(ElementKind kind)
{
    ViewPartReader reader{
        [](const snOrvixTag* element, ViewReading& reading) {
            reading.AdoptChild(AdoptRef<UIObject>(R::CreateFromTag(snGetOrvixTagName(element), element)),
                               element);
        },
        [](UIObject* child, const snOrvixTag* element, CreateViewCallback) -> UIObject* {
            return R::ReadInto(child, element);
        }};
    RegisterViewPartReader(kind, reader);
}

// The layout types markup can name in "Layout" elements: "ListLayout".
void RegisterLayoutTypes();

} // namespace Sarnic
