#include "elements/Text.h"

#include <string>

#include "platform/Platform.h"
#include "script/ScriptPlace.h"

namespace Sarnic {

Text::Text() : UIObject(TypeName)
{
    SetTransparent(true);
}

void Text::GetValue(SNData& out) const
{
    ApplyGetValueHandler(out, SNData(text_));
}

void Text::SetValue(const SNData& in)
{
    // A handler that fills nothing leaves the value nil, which is refused below.
    SNData value;
    ApplySetValueHandler(value, in);
    if (!value.IsString()) {
        const std::string message = std::string("[Text:SetValue]:can not convert '") +
                                    value.GetKindName() + "' to 'string'";
        ReportFromScript(message);
        return;
    }
    text_ = value.ToString();
    Update();
}

} // namespace Sarnic
