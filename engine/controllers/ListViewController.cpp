#include "controllers/ListViewController.h"

#include "markup/Template.h"
#include "object/ListLayout.h"
#include "object/View.h"

namespace Sarnic {

namespace {
constexpr char kItemTemplate[] = "ListItem";
constexpr uint8_t kAllEdges = ANCHOR_LEFT | ANCHOR_TOP | ANCHOR_RIGHT | ANCHOR_BOTTOM;
} // namespace

void ListViewController::ViewMouseHover()
{
    hover_ = true;
    ShowState();
}

void ListViewController::FindParts()
{
    Object* found = GetView()->GetTemplate(kItemTemplate);
    itemTemplate_ = RefPtr<Template>(found && found->CheckType(Template::TypeName)
                                         ? static_cast<Template*>(found)
                                         : nullptr);
    CreateContainer();
}

void ListViewController::LetGoOfParts()
{
    ForgetItems();
    container_ = nullptr;
    itemTemplate_ = nullptr;
}

void ListViewController::CreateContainer()
{
    View* view = GetView();
    auto container = AdoptRef(View::CreateInstance());
    container->SetAnchors(kAllEdges);
    container->SetRect(SNRect(0, 0, view->GetSize().cx, view->GetSize().cy), true);
    container->SetLayout(AdoptRef(ListLayout::CreateInstance()).get());
    if (view->AddChild(container.get()))
        container_ = container;
}

// Items ----------------------------------------------------------------------------------

void ListViewController::AddItem(const SNData& value)
{
    if (!itemTemplate_ || !container_)
        return;
    // The children's value handlers run scripts, which may drop the controller.
    RefPtr<ListViewController> hold(this);
    auto item = AdoptRef(itemTemplate_->CreateView(nullptr));
    if (!item)
        return;
    for (const auto& [id, cell] : value.Named()) {
        if (UIObject* child = item->GetChild(id.c_str()))
            child->SetValue(*cell);
    }
    if (!container_ || !PlaceItem(*item))
        return;
    indexOf_[item.get()] = items_.size();
    items_.push_back(item);
    item->OnClick.Add(MakeDelegate(this, &ListViewController::ItemClicked));
}

bool ListViewController::PlaceItem(View& item)
{
    // Floating views inside the item must join the root's list, which AddChild does.
    if (!item.GetFloatingList().empty())
        return container_->AddChild(&item);
    // AddChild lays every item out again, so a long list would grow in quadratic time. The
    // new item goes below the last one, where the list layout puts it, and only its area
    // is repainted.
    const UIObject* last = container_->GetLastChild();
    const int32_t top = last ? last->GetRect().bottom : 0;
    if (!container_->LinkChild(&item))
        return false;
    container_->LockUpdate();
    item.SetRect(SNRect(0, top, container_->GetSize().cx,
                        Type::Detail::WrapAdd(top, item.GetSize().cy)),
                 false);
    item.Update();
    container_->UnlockUpdate(true);
    return true;
}

View* ListViewController::GetItem(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= items_.size())
        return nullptr;
    return items_[static_cast<size_t>(index)].get();
}

void ListViewController::DeleteItem(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= items_.size())
        return;
    const size_t at = static_cast<size_t>(index);
    RefPtr<View> item = items_[at];
    StopListening(*item);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
    indexOf_.erase(item.get());
    IndexFrom(at);
    if (selected_ == item.get())
        selected_ = nullptr;
    if (container_ && item->GetParent() == container_.get())
        container_->DeleteChild(item.get());
}

void ListViewController::ClearItems()
{
    ForgetItems();
    // Taking the items out one by one would lay the rest out each time: the container
    // goes with all of them, and a new one takes its place.
    View* view = GetView();
    if (!view || !container_)
        return;
    RefPtr<View> old = std::move(container_);
    view->DeleteChild(old.get());
    CreateContainer();
}

void ListViewController::IndexFrom(size_t first)
{
    for (size_t i = first; i < items_.size(); ++i)
        indexOf_[items_[i].get()] = i;
}

void ListViewController::StopListening(View& item)
{
    item.OnClick.Remove(MakeDelegate(this, &ListViewController::ItemClicked));
}

void ListViewController::ForgetItems()
{
    for (const RefPtr<View>& item : items_)
        StopListening(*item);
    items_.clear();
    indexOf_.clear();
    selected_ = nullptr;
}

// Selection ------------------------------------------------------------------------------

void ListViewController::ItemClicked(const UIObject* sender, unsigned)
{
    auto found = indexOf_.find(sender);
    if (found == indexOf_.end())
        return;
    // The events run scripts, which may change the list or drop the controller.
    RefPtr<ListViewController> hold(this);
    RefPtr<View> clicked = items_[found->second];
    RefPtr<View> previous(selected_ != clicked.get() ? selected_ : nullptr);
    // Events come in list order.
    const bool previousFirst = previous && indexOf_.at(previous.get()) < found->second;
    if (previousFirst)
        ChangeSelection(*previous, false);
    ChangeSelection(*clicked, true);
    if (previous && !previousFirst)
        ChangeSelection(*previous, false);
}

void ListViewController::ChangeSelection(View& item, bool selected)
{
    auto found = indexOf_.find(&item);
    if (found == indexOf_.end() || item.GetSelected() == selected)
        return;
    item.SetSelected(selected);
    if (selected)
        selected_ = &item;
    else if (selected_ == &item)
        selected_ = nullptr;
    RaiseSelectItem(found->second, selected);
}

void ListViewController::RaiseSelectItem(size_t index, bool selected)
{
    View* view = GetView();
    if (!view)
        return;
    RefPtr<View> hold(view);
    SNData value = SNData::MakeTable();
    value["Index"] = static_cast<int32_t>(index);
    value["Selected"] = selected;
    view->RaiseCustomEvent(kSelectItemEvent, value);
}

} // namespace Sarnic
