#include "OrvixTag.h"

#include <memory>

namespace Orvix {

void DestroyTree(snOrvixTag* root) noexcept
{
    // Walk down to a leaf, free it, continue from its parent: the parent links are the stack.
    snOrvixTag* tag = root;
    while (tag != nullptr) {
        if (!tag->children.empty()) {
            tag = tag->children.back();
            continue;
        }
        snOrvixTag* parent = tag == root ? nullptr : tag->parent;
        delete tag;
        if (parent != nullptr)
            parent->children.pop_back();
        tag = parent;
    }
}

namespace {

struct TreeDeleter
{
    void operator()(snOrvixTag* root) const noexcept { DestroyTree(root); }
};

std::unique_ptr<snOrvixTag> CopyOwnFields(const snOrvixTag& source)
{
    auto copy = std::make_unique<snOrvixTag>();
    copy->name = source.name;
    copy->attributes = source.attributes;
    copy->text = source.text;
    copy->hasText = source.hasText;
    copy->line = source.line;
    return copy;
}

}  // namespace

snOrvixTag* CloneTree(const snOrvixTag& source)
{
    std::unique_ptr<snOrvixTag, TreeDeleter> root(CopyOwnFields(source).release());
    const snOrvixTag& origin = RootOf(source);
    root->document = origin.document;
    root->hasDocument = origin.hasDocument;
    // Pairs of (original, copy) whose children still have to be copied.
    std::vector<std::pair<const snOrvixTag*, snOrvixTag*>> pending{{&source, root.get()}};
    while (!pending.empty()) {
        auto [from, to] = pending.back();
        pending.pop_back();
        // Reserved first, so that attaching a copied child cannot throw and lose it.
        to->children.reserve(from->children.size());
        for (const snOrvixTag* child : from->children) {
            std::unique_ptr<snOrvixTag> copy = CopyOwnFields(*child);
            pending.emplace_back(child, copy.get());
            copy->parent = to;
            to->children.push_back(copy.release());
        }
    }
    return root.release();
}

const snOrvixTag& RootOf(const snOrvixTag& tag)
{
    const snOrvixTag* root = &tag;
    while (root->parent != nullptr)
        root = root->parent;
    return *root;
}

void SettleText(snOrvixTag& tag)
{
    if (tag.children.empty() || !tag.hasText)
        return;
    if (tag.text.find_first_not_of(" \t\r\n") != std::string::npos)
        return;
    tag.text.clear();
    tag.text.shrink_to_fit();
    tag.hasText = false;
}

}  // namespace Orvix
