#include "markup/ViewSerializer.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "markup/AttributeReaders.h"
#include "markup/LayoutFactory.h"
#include "markup/LayoutSerializer.h"
#include "markup/TemplateAttribute.h"
#include "object/ListLayout.h"
#include "object/View.h"
#include "object/ViewParts.h"
#include "platform/Platform.h"

namespace Sarnic {

namespace {

struct PartReaderEntry {
    ElementKind kind;
    ViewPartReader reader;
};

std::vector<PartReaderEntry>& PartReaders()
{
    static std::vector<PartReaderEntry> readers;
    return readers;
}

const ViewPartReader* FindPartReader(ElementKind kind)
{
    for (const PartReaderEntry& entry : PartReaders()) {
        if (entry.kind == kind)
            return &entry.reader;
    }
    return nullptr;
}

// Nested readings on the stack: views in views, templates, and readings that scripts start
// while markup is being read.
int readDepth = 0;

struct ReadDepthScope {
    ReadDepthScope() { ++readDepth; }
    ~ReadDepthScope() { --readDepth; }
    ReadDepthScope(const ReadDepthScope&) = delete;
    ReadDepthScope& operator=(const ReadDepthScope&) = delete;
};

// Whether a reading one level further would be too deep; says so on the debug output.
bool TooDeep()
{
    if (readDepth < ViewSerializer::kMaxReadDepth)
        return false;
    Platform::DebugOutput(("[View]: markup nested deeper than " +
                           std::to_string(ViewSerializer::kMaxReadDepth) + " levels is not read")
                              .c_str());
    return true;
}

// After a template: the direct child the element's "id" names, when its class is the
// element's, is read again from the element and reported. Answers whether it was.
bool ReReadTemplateChild(const snOrvixTag* element, ElementKind kind, ViewReading& reading)
{
    const char* name = snGetOrvixTagName(element);
    UIObject* child = reading.GetView().GetChild(snGetOrvixTagAttr(element, "id"));
    if (!child || std::strcmp(child->GetType(), name) != 0)
        return false;
    UIObject* reread = nullptr;
    if (kind == ElementKind::VIEW) {
        reread = ViewSerializer::ReadInto(child, element, reading.GetCallback());
    } else if (const ViewPartReader* part = FindPartReader(kind); part && part->readInto) {
        reread = part->readInto(child, element, reading.GetCallback());
    }
    if (!reread)
        return false;
    // Margins and size the element gave take effect as for a child linked now.
    if (!reading.GetView().GetLayout())
        reread->ApplyAnchors();
    if (View* view = AsView(reread)) {
        view->LockUpdate();
        view->Relayout();
        view->UnlockUpdate(true);
    }
    reading.Report(element, reread);
    return true;
}

void ReadChildElement(const snOrvixTag* element, bool templateApplied, ViewReading& reading)
{
    const ElementIndexEntry* entry = FindElement(snGetOrvixTagName(element), IN_VIEW);
    if (!entry)
        return;
    if (templateApplied && ReReadTemplateChild(element, entry->kind, reading))
        return;
    switch (entry->kind) {
    case ElementKind::VIEW:
        if (TooDeep())
            return;
        reading.AdoptChild(AdoptRef<UIObject>(ViewSerializer::CreateFromTag(
                               snGetOrvixTagName(element), element, reading.GetCallback())),
                           element);
        break;
    case ElementKind::LAYOUT:
        reading.KeepLayout(
            AdoptRef(CreateFromType<LayoutSerializer>(element, LayoutFactory::Instance())));
        break;
    case ElementKind::EVENT_HANDLERS:
        break; // read with the attributes of every visual object
    default:
        if (const ViewPartReader* part = FindPartReader(entry->kind))
            part->read(element, reading);
        break;
    }
}

} // namespace

// Reading ----------------------------------------------------------------------------------

void ViewSerializer::Read(const snOrvixTag* element, View* view, CreateViewCallback callback) const
{
    if (!view || TooDeep())
        return;
    ReadDepthScope depth;
    const bool templateApplied = ApplyTemplateAttribute(*this, element, *view);
    UIObjectSerializer::Read(element, view);
    view->StoreFloating(GetAttrBool("floating", element, view->floating_));

    ViewReading reading(*view, callback);
    const int count = snGetOrvixTagSubTagCount(element);
    for (int i = 0; i < count; ++i)
        ReadChildElement(snGetOrvixTagSubTag(element, i, 0), templateApplied, reading);
    reading.Finish();
    view->GatherFloating();
    // The template listed its floating views before the element could re-read them: a
    // re-read "floating" must not leave the list stale.
    if (templateApplied)
        view->RebuildFloating();
}

// ViewReading ------------------------------------------------------------------------------

ViewReading::ViewReading(View& view, CreateViewCallback callback)
    : view_(view), callback_(callback)
{
}

ViewReading::~ViewReading() = default;

void ViewReading::AdoptChild(RefPtr<UIObject> child, const snOrvixTag* element)
{
    if (child && view_.LinkChild(child.get()))
        Report(element, child.get());
}

void ViewReading::Report(const snOrvixTag* element, UIObject* object) const
{
    if (callback_)
        callback_(element, object);
}

void ViewReading::KeepController(RefPtr<ViewController> controller)
{
    if (controller)
        controller_ = std::move(controller);
}

void ViewReading::KeepLayout(RefPtr<Layout> layout)
{
    if (layout)
        layout_ = std::move(layout);
}

void ViewReading::Finish()
{
    if (const RefPtr<ViewController> controller = std::move(controller_))
        view_.SetController(controller.get());
    if (const RefPtr<Layout> layout = std::move(layout_)) {
        view_.SetLayout(layout.get());
    } else {
        view_.LockUpdate();
        view_.Relayout();
        view_.UnlockUpdate(true);
    }
}

// Registration -----------------------------------------------------------------------------

void RegisterViewPartReader(ElementKind kind, const ViewPartReader& reader)
{
    if (reader.read && !FindPartReader(kind))
        PartReaders().push_back(PartReaderEntry{kind, reader});
}

void RegisterLayoutTypes()
{
    LayoutNodeCreator<ListLayout>::RegisterNode();
}

} // namespace Sarnic
