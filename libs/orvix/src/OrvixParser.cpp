#include "OrvixParser.h"

#include <memory>
#include <new>

namespace {

// Makes room for one more element with the usual doubling, so that nothing can throw once an
// element is linked in (reserve(size + 1) alone would copy on every element).
void ReserveOneMore(std::vector<snOrvixTag*>& list)
{
    if (list.size() == list.capacity())
        list.reserve(list.empty() ? 4 : list.size() * 2);
}

}  // namespace

snOrvixParser::snOrvixParser() : expat_(XML_ParserCreate(nullptr))
{
    if (expat_ == nullptr)
        return;
    // Comments, processing instructions and declarations have no handler, so expat skips
    // them; external entities are never loaded.
    XML_SetUserData(expat_, this);
    XML_SetElementHandler(expat_, &OnStart, &OnEnd);
    XML_SetCharacterDataHandler(expat_, &OnText);
}

snOrvixParser::~snOrvixParser()
{
    Orvix::DestroyTree(root_);
    if (expat_ != nullptr)
        XML_ParserFree(expat_);
}

bool snOrvixParser::Feed(const char* bytes, int length, bool last)
{
    if (state_ != State::Parsing || !IsReady())
        return false;
    if (length < 0 || (bytes == nullptr && length != 0)) {
        Fail("invalid chunk");
        return false;
    }
    fedAnything_ = true;
    if (XML_Parse(expat_, bytes, length, last ? XML_TRUE : XML_FALSE) == XML_STATUS_ERROR) {
        // A handler that aborted has already said why.
        if (state_ == State::Parsing) {
            std::string reason = "line " + std::to_string(XML_GetCurrentLineNumber(expat_)) +
                                 ", column " +
                                 std::to_string(XML_GetCurrentColumnNumber(expat_) + 1) + ": " +
                                 XML_ErrorString(XML_GetErrorCode(expat_));
            Fail(std::move(reason));
        }
        return false;
    }
    if (last)
        state_ = State::Done;
    return true;
}

snOrvixTag* snOrvixParser::Root(bool detach)
{
    if (state_ != State::Done || root_ == nullptr)
        return nullptr;
    snOrvixTag* root = root_;
    if (detach) {
        root->heldByParser = false;
        root_ = nullptr;
    }
    return root;
}

const char* snOrvixParser::Error() const
{
    switch (state_) {
    case State::Failed:
        return error_.c_str();
    case State::Parsing:
        return fedAnything_ ? "the final chunk has not been fed" : "no text was fed";
    case State::Done:
        break;
    }
    return nullptr;
}

void snOrvixParser::OnStart(void* self, const XML_Char* name, const XML_Char** attributes)
{
    auto* parser = static_cast<snOrvixParser*>(self);
    // expat may still deliver an event or two after being stopped.
    if (parser->state_ != State::Parsing)
        return;
    try {
        parser->Start(name, attributes);
    } catch (const std::bad_alloc&) {
        parser->Abort("out of memory");
    }
}

void snOrvixParser::OnEnd(void* self, const XML_Char*)
{
    auto* parser = static_cast<snOrvixParser*>(self);
    if (parser->state_ != State::Parsing)
        return;
    Orvix::SettleText(*parser->open_.back());
    parser->open_.pop_back();
}

void snOrvixParser::OnText(void* self, const XML_Char* text, int length)
{
    auto* parser = static_cast<snOrvixParser*>(self);
    if (parser->state_ != State::Parsing)
        return;
    snOrvixTag& tag = *parser->open_.back();
    try {
        tag.text.append(text, static_cast<size_t>(length));
        tag.hasText = true;
    } catch (const std::bad_alloc&) {
        parser->Abort("out of memory");
    }
}

void snOrvixParser::Start(const XML_Char* name, const XML_Char** attributes)
{
    auto tag = std::make_unique<snOrvixTag>();
    tag->name = name;
    tag->line = static_cast<int>(XML_GetCurrentLineNumber(expat_));
    for (const XML_Char** pair = attributes; pair[0] != nullptr; pair += 2)
        tag->attributes.emplace_back(pair[0], pair[1]);
    ReserveOneMore(open_);
    if (open_.empty()) {
        tag->heldByParser = true;
        root_ = tag.get();
    } else {
        snOrvixTag* parent = open_.back();
        ReserveOneMore(parent->children);
        tag->parent = parent;
        parent->children.push_back(tag.get());
    }
    open_.push_back(tag.release());
}

void snOrvixParser::Abort(const char* reason)
{
    Fail(reason);
    XML_StopParser(expat_, XML_FALSE);
}

void snOrvixParser::Fail(std::string reason)
{
    state_ = State::Failed;
    error_ = std::move(reason);
    // What was read so far is of no use to anyone: free it now rather than with the parser.
    open_.clear();
    Orvix::DestroyTree(root_);
    root_ = nullptr;
}
