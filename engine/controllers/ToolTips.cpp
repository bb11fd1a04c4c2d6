#include "controllers/ToolTips.h"

#include "object/View.h"

namespace Sarnic {

void ToolTips::Prepare(View* tip)
{
    if (!tip)
        return;
    tip->SetVisible(false);
    tip->SetFloating(true);
}

void ToolTips::Show(View* tip)
{
    if (!tip)
        return;
    StopFade();
    fade_ = AdoptRef(BlendAnimation::CreateInstance());
    fade_->SetStart(0);
    fade_->SetEnd(255);
    fade_->SetFrames(kFadeFrames);
    fade_->Bind(tip);
    Place(*tip);
    // The first frame makes the tip visible.
    fade_->Start();
}

void ToolTips::Hide(View* tip)
{
    if (!tip)
        return;
    StopFade();
    tip->SetVisible(false);
}

void ToolTips::StopFade()
{
    if (!fade_)
        return;
    fade_->Stop();
    fade_ = nullptr;
}

void ToolTips::Place(View& tip) const
{
    // The tip is the controlled view's child: the point is in the parent's coordinates.
    SNPoint p(lastPoint_.x, lastPoint_.y + kOffsetBelow);
    tip.SetPos(p, true);
    const UIObject* root = tip.GetRoot();
    if (!root)
        return;
    const SNRect r = tip.GetRootRect();
    const SNSize& s = root->GetSize();
    if (r.right > s.cx)
        p.x += s.cx - r.right;
    if (r.bottom > s.cy)
        p.y = lastPoint_.y - (r.bottom - r.top) - kGapAbove;
    tip.SetPos(p, true);
}

} // namespace Sarnic
